#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace ZOT::Host {

/// The subscriptions that one provider serves, as its object manager keeps them, and whether it told the
/// provider last to enable or to disable its indications. Every filter covers each indication class of the
/// provider, so sfcb's switches of the provider's registrations are always alike.
class Subscriptions {
public:
    struct Subscription {
        std::size_t filter = 0; ///< Shared by the subscriptions that were given the filter of another.
        bool on = true;         ///< Its state: enabled, or disabled.
    };
    using Table = std::map<std::string, Subscription>;

    Table table() const {
        const std::scoped_lock lock(mutex_);
        return table_;
    }

    bool any() const {
        const std::scoped_lock lock(mutex_);
        return !table_.empty();
    }

    bool holds(const std::string& name) const {
        const std::scoped_lock lock(mutex_);
        return table_.contains(name);
    }

    void put(const std::string& name, Subscription subscription) {
        const std::scoped_lock lock(mutex_);
        table_.insert_or_assign(name, subscription);
    }

    void erase(const std::string& name) {
        const std::scoped_lock lock(mutex_);
        table_.erase(name);
    }

    /// Whether that changes what the provider was told.
    bool switchIndications(bool on) {
        const std::scoped_lock lock(mutex_);
        return std::exchange(indicationsOn_, on) != on;
    }

    /// At the provider's end.
    void clear() {
        const std::scoped_lock lock(mutex_);
        table_.clear();
        indicationsOn_ = false;
    }

private:
    mutable std::mutex mutex_;
    Table table_;
    bool indicationsOn_ = false;
};

} // namespace ZOT::Host
