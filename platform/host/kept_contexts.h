// The copies of contexts that providers keep for a later thread.
#pragma once

#include "cmpi/cmpi.h"
#include "host/objects.h"

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace ZOT::Host {

class Broker;

/// What prepareAttachThread made: a copy of a context that serves only a thread that it is attached to, and
/// lives until detachThread releases it. Any thread may use this; whatever breaks a rule throws a Violation.
class KeptContexts {
public:
    /// The one of the process.
    static KeptContexts& all();

    CMPIContext* keep(const Broker& owner, const CMPIContext* context);
    void attach(const CMPIContext* copy);
    void detach(const CMPIContext* copy);

    bool holds(const CMPIContext* context) const;

    /// Whether the context is a copy that this thread may not use.
    bool isDetachedCopy(const CMPIContext* context) const;

    std::size_t size() const;

    /// Frees the copies of a provider that has ended, as its process would, and tells how many of them it had
    /// never used or released: those that it attached are the object manager's to lose.
    std::size_t dropAll(const Broker& owner);

private:
    struct Kept {
        std::unique_ptr<Box<CMPIContext>> copy;
        const Broker* owner;
        std::optional<std::thread::id> attachedTo{};
    };

    Kept& find(const CMPIContext* copy);

    mutable std::mutex mutex_;
    std::map<const CMPIContext*, Kept> kept_;
};

} // namespace ZOT::Host
