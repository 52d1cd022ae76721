#pragma once

#include "server/events.h"

#include <mutex>
#include <optional>
#include <utility>

namespace ZOT {

/// Holds at most one test event for the next update cycle. Any thread may use it.
class TestEventQueue {
public:
    /// False, and nothing changes, while another event is waiting.
    bool offer(ServerEvent event) {
        const std::scoped_lock lock(mutex_);
        if (pending_) {
            return false;
        }
        pending_ = event;
        return true;
    }

    std::optional<ServerEvent> take() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(pending_, std::nullopt);
    }

private:
    std::mutex mutex_;
    std::optional<ServerEvent> pending_;
};

} // namespace ZOT
