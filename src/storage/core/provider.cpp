/*
 * Runs the storage provider's requests and its periodic work over one collection of objects, which
 * the constructor fills by way of the controller enumerator. Both routes out of invokeMethod go
 * through beginRequest, which takes the provider mutex and calls expire() on the enumerator. The
 * work method then runs an update cycle with an outbox, while every other method name is passed to
 * the object that the path names.
 */
#include "storage/core/provider.h"

#include "common/zot_util.h"
#include "include/constants.h"
#include "mra/physloc.h"
#include "storage/alerts/controller_senders.h"
#include "storage/core/instance_factory.h"
#include "storage/core/update_cycle.h"

namespace ZOT {
namespace {

constexpr int physlocCode = 255;

} // namespace

// The enumerator has to exist before the factory call, which is given a reference to it. The
// heartbeat setting is read once into a const member, so a change to it takes effect only in a new
// provider object.
ZOTTroveArrayProvider::ZOTTroveArrayProvider(CmpiBroker broker, const Logger& deliverableLogger)
    : CollectionProvider(broker, deliverableLogger),
      heartbeatEnabled_(ZOTUtil::HeartBeatIndicationsEnabled()) {
    logger().info("cxtor()");
    ZOTPhysloc::init(physlocCode);
    controllerEnumerator_ = internalTroveArrayControllerMRAFactory(logger());
    _cmpiManagedInstanceFactory(logger(), *controllerEnumerator_, instanceCollection());
}

// Members are destroyed after the destructor body, so without the explicit reset the enumerator
// would outlive the close of ZOTPhysloc.
ZOTTroveArrayProvider::~ZOTTroveArrayProvider() {
    logger().info("dxtor() unloading provider");
    controllerEnumerator_.reset();
    ZOTPhysloc::close(physlocCode);
}

std::uint32_t ZOTTroveArrayProvider::invokeMethod(const CmpiContext& context, const CmpiObjectPath& path,
                                                  const CmpiName& method, const CmpiArgs& arguments) {
    return static_cast<std::uint32_t>(method == performWorkMethodName
                                          ? _backgroundWorker(context)
                                          : invokeInstanceMethod(context, path, method, arguments));
}

// The caller holds the mutex for as long as it keeps the returned lock. The enumerator is guarded
// by that mutex, so expire() comes after locking.
std::unique_lock<std::mutex> ZOTTroveArrayProvider::beginRequest(const CmpiContext&) {
    std::unique_lock lock(providerMutex_);
    controllerEnumerator_->expire();
    return lock;
}

MethodResult ZOTTroveArrayProvider::_backgroundWorker(const CmpiContext& context) {
    logger().info("::_backgroundWorker");
    deliveries_.run(beginRequest(context), context, [&](Outbox& outbox) {
        // The heartbeat is put in the outbox before the hardware is consulted, so a failure
        // further down does not stop it from being queued.
        if (indicationsActive_ && heartbeatEnabled_) {
            logger().info("Send heartbeat indication");
            ZOT_TroveArrayIndication(logger(), providerNamespace).sendHeartbeat(outbox);
        }
        try {
            // When this throws, no cycle is run and the collection stays as it was.
            controllerEnumerator_->requireCurrent();
            UpdateCycle(logger(), instanceCollection(), outbox, indicationsActive_).run();
        } catch (...) {
            logger().info("caught exception in manageDynamic");
            throw;
        }
    });
    return MethodResult::done;
}

MethodResult ZOTTroveArrayProvider::invokeInstanceMethod(const CmpiContext& context,
                                                         const CmpiObjectPath& path, const CmpiName& method,
                                                         const CmpiArgs& arguments) {
    // Held until the object's method has returned: an update cycle takes the same mutex, so it
    // cannot delete the instance in the meantime. A path that matches no object gives notHandled.
    const auto lock = beginRequest(context);
    const CmpiManagedInstance* instance = instanceCollection().getManagedInstance(path);
    return instance ? instance->invokeMethod(method, arguments) : MethodResult::notHandled;
}

} // namespace ZOT
