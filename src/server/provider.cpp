#include "server/provider.h"

#include "common/zot_util.h"
#include "include/constants.h"
#include "mra/event_filters.h"
#include "mra/management_processor.h"
#include "mra/physloc.h"
#include "server/indication.h"
#include "server/method_arguments.h"
#include "server/provider_identity.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <thread>
#include <utility>

namespace ZOT {
namespace {

constexpr int physlocUser = 2;

constexpr std::uint32_t done = 0;
constexpr std::uint32_t testEventAlreadyQueued = 3;

/// How long the terminating clean-up stays once the broker has taken the farewell, unless the broker has
/// matched it to the subscriptions already. At its stop OpenPegasus clears its subscriptions straight after
/// the providers' clean-ups, but looks them up for an indication only once it has read the indication's
/// class, which is slow unless a poll came before: the farewell of a clean-up that returned at once mostly
/// lost. A broker that is not known to have matched it gets the same wait, which costs a stop little.
constexpr std::chrono::milliseconds farewellHeadStart{100};

std::int64_t now() {
    return CmpiCpp::makeCurrentDateTime().getTimeT();
}

} // namespace

ZOTBaseServerProvider::ZOTBaseServerProvider(CmpiBroker broker, const Logger& logger)
    : CollectionProvider(broker, logger), factory_(this->logger()), groupStatus_(this->logger(), now()),
      timeInterval_(this->logger()), cycle_(this->logger(), timeInterval_, testEvents_) {
    logger.info("cxtor()");
    // There is no data source yet. The line stays as it is, stray bracket and all, for those who match on it.
    logger.info("computer system MRA value = 0x%x)", 0);
    // The firmware's associations name the computer system even when there is none.
    instanceCollection().claimClass(computerSystemClassName);
    ZOTPhysloc::init(physlocUser);
    setHostNameInMP();
    timeInterval_.init();
    logger.info("ZOT Providers Version:%s\n", providerVersion);
}

ZOTBaseServerProvider::~ZOTBaseServerProvider() {
    logger().info("dxtor()");
    ZOTEVFilters::close();
}

void ZOTBaseServerProvider::enumInstances(const CmpiContext& context, const CmpiObjectPath& classPath,
                                          CmpiInstanceResult& result) {
    if (classPath.getClassName() != computerSystemClassName) {
        return CollectionProvider::enumInstances(context, classPath, result);
    }
    AddOpStatusInstanceResult decorated(result, groupStatus_.snapshot());
    CollectionProvider::enumInstances(context, classPath, decorated);
}

void ZOTBaseServerProvider::getInstance(const CmpiContext& context, const CmpiObjectPath& path,
                                        CmpiInstanceResult& result) {
    if (path.getClassName() != computerSystemClassName) {
        return CollectionProvider::getInstance(context, path, result);
    }
    AddOpStatusInstanceResult decorated(result, groupStatus_.snapshot());
    CollectionProvider::getInstance(context, path, decorated);
}

std::uint32_t ZOTBaseServerProvider::invokeMethod(const CmpiContext& context, const CmpiObjectPath&,
                                                  const CmpiName& method, const CmpiArgs& arguments) {
    indicationsActive_.noteCall();
    if (method == performWorkMethodName) {
        _backgroundWorker(context);
        return done;
    }
    if (method == "PostStatus") {
        const PostedStatus posted = readPostedStatus(logger(), arguments);
        groupStatus_.post(posted.className, posted.status, now());
        return done;
    }
    if (method == "SendTestIndication") {
        return testEvents_.offer(readTestEvent(logger(), arguments)) ? done : testEventAlreadyQueued;
    }
    throw CmpiStatus(CmpiRC::methodNotFound);
}

void ZOTBaseServerProvider::authorizeFilter(const CmpiContext& context) {
    indicationsActive_.noteCall();
    ensureInstances(context);
}

void ZOTBaseServerProvider::mustPoll(const CmpiContext& context) {
    indicationsActive_.noteCall();
    ensureInstances(context);
}

void ZOTBaseServerProvider::activateFilter(const CmpiContext& context) {
    ensureInstances(context);
    indicationsActive_.noteFilterActivated();
}

void ZOTBaseServerProvider::deActivateFilter(const CmpiContext& context) {
    indicationsActive_.noteFilterGone();
    ensureInstances(context);
}

void ZOTBaseServerProvider::enableIndications(const CmpiContext& context) {
    indicationsActive_.turnOn();
    // In OpenPegasus a delivery with the context of activateFilter may reach only that filter's subscription;
    // the context of enableIndications names none, so the farewell reaches every subscriber.
    std::optional<CmpiKeptContext> kept;
    try {
        kept.emplace(ZOTUtil::getBroker(), context);
    } catch (...) {
        logger().warn("cannot keep a context for the farewell: %s", CmpiCpp::currentStatus().str());
        return;
    }
    std::optional<CmpiKeptContext> replaced = [&] {
        const std::scoped_lock lock(farewellMutex_);
        std::optional<CmpiKeptContext> old = std::exchange(farewellContext_, std::nullopt);
        farewellContext_.emplace(std::move(*kept));
        return old;
    }();
    // Releasing calls the broker, so it waits until the lock is let go.
    if (replaced) {
        replaced->release();
    }
}

void ZOTBaseServerProvider::cleanup(const CmpiContext& /*context*/) {
    // sfcb makes the clean-up's context new and empty, and its up-calls crash on one.
    std::optional<CmpiKeptContext> kept = [&] {
        const std::scoped_lock lock(farewellMutex_);
        return std::exchange(farewellContext_, std::nullopt);
    }();
    if (!indicationsActive_.isOnAtCleanup()) {
        if (kept) {
            kept->release();
        }
        return;
    }
    if (!kept) {
        logger().warn("cannot send the farewell: no context was kept for it");
        return;
    }
    std::optional<std::chrono::steady_clock::time_point> taken;
    try {
        kept->use([&](const CmpiContext& context) {
            // After every cycle that has begun.
            deliveries_.run(std::unique_lock(cycleMutex_), context, [&](Outbox& outbox) {
                BaseServerIndication(logger(), providerNamespace)
                    .sendIndication(ServerEvent::providerStopped, "", {}, outbox);
                outbox.afterHandOver([&taken](std::size_t count) {
                    if (count != 0) {
                        taken = std::chrono::steady_clock::now();
                    }
                });
            });
        });
    } catch (...) {
        logger().warn("cannot send the farewell: %s", CmpiCpp::currentStatus().str());
        kept->release();
    }
    // The line let go of the cycles' lock before it sent: nothing waits for this but the object manager.
    if (taken && !CmpiMBService(ZOTUtil::getBroker()).deliversBeforeReturning()) {
        std::this_thread::sleep_until(*taken + farewellHeadStart);
    }
}

std::unique_lock<std::mutex> ZOTBaseServerProvider::beginRequest(const CmpiContext& context) {
    indicationsActive_.noteCall();
    std::unique_lock lock = ensureInstances(context);
    // A store that has stayed empty could be filled by the next request while this one reads it.
    if (instanceCollection().size() != 0) {
        lock.unlock();
    }
    return lock;
}

std::unique_lock<std::mutex> ZOTBaseServerProvider::ensureInstances(const CmpiContext& context) {
    // The look-up is an up-call, which sfcb may keep waiting behind a delivery: it is made without the lock.
    if (!populated_) {
        factory_.lookupHypervisorIdentity(context);
    }
    return fillIfEmpty();
}

std::unique_lock<std::mutex> ZOTBaseServerProvider::fillIfEmpty() {
    std::unique_lock lock(populationMutex_);
    if (instanceCollection().size() == 0) {
        factory_.populate(instanceCollection());
        populated_ = instanceCollection().size() != 0;
    }
    return lock;
}

BootReport ZOTBaseServerProvider::bootReport(const CmpiContext& context) {
    // At each poll until the image is known: a host without the class answers every time.
    factory_.lookupHypervisorIdentity(context);
    const auto lock = fillIfEmpty();
    return factory_.bootReport();
}

void ZOTBaseServerProvider::setHostNameInMP() const {
    const auto processor = mpMRAFactory(logger());
    if (!processor) {
        logger().error("failed to create MPMRA from factory!");
    } else if (!processor->setHostName(ZOTUtil::getHostName())) {
        logger().error("failed to set Host Name in MP!");
    }
}

void ZOTBaseServerProvider::_backgroundWorker(const CmpiContext& context) {
    const BootReport boot = bootReport(context);
    logger().info("::_backgroundWorker");
    if (indicationsActive_.isOn()) {
        // The clock is read under the lock, or a cycle that had waited would think it set back.
        deliveries_.run(std::unique_lock(cycleMutex_), context,
                        [&](Outbox& outbox) { cycle_.run(outbox, boot, now()); });
    }
}

} // namespace ZOT
