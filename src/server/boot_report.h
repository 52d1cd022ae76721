#pragma once

#include "server/hypervisor.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ZOT {

/// How the server came up. It is read while the store is filled, and told by the update cycle.
struct BootReport {
    HypervisorIdentity hypervisor;
    /// 0 when there is nothing to report.
    int shutdownCause = 0;
    /// Of the power-on self-test. Each message belongs to the code in its place.
    bool postErrorOccurred = false;
    std::vector<std::uint8_t> postErrorCodes;
    std::vector<std::string> postErrorMessages;
};

} // namespace ZOT
