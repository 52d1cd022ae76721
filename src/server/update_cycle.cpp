#include "server/update_cycle.h"

#include "common/table.h"
#include "common/zot_util.h"
#include "mra/computer_system.h"
#include "mra/physloc.h"
#include "server/boot_marker.h"
#include "server/indication.h"

#include <cstddef>

namespace ZOT {
namespace {

constexpr auto shutdownEvents = makeTable<ServerEvent>({
    {1, ServerEvent::shutdownCause1},
    {2, ServerEvent::shutdownCause2},
    {3, ServerEvent::shutdownCause3},
    {4, ServerEvent::shutdownCause4},
});

} // namespace

ServerUpdateCycle::ServerUpdateCycle(const Logger& logger, TimeInterval& timeInterval,
                                     TestEventQueue& testEvents)
    : logger_(logger), timeInterval_(timeInterval), testEvents_(testEvents),
      heartbeatEnabled_(ZOTUtil::HeartBeatIndicationsEnabled()) {}

void ServerUpdateCycle::run(Outbox& outbox, const BootReport& boot, std::int64_t now) {
    logger_.info("Creating BaseServerIndication object");
    const BaseServerIndication sender(logger_, providerNamespace);
    logger_.info("Done creating BaseServerIndication object");
    const Send send = [&](ServerEvent event) { sender.sendIndication(event, "", boot, outbox); };

    reportStart(boot, send, outbox);
    timeInterval_.sendIfDue(now, [&] { send(ServerEvent::testOk); });
    if (heartbeatEnabled_) {
        send(ServerEvent::heartbeat);
    }
    reportShutdownCause(boot, send);
    reportSelfTest(boot, send);
    if (ZOTUtil::TestIndicationsEnabled()) {
        send(ServerEvent::testOk);
    }
    if (const auto requested = testEvents_.take()) {
        send(*requested);
    }
}

void ServerUpdateCycle::reportStart(const BootReport& boot, const Send& send, Outbox& outbox) {
    if (startupEventSent_) {
        return;
    }
    if (ZOTPhysloc::isStormkite()) {
        logger_.info("IN KITE Section");
        if (!bootMarkerExists()) {
            send(ServerEvent::bootCompleted);
            ComputerSystemMRAx86::_update_os_status();
            // A process that ends while the event waits leaves no marker, and its successor raises the event.
            outbox.afterHandOver([&logger = logger_, bootTime = boot.hypervisor.getLastBootUpTimeText()](
                                     bool /*taken*/) { writeBootMarker(logger, bootTime); });
        }
    }
    send(ServerEvent::providerStarted);
    startupEventSent_ = true;
}

void ServerUpdateCycle::reportShutdownCause(const BootReport& boot, const Send& send) {
    if (const auto event = shutdownEvents.find(boot.shutdownCause); event && !shutdownCauseReported_) {
        // Before the send, which may throw when the trap has already gone.
        shutdownCauseReported_ = true;
        send(*event);
    }
}

void ServerUpdateCycle::reportSelfTest(const BootReport& boot, const Send& send) {
    if (boot.postErrorOccurred && !selfTestReported_) {
        selfTestReported_ = true;
        send(ServerEvent::selfTestError);
    }
}

} // namespace ZOT
