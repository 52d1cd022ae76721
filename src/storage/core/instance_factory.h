#pragma once

#include "common/collection.h"
#include "common/logger.h"
#include "mra/controller_enumerator.h"

namespace ZOT {

/// The first load: fills the collection with the model of every controller, and stores in each controller the
/// state that the first update cycle will compare with.
void _cmpiManagedInstanceFactory(const Logger& logger, InternalTroveArrayControllerMRA& controllers,
                                 CmpiManagedInstanceCollection& collection);

} // namespace ZOT
