#pragma once

#include "cmpicpp/instance.h"
#include "cmpicpp/name.h"
#include "cmpicpp/object_path.h"

#include <functional>
#include <vector>

namespace CmpiCpp {

/// The object manager's broker. The C type stays behind the handle, so that nothing above sees it.
struct CmpiBroker {
    const void* handle = nullptr;
};

/// The context of one request, valid until that request ends.
struct CmpiContext {
    const void* handle = nullptr;
};

/// A copy of a request's context for an up-call after that request has ended, when the object manager hands
/// over a context that no up-call may use: sfcb's for the clean-up at shutdown lacks the entries that its
/// up-calls read. Detaching releases the copy in both object managers, so it serves one use, and the owner
/// must use or release it. One that is left at exit goes with the process: the object manager may be half
/// gone.
class CmpiKeptContext {
public:
    /// Throws CmpiStatus when the broker cannot copy the context.
    CmpiKeptContext(CmpiBroker broker, const CmpiContext& context);
    CmpiKeptContext(CmpiKeptContext&& other) noexcept;
    CmpiKeptContext(const CmpiKeptContext&) = delete;
    // Assigning would lose the copy held.
    CmpiKeptContext& operator=(CmpiKeptContext&&) = delete;
    CmpiKeptContext& operator=(const CmpiKeptContext&) = delete;
    ~CmpiKeptContext() = default;

    /// Runs the work on this thread with the copy attached, and releases the copy. Throws CmpiStatus when the
    /// copy is spent or cannot be attached or detached, and passes on what the work throws.
    void use(const std::function<void(const CmpiContext&)>& work);

    /// Lets go of a copy that is no longer needed, as far as the object manager lets it.
    void release() noexcept;

private:
    CmpiBroker broker_;
    const void* copy_;
};

/// Calls up into the object manager. Each call throws CmpiStatus when it fails.
class CmpiMBService {
public:
    explicit CmpiMBService(CmpiBroker broker) : broker_(broker) {}

    void deliverIndication(const CmpiContext& context, const CmpiName& nameSpace,
                           const CmpiInstance& indication) const;
    std::vector<CmpiInstance> enumInstances(const CmpiContext& context,
                                            const CmpiObjectPath& classPath) const;
    CmpiInstance getInstance(const CmpiContext& context, const CmpiObjectPath& path) const;
    void invokeMethod(const CmpiContext& context, const CmpiObjectPath& path, const CmpiName& method,
                      const CmpiArgs& arguments) const;

    /// Whether an indication has been matched to its subscriptions once `deliverIndication` has returned. It
    /// has in sfcb, whose broker calls itself "RequestHandler" and returns once every listener has answered
    /// or given up. OpenPegasus's ("Pegasus") queues the indication and returns at once, and of any other
    /// broker nothing is known.
    bool deliversBeforeReturning() const;

    /// Has the broker make an instance of the class, and lets it go. Making a broker object can be an up-call
    /// too: sfcb fetches a class when a provider process makes its first instance, and keeps it from then on.
    void makeInstance(const CmpiObjectPath& classPath) const;

private:
    CmpiBroker broker_;
};

} // namespace CmpiCpp
