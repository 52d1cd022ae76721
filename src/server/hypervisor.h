#pragma once

#include "common/cim.h"
#include "common/logger.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ZOT {

/// The image that the hypervisor is running. A text is empty when it is not known.
struct HypervisorIdentity {
    std::string caption;
    std::string lastStartTime;

    /// Seconds since the epoch; nothing unless `lastStartTime` names a moment after it.
    std::optional<std::int64_t> bootTime() const;
};

/// Asks the object manager. A failure gives the empty identity: the server is published all the same.
HypervisorIdentity lookupHypervisorIdentity(const Logger& logger, const CmpiContext& context);

} // namespace ZOT
