#pragma once

#include "common/cim.h"
#include "common/logger.h"
#include "common/outbox.h"
#include "server/boot_report.h"
#include "server/events.h"
#include "server/test_event_queue.h"
#include "server/time_interval.h"

#include <cstdint>
#include <functional>

namespace ZOT {

/// Raises the events that are due into the outbox, and remembers those that go out only once. Its caller
/// keeps cycles apart.
class ServerUpdateCycle {
public:
    ServerUpdateCycle(const Logger& logger, TimeInterval& timeInterval, TestEventQueue& testEvents);

    /// The time is in seconds since the epoch.
    void run(Outbox& outbox, const BootReport& boot, std::int64_t now);

private:
    using Send = std::function<void(ServerEvent)>;

    void reportStart(const BootReport& boot, const Send& send, Outbox& outbox);
    void reportShutdownCause(const BootReport& boot, const Send& send);
    void reportSelfTest(const BootReport& boot, const Send& send);

    const Logger& logger_;
    TimeInterval& timeInterval_;
    TestEventQueue& testEvents_;
    bool heartbeatEnabled_;
    // Set as the event goes into the outbox, so that no later cycle raises it again while it waits there.
    // They need not wait for the hand-over, as the boot marker does: the event is handed over in the life of
    // this process, or the process ends and takes them with it.
    bool startupEventSent_ = false;
    bool shutdownCauseReported_ = false;
    bool selfTestReported_ = false;
};

} // namespace ZOT
