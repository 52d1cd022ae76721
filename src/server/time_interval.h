#pragma once

#include "common/logger.h"
#include "common/settings.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace ZOT {

/// Decides when the periodic test event is due: as soon as the operator sets the interval, and then each time
/// that it has passed. It takes no lock.
class TimeInterval {
public:
    explicit TimeInterval(const Logger& logger) : logger_(logger) {}

    /// Opens the event filter, and reads the interval for the first time.
    void init();

    /// Takes up a changed setting, then sends if the event is due. The time is in seconds since the epoch.
    void sendIfDue(std::int64_t now, const std::function<void()>& send);

private:
    void followSetting();
    bool hasElapsed(std::int64_t now, std::uint32_t seconds) const;

    const Logger& logger_;
    std::optional<Settings::FileVersion> lastSeenSetting_;
    /// 0 is off.
    std::uint8_t days_ = 0;
    bool rearmed_ = true;
    std::int64_t startTime_ = 0;
};

} // namespace ZOT
