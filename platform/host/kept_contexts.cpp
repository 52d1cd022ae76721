/*
 * Keeps copies of contexts in one map for the process, keyed by the handle that the provider gets
 * and guarded by one mutex. A copy is added by keep, tied to the calling thread by attach and
 * freed by detach, or by dropAll with the others of its owner.
 */
#include "host/kept_contexts.h"

#include "host/draft.h"

#include <utility>

namespace ZOT::Host {

KeptContexts& KeptContexts::all() {
    static KeptContexts kept;
    return kept;
}

CMPIContext* KeptContexts::keep(const Broker& owner, const CMPIContext* context) {
    // The copy is made before the lock is taken, so other threads wait only for the insertion.
    auto copy = std::make_unique<Box<CMPIContext>>(contentOf(context));
    CMPIContext* handle = copy.get();
    const std::scoped_lock lock(mutex_);
    kept_.emplace(handle, Kept{std::move(copy), &owner});
    return handle;
}

void KeptContexts::attach(const CMPIContext* copy) {
    const std::scoped_lock lock(mutex_);
    std::optional<std::thread::id>& thread = find(copy).attachedTo;
    // Attaching again on the same thread passes and changes nothing.
    if (thread && *thread != std::this_thread::get_id()) {
        throw Violation("attachThread takes a context that another thread has attached");
    }
    thread = std::this_thread::get_id();
}

void KeptContexts::detach(const CMPIContext* copy) {
    const std::scoped_lock lock(mutex_);
    // A copy that was never attached has no thread id, which differs from every id, so it is
    // refused too.
    if (find(copy).attachedTo != std::this_thread::get_id()) {
        throw Violation("detachThread takes a context that this thread has not attached");
    }
    kept_.erase(copy);
}

bool KeptContexts::holds(const CMPIContext* context) const {
    const std::scoped_lock lock(mutex_);
    return kept_.contains(context);
}

bool KeptContexts::isDetachedCopy(const CMPIContext* context) const {
    const std::scoped_lock lock(mutex_);
    const auto kept = kept_.find(context);
    // A context that is not in the map gives false; a copy not yet attached gives true on every
    // thread.
    return kept != kept_.end() && kept->second.attachedTo != std::this_thread::get_id();
}

std::size_t KeptContexts::size() const {
    const std::scoped_lock lock(mutex_);
    return kept_.size();
}

std::size_t KeptContexts::dropAll(const Broker& owner) {
    const std::scoped_lock lock(mutex_);
    std::size_t neverUsed = 0;
    std::erase_if(kept_, [&](const auto& entry) {
        const Kept& kept = entry.second;
        neverUsed += kept.owner == &owner && !kept.attachedTo ? 1 : 0;
        return kept.owner == &owner;
    });
    return neverUsed;
}

// The caller must hold mutex_, and may use the reference only while it does.
KeptContexts::Kept& KeptContexts::find(const CMPIContext* copy) {
    const auto kept = kept_.find(copy);
    if (kept == kept_.end()) {
        throw Violation("the context is not one that prepareAttachThread made, or it has been detached");
    }
    return kept->second;
}

} // namespace ZOT::Host
