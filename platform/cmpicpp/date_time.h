#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace CmpiCpp {

/// A point in time, or an interval.
struct CmpiDateTime {
    /// Since 1970 UTC, or the length of the interval.
    std::chrono::microseconds value{};
    bool isInterval = false;
    /// The zone that `str` writes the point in.
    std::chrono::minutes utcOffset{};

    /// Seconds since 1970 UTC, in 64 bits also where time_t has 32.
    std::int64_t getTimeT() const;

    /// The 25-character form: 20240131235959.000000+060, or 00000001235959.000000:000 for an interval.
    std::string str() const;
};

/// The point so many seconds after 1970 UTC, kept within what CMPI can carry (the years 1970 to 9999).
CmpiDateTime makeCmpiDateTime(std::int64_t seconds);

/// Reads the 25-character form; nothing for any other text.
std::optional<CmpiDateTime> makeCmpiDateTime(std::string_view text);

CmpiDateTime makeCmpiInterval(std::chrono::microseconds length);
CmpiDateTime makeCurrentDateTime();

} // namespace CmpiCpp
