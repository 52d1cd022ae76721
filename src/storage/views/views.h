// The simplified view of each controller, published beside the hypervisor's own classes.
#pragma once

#include "common/collection.h"
#include "common/logger.h"
#include "mra/controller.h"

#include <string_view>

namespace ZOT {

inline constexpr std::string_view viewNamespace = "root/cimv2";

/// The controller's last logical disks must be stored already.
void _createViewClassInstances(const Logger& logger, CmpiManagedInstanceCollection& collection,
                               int controllerIndex, TroveArrayController& controller);

/// Replaces the volume and extent views of each controller whose disks may have changed.
void _updateViewClassInstances(const Logger& logger, CmpiManagedInstanceCollection& collection);

} // namespace ZOT
