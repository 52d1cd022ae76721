#pragma once

#include "common/collection_provider.h"
#include "server/boot_report.h"
#include "server/group_status.h"
#include "server/indication_switch.h"
#include "server/instance_factory.h"
#include "server/test_event_queue.h"
#include "server/time_interval.h"
#include "server/update_cycle.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>

namespace ZOT {

/// The server provider. The first request that needs its store fills it; from then on the store never
/// changes, and requests read it side by side. No thread holds two of its mutexes, but for a cycle that takes
/// the queued test event.
class ZOTBaseServerProvider final : public CollectionProvider {
public:
    ZOTBaseServerProvider(CmpiBroker broker, const Logger& logger);
    ~ZOTBaseServerProvider() override;

    void enumInstances(const CmpiContext& context, const CmpiObjectPath& classPath,
                       CmpiInstanceResult& result) override;
    void getInstance(const CmpiContext& context, const CmpiObjectPath& path,
                     CmpiInstanceResult& result) override;
    std::uint32_t invokeMethod(const CmpiContext& context, const CmpiObjectPath& path, const CmpiName& method,
                               const CmpiArgs& arguments) override;

    void authorizeFilter(const CmpiContext& context) override;
    void mustPoll(const CmpiContext& context) override;
    void activateFilter(const CmpiContext& context) override;
    void deActivateFilter(const CmpiContext& context) override;
    void enableIndications(const CmpiContext& context) override;
    void disableIndications(const CmpiContext&) override { indicationsActive_.turnOff(); }
    void cleanup(const CmpiContext& context) override;

private:
    std::unique_lock<std::mutex> beginRequest(const CmpiContext& context) override;

    /// Fills the store if it is empty, after asking for the hypervisor's image. The caller may keep the lock
    /// that this took.
    std::unique_lock<std::mutex> ensureInstances(const CmpiContext& context);
    /// The same without the look-up.
    std::unique_lock<std::mutex> fillIfEmpty();
    /// Asks for the hypervisor's image if that is still unknown, and fills the store if it is empty.
    BootReport bootReport(const CmpiContext& context);
    void setHostNameInMP() const;
    void _backgroundWorker(const CmpiContext& context);

    /// Guards the factory, and the store while that is empty. Not held across a call to the broker: the
    /// factory's look-up of the hypervisor goes to its record, which guards itself.
    std::mutex populationMutex_;
    ServerInstanceFactory factory_;
    std::atomic<bool> populated_ = false;

    IndicationSwitch indicationsActive_;

    /// Guards the context of the last enableIndications, which the farewell is sent with. Not held across a
    /// call to the broker.
    std::mutex farewellMutex_;
    std::optional<CmpiKeptContext> farewellContext_;

    GroupStatus groupStatus_;
    TestEventQueue testEvents_;

    /// Guards the interval and the cycle.
    std::mutex cycleMutex_;
    TimeInterval timeInterval_;
    ServerUpdateCycle cycle_;
    /// The cycles' alerts, and the farewell after them.
    DeliveryLine deliveries_;
};

} // namespace ZOT
