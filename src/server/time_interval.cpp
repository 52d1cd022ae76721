#include "server/time_interval.h"

#include "common/zot_util.h"
#include "mra/event_filters.h"

namespace ZOT {
namespace {

constexpr std::uint32_t secondsPerDay = 86400;

} // namespace

void TimeInterval::init() {
    // Before the reading, so that no change can fall between the two.
    lastSeenSetting_ = Settings::readStateFile(Settings::timeIntervalFile);
    if (const int failure = ZOTEVFilters::init()) {
        logger_.info("Init EV filter failed with %d", failure);
    } else {
        logger_.info("Init EV filter SUCCESS %d", 0);
        const auto [result, days] = ZOTEVFilters::getTimeIntervalEV();
        days_ = days;
        logger_.info(result == 0
                         ? "ZOTBaseServerProvider Constructor: getTimeIntervalEV() is SUCCESS, rtn is %d"
                         : "ZOTBaseServerProvider Constructor:getTimeIntervalEV() failed, rtn is %d",
                     result);
    }
    logger_.info(" ZOTBaseServerProvider Constructor: _EVval in day is %d", days_);
}

void TimeInterval::sendIfDue(std::int64_t now, const std::function<void()>& send) {
    followSetting();
    logger_.info(" _EVval in day is %d", days_);
    if (days_ == 0) {
        logger_.info("TimeInterval is NOT configured \n");
        return;
    }
    const std::uint32_t seconds = days_ * secondsPerDay;
    logger_.info(" EVvalInSec is %d", seconds);
    if (rearmed_ || hasElapsed(now, seconds)) {
        send();
        logger_.info(rearmed_ ? "Indication is sent for the first time"
                              : " (diff_t >= EVvalInSec) is TRUE, indication is sent");
        startTime_ = now;
        rearmed_ = false;
    }
}

void TimeInterval::followSetting() {
    if (!ZOTUtil::TimeIntervalConfigured(lastSeenSetting_)) {
        return;
    }
    // Log filters match on this line, wherever the setting is kept.
    logger_.info("File /tmp/ZOT.EVConf is found");
    const auto [result, days] = ZOTEVFilters::getTimeIntervalEV();
    days_ = days;
    rearmed_ = true;
    logger_.info(result == 0 ? "getTimeIntervalEV() is SUCCESS, rtn is %d"
                             : "getTimeIntervalEV() failed, rtn is %d",
                 result);
}

bool TimeInterval::hasElapsed(std::int64_t now, std::uint32_t seconds) const {
    const std::int64_t elapsed = now - startTime_;
    logger_.info("Diff time is %d", elapsed);
    // Without its sign, so that a clock set back starts the interval anew and does not silence the event.
    return static_cast<std::uint32_t>(elapsed) >= seconds;
}

} // namespace ZOT
