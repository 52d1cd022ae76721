#pragma once

#include "cmpi/cmpi.h"

#include <atomic>
#include <string>

namespace ZOT::Host {

class Dispatcher;

/// The broker as one provider sees it. No other provider may use it.
class Broker {
public:
    Broker(Dispatcher& dispatcher, std::string provider);

    const CMPIBroker* handle() const { return &handle_; }
    Dispatcher& dispatcher() const { return dispatcher_; }
    const std::string& provider() const { return provider_; }

    /// Whether anybody listens to the provider's indications.
    bool subscribed() const { return subscribed_; }
    void setSubscribed(bool subscribed) { subscribed_ = subscribed; }

private:
    CMPIBroker handle_;
    Dispatcher& dispatcher_;
    std::string provider_;
    std::atomic<bool> subscribed_ = false;
};

} // namespace ZOT::Host
