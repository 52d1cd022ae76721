#pragma once

#include "common/collection_provider.h"
#include "common/outbox.h"
#include "mra/controller_enumerator.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

namespace ZOT {

/// The storage provider. One mutex is held for the whole of a request or an update cycle, so a client sees
/// the model as it was before a cycle or after it, never in between. It is never held across a call to the
/// broker: a cycle delivers its alerts, and an association request asks the server provider for its ends,
/// after letting go.
class ZOTTroveArrayProvider final : public CollectionProvider {
public:
    /// Builds the model of every controller. Throws when the hardware cannot be read.
    ZOTTroveArrayProvider(CmpiBroker broker, const Logger& deliverableLogger);
    ~ZOTTroveArrayProvider() override;

    std::uint32_t invokeMethod(const CmpiContext& context, const CmpiObjectPath& path, const CmpiName& method,
                               const CmpiArgs& arguments) override;

    /// sfcb activates the filter of a subscription that is switched off, too: only enableIndications
    /// switches indications on.
    void activateFilter(const CmpiContext&) override {}
    void enableIndications(const CmpiContext&) override { indicationsActive_ = true; }
    void disableIndications(const CmpiContext&) override { indicationsActive_ = false; }

private:
    std::unique_lock<std::mutex> beginRequest(const CmpiContext& context) override;

    MethodResult _backgroundWorker(const CmpiContext& context);
    MethodResult invokeInstanceMethod(const CmpiContext& context, const CmpiObjectPath& path,
                                      const CmpiName& method, const CmpiArgs& arguments);

    std::atomic<bool> indicationsActive_ = false;
    const bool heartbeatEnabled_;

    /// Guards the collection, the enumerator and the controllers behind it.
    std::mutex providerMutex_;
    std::unique_ptr<InternalTroveArrayControllerMRA> controllerEnumerator_;
    DeliveryLine deliveries_;
};

} // namespace ZOT
