#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace ZOT::Host {

/// The subscriptions that one provider serves, as its object manager keeps them, and whether it told each
/// switch of the provider's indications last to enable or to disable them. sfcb keeps a switch for each
/// registration of an indication class, OpenPegasus one for the provider; each goes by the class's name.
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

    /// Whether that changes what the switch was told.
    bool switchIndications(const std::string& className, bool on) {
        const std::scoped_lock lock(mutex_);
        return on ? switchedOn_.insert(className).second : switchedOn_.erase(className) != 0;
    }

    /// At the provider's end.
    void clear() {
        const std::scoped_lock lock(mutex_);
        table_.clear();
        switchedOn_.clear();
    }

private:
    mutable std::mutex mutex_;
    Table table_;
    std::set<std::string> switchedOn_;
};

} // namespace ZOT::Host
