/*
 * Reads the test event interval in days from a state file. When the file yields nothing the answer
 * is success with 0 days, while malformed text gives EINVAL.
 */
#include "mra/event_filters.h"

#include "common/settings.h"

#include <cerrno>
#include <charconv>
#include <string>
#include <string_view>

namespace ZOT {
namespace {

// Text made of blanks alone gives an empty view, which the number parser then refuses.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    return first == std::string_view::npos ? ""
                                           : text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

} // namespace

ZOTEVFilters::TimeIntervalEV ZOTEVFilters::getTimeIntervalEV() {
    const auto file = Settings::readStateFile(Settings::timeIntervalFile);
    if (!file) {
        return {};
    }
    const std::string_view number = trimmed(file->text);
    std::uint8_t days = 0;
    const auto [end, error] = std::from_chars(number.begin(), number.end(), days);
    // The whole text must be a number from 0 to 255: "7x" stops before the end, and "256"
    // overflows the byte.
    if (error != std::errc() || end != number.end()) {
        return {.result = EINVAL};
    }
    return {.days = days};
}

} // namespace ZOT
