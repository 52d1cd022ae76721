#pragma once

#include <cstdint>

namespace ZOT {

/// The operator's settings for events. A result is 0 for success, and otherwise an errno value.
class ZOTEVFilters {
public:
    struct TimeIntervalEV {
        int result = 0;
        /// 0 turns the periodic test event off, and so does a failure.
        std::uint8_t days = 0;
    };

    /// A provider brackets its use of the settings with these. Settings in a file need no set-up.
    static int init() { return 0; }
    static void close() {}

    static TimeIntervalEV getTimeIntervalEV();
};

} // namespace ZOT
