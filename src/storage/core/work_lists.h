#pragma once

#include "common/logger.h"
#include "common/managed_instance.h"
#include "common/member_store.h"
#include "common/zot_util.h"

#include <vector>

namespace ZOT {

/// The changes that an update cycle has planned. The collection stays as it is until all controllers have had
/// their turn. Objects are named by address, not by path: two of them can share a path.
struct WorkLists {
    explicit WorkLists(const Logger& logger) : instancesToAdd(logger, providerNamespace) {}

    ManagedInstances instancesToAdd;

    /// Their associations go with them.
    std::vector<const CmpiManagedInstance*> instancesToRemove;

    /// Membership links that no longer hold, whether or not their ends stay.
    std::vector<const Association*> linksToRemove;
};

} // namespace ZOT
