#pragma once

#include <cstddef>

namespace ZOT::Testing {

/// What the process holds.
struct Resources {
    std::size_t heapBytes = 0;
    std::size_t openFiles = 0;
    std::size_t brokerObjects = 0;

    /// Exact only when the other threads have ended, since each keeps some freed memory for itself.
    static Resources now();
};

} // namespace ZOT::Testing
