#pragma once

#include "cmpi/cmpi.h"
#include "host/subscriptions.h"
#include "host/text.h"

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_set>

namespace ZOT::Host {

class Dispatcher;

/// The broker as one provider sees it. No other provider may use it.
class Broker {
public:
    Broker(Dispatcher& dispatcher, std::string provider);

    const CMPIBroker* handle() const { return &handle_; }
    Dispatcher& dispatcher() const { return dispatcher_; }
    const std::string& provider() const { return provider_; }

    Subscriptions& subscriptions() { return subscriptions_; }

    /// Whether anybody listens to the provider's indications: whether it holds any subscription.
    bool subscribed() const { return subscriptions_.any(); }

    /// Whether the provider has made an instance of the class. Under sfcb the first one fetches the class, an
    /// up-call, and sfcb keeps the class by name for the life of the process.
    bool hasMade(std::string_view className) const {
        const std::scoped_lock lock(madeMutex_);
        return madeClasses_.contains(className);
    }
    void noteMade(std::string_view className) const {
        const std::scoped_lock lock(madeMutex_);
        madeClasses_.emplace(className);
    }

    /// One up-call of the provider, for as long as it lives. Under sfcb the next one waits until it ends:
    /// sfcb lets a provider process make one up-call at a time. One made meanwhile on the same thread would
    /// wait for good, so it is noted as a violation and let through.
    class UpCall {
    public:
        explicit UpCall(const Broker& broker);
        ~UpCall();
        UpCall(const UpCall&) = delete;
        UpCall& operator=(const UpCall&) = delete;

    private:
        const Broker& broker_;
        std::unique_lock<std::mutex> lock_;
    };

private:
    CMPIBroker handle_;
    Dispatcher& dispatcher_;
    std::string provider_;
    Subscriptions subscriptions_;
    mutable std::mutex madeMutex_; ///< Guards the classes made.
    mutable std::unordered_set<std::string, NameHash, NameEqual> madeClasses_;
    mutable std::mutex upCallMutex_;
    mutable std::atomic<std::thread::id> upCallThread_; ///< The thread whose up-call holds the mutex.
};

} // namespace ZOT::Host
