/*
 * Converts between the 25 characters of a date-time and a count of microseconds, for points in
 * time and for intervals. Parsing checks the shape against a pattern first, so that the fields can
 * then be read at fixed positions. Formatting checks the count against a limit first, so that each
 * number fits its width.
 */
#include "host/date_time.h"

#include "host/text.h"

#include <algorithm>
#include <chrono>

namespace ZOT::Host {
namespace {

using namespace std::chrono;

constexpr std::string_view pattern = "dddddddddddddd.ddddddsddd";
constexpr std::size_t signPosition = pattern.find('s');
// Both limits are the first count that no longer fits: a ninth digit of days, or a fifth digit of
// the year. 100,000,000 days are 8.64e18 microseconds, still within 64 signed bits.
constexpr microseconds intervalLimit = days(100'000'000);
constexpr microseconds timeLimit = sys_days(year(10'000) / January / 1).time_since_epoch();

bool fitsPattern(char character, char wanted) {
    switch (wanted) {
    case 'd':
        return character >= '0' && character <= '9';
    case 's':
        return character == '+' || character == '-' || character == ':';
    default:
        return character == wanted;
    }
}

std::string digits(std::int64_t number, std::size_t width) {
    const std::string text = std::to_string(number);
    // The number must not be negative or wider than width, or the subtraction wraps. The limits in
    // formatDateTime see to that.
    return std::string(width - text.size(), '0') + text;
}

std::string dateDigits(const year_month_day& date) {
    return digits(static_cast<int>(date.year()), 4) + digits(static_cast<unsigned>(date.month()), 2) +
           digits(static_cast<unsigned>(date.day()), 2);
}

} // namespace

std::optional<BinaryTime> parseDateTime(std::string_view text) {
    // Given both ends, equal also compares the lengths, so the substr calls below stay inside the
    // text.
    if (!std::equal(text.begin(), text.end(), pattern.begin(), pattern.end(), fitsPattern)) {
        return std::nullopt;
    }
    const auto field = [&](std::size_t start, std::size_t width) {
        return parseNumber<int>(text.substr(start, width)).value_or(0);
    };
    if (field(8, 2) > 23 || field(10, 2) > 59 || field(12, 2) > 59) {
        return std::nullopt;
    }
    const microseconds timeOfDay =
        hours(field(8, 2)) + minutes(field(10, 2)) + seconds(field(12, 2)) + microseconds(field(15, 6));
    const minutes offset(text[signPosition] == '-' ? -field(22, 3) : field(22, 3));

    if (text[signPosition] == ':') {
        const BinaryTime interval{(days(field(0, 8)) + timeOfDay).count(), true};
        // An interval has no time zone, so only :000 is accepted.
        return offset == minutes::zero() ? std::optional(interval) : std::nullopt;
    }
    const year_month_day date = year(field(0, 4)) / field(4, 2) / field(6, 2);
    // Refuses a month 13 or a 30 February, which the pattern lets through.
    if (!date.ok()) {
        return std::nullopt;
    }
    // The text gives local time, so the offset is taken away: 19700101010000.000000+060 gives 0.
    return BinaryTime{(sys_days(date).time_since_epoch() + timeOfDay - offset).count(), false};
}

std::optional<std::string> formatDateTime(std::uint64_t count, bool interval) {
    // The comparison is unsigned and comes before the cast. A time before 1970, converted from a
    // negative count, is huge here and gives nothing.
    if (count >= static_cast<std::uint64_t>((interval ? intervalLimit : timeLimit).count())) {
        return std::nullopt;
    }
    const microseconds whole(static_cast<std::int64_t>(count));
    const days wholeDays = floor<days>(whole);
    const hh_mm_ss time(whole - wholeDays);
    // A count of 86,400,000,000 gives 00000001000000.000000:000 as an interval and
    // 19700102000000.000000+000 as a time.
    return (interval ? digits(wholeDays.count(), 8) : dateDigits(sys_days(wholeDays))) +
           digits(time.hours().count(), 2) + digits(time.minutes().count(), 2) +
           digits(time.seconds().count(), 2) + '.' + digits(time.subseconds().count(), 6) +
           (interval ? ":000" : "+000");
}

} // namespace ZOT::Host
