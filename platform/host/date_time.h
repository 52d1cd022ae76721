// The two forms of a CIM date-time: 25 characters, and microseconds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ZOT::Host {

struct BinaryTime {
    std::int64_t microseconds; ///< Since 1970 UTC, unless it is an interval.
    bool interval;
};

/// Nothing when the text is not a valid date-time.
std::optional<BinaryTime> parseDateTime(std::string_view text);

/// A point in time is written in UTC. Nothing when it does not fit the 25 characters.
std::optional<std::string> formatDateTime(std::uint64_t count, bool interval);

} // namespace ZOT::Host
