#include "cmpicpp/date_time.h"

#include <algorithm>

namespace CmpiCpp {
namespace {

namespace chrono = std::chrono;

constexpr std::string_view textPattern = "99999999999999.999999?999";
constexpr std::size_t signPosition = textPattern.find('?');
constexpr std::int64_t endOfYear9999 = 253'402'300'799;

std::string padded(std::int64_t number, std::size_t width) {
    const std::string digits = std::to_string(number);
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

std::string dateText(chrono::days sinceEpoch) {
    const chrono::year_month_day date{chrono::sys_days(sinceEpoch)};
    return padded(static_cast<int>(date.year()), 4) + padded(static_cast<unsigned>(date.month()), 2) +
           padded(static_cast<unsigned>(date.day()), 2);
}

bool fitsPattern(std::string_view text) {
    return std::equal(text.begin(), text.end(), textPattern.begin(), textPattern.end(),
                      [](char is, char wanted) {
                          return wanted == '9' ? is >= '0' && is <= '9' : wanted == '?' || is == wanted;
                      });
}

} // namespace

std::int64_t CmpiDateTime::getTimeT() const {
    return chrono::floor<chrono::seconds>(value).count();
}

std::string CmpiDateTime::str() const {
    const chrono::microseconds local = value + utcOffset;
    const auto days = chrono::floor<chrono::days>(local);
    const chrono::hh_mm_ss time(local - days);
    const std::string clock = padded(time.hours().count(), 2) + padded(time.minutes().count(), 2) +
                              padded(time.seconds().count(), 2) + '.' + padded(time.subseconds().count(), 6);
    if (isInterval) {
        return padded(days.count(), 8) + clock + ":000";
    }
    return dateText(days) + clock + (utcOffset.count() < 0 ? '-' : '+') + padded(abs(utcOffset).count(), 3);
}

CmpiDateTime makeCmpiDateTime(std::int64_t seconds) {
    return {.value = chrono::seconds(std::clamp<std::int64_t>(seconds, 0, endOfYear9999))};
}

std::optional<CmpiDateTime> makeCmpiDateTime(std::string_view text) {
    if (!fitsPattern(text)) {
        return std::nullopt;
    }
    const auto field = [&](std::size_t start, std::size_t length) {
        return std::stoi(std::string(text.substr(start, length)));
    };
    const chrono::microseconds clock = chrono::hours(field(8, 2)) + chrono::minutes(field(10, 2)) +
                                       chrono::seconds(field(12, 2)) + chrono::microseconds(field(15, 6));
    const char sign = text[signPosition];
    if (sign == ':') {
        return makeCmpiInterval(chrono::days(field(0, 8)) + clock);
    }
    const chrono::year_month_day date = chrono::year(field(0, 4)) / field(4, 2) / field(6, 2);
    if (!date.ok() || (sign != '+' && sign != '-')) {
        return std::nullopt;
    }
    const chrono::minutes offset(field(signPosition, 4));
    return CmpiDateTime{.value = chrono::sys_days(date).time_since_epoch() + clock - offset,
                        .utcOffset = offset};
}

CmpiDateTime makeCmpiInterval(chrono::microseconds length) {
    return {.value = length, .isInterval = true};
}

CmpiDateTime makeCurrentDateTime() {
    return {.value = chrono::floor<chrono::microseconds>(chrono::system_clock::now().time_since_epoch())};
}

} // namespace CmpiCpp
