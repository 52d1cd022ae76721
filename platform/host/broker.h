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
#include <vector>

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

    /// Held by every newInstance under sfcb, which fills an instance's defaults under one mutex of the
    /// provider process, across the look-up in its class cache and across the fetch of a class that is not
    /// there yet.
    std::mutex& defaultsMutex() const { return defaultsMutex_; }

    /// Whether the provider's process has fetched the class: under sfcb its first instance of a class does,
    /// an up-call, and sfcb keeps the class by name for the life of the process.
    bool hasFetched(std::string_view className) const;
    void noteFetched(std::string_view className) const;
    /// In the order fetched.
    std::vector<std::string> fetchedClasses() const;

    /// Waits for the provider's turn to make an up-call, as one that is answered at once.
    void awaitUpCallTurn() const;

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
    mutable std::mutex defaultsMutex_;
    mutable std::mutex fetchedMutex_; ///< Guards the two members below.
    mutable std::unordered_set<std::string, NameHash, NameEqual> fetched_;
    mutable std::vector<std::string> fetchOrder_;
    mutable std::mutex upCallMutex_;
    mutable std::atomic<std::thread::id> upCallThread_; ///< The thread whose up-call holds the mutex.
};

} // namespace ZOT::Host
