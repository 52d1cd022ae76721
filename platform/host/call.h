// The two scopes that a thread is in while a provider runs: the client's request, and the call into the
// provider.
#pragma once

#include "cmpi/cmpi.h"
#include "host/broker.h"
#include "host/objects.h"
#include "host/values.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ZOT::Host {

/// Runs a client's request on this thread. The reply holds the indications delivered meanwhile, and fails
/// with status 1 if any provider broke a rule, even in an up-call whose outcome was ignored.
Reply answer(const std::function<Results()>& request);

/// The entries of a request's context.
Properties requestContext(const std::string& nameSpace);

/// What a provider may return in a call.
enum class Due { nothing, paths, instances, value };

/// One call into a provider. The broker objects made meanwhile die with it.
class Call {
public:
    /// With the context of a request in the namespace. Throws a Failure when the provider is itself waiting
    /// for the provider that asks for it.
    Call(const Broker& broker, const std::string& nameSpace, Due due);

    /// With a context of these entries.
    Call(const Broker& broker, Due due, Properties contextEntries);
    ~Call();
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    /// The innermost call on this thread, or null.
    static Call* running();

    /// The same; throws a Failure when there is none.
    static Call& current();

    const Broker& broker() const { return broker_; }
    const CMPIContext* context() const { return context_; }
    const CMPIResult* result() const { return result_; }

    /// Enters the provider and gives what it returned. Throws a Failure unless all went well.
    Results run(const std::function<CMPIStatus()>& enter);

    template <class Handle>
    Handle* make(ContentOf<Handle> content) {
        auto box = std::make_unique<Box<Handle>>(std::move(content));
        Handle* handle = box.get();
        pool_.add(std::move(box));
        return handle;
    }

    // What the provider does meanwhile.

    /// Where a result of this kind goes. Throws a Violation when none is due.
    Results& resultsFor(Due kind);
    void markDone() { done_ = true; }
    void deliver(Instance indication);
    void noteViolation(const std::string& message);

private:
    friend Reply answer(const std::function<Results()>& request);
    struct Request;

    CMPIStatus guard(const std::function<CMPIStatus()>& enter);

    static thread_local Request* threadsRequest_;

    Request& request_;
    Call* outer_;
    const Broker& broker_;
    Due due_;
    Pool pool_;
    const CMPIContext* context_;
    const CMPIResult* result_;
    Results results_;
    bool done_ = false;
    std::string violation_;
};

/// A new broker object that dies with the present call.
template <class Handle>
Handle* make(ContentOf<Handle> content) {
    return Call::current().make<Handle>(std::move(content));
}

} // namespace ZOT::Host
