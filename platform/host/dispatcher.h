#pragma once

#include "host/hypervisor.h"
#include "host/options.h"
#include "host/provider.h"
#include "host/schema.h"
#include "host/values.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ZOT::Host {

class Call;
enum class Due;

/// Takes the requests of clients and the up-calls of providers to the providers that serve them. Each runs
/// inside `answer`, and throws a Failure when it fails. ObjectManager says what they do.
class Dispatcher {
public:
    explicit Dispatcher(const Options& options);

    const Schema& schema() const { return schema_; }
    Style style() const { return style_; }
    const Hook& hook() const { return hook_; }
    void setHook(Hook hook) { hook_ = std::move(hook); }

    /// The provider of that name, or null.
    const Provider* findProvider(const std::string& name) const;

    // In requests.cpp.
    Results classes() const;
    Results names(const Path& path);
    Results instances(const Path& path, const PropertyList& properties);
    Results get(const Path& path, const PropertyList& properties);
    Results create(const Instance& instance);
    Results modify(const Instance& instance);
    Results remove(const Path& path);
    Results query(const Path& path, const std::string& query, const std::string& language);
    Results traverse(Traversal traversal, const Path& source, const Filter& filter,
                     const PropertyList& properties);
    Results invoke(const Path& path, const std::string& method, const Properties& arguments);
    Results serve(const Path& path, const BareProvider& provider);

    // In dispatcher.cpp: what goes to every provider.
    Results subscribe(const std::string& name, const std::optional<std::string>& sharedWith, bool on);
    Results unsubscribe(const std::string& name);
    /// Sets the subscription's state to enabled or disabled.
    Results switchSubscription(const std::string& name, bool on);
    Results autoStartInstances();
    Results performWork(const Instance& autoStart);
    Results poll();
    Results cleanUp(const CleanUp& what);

private:
    /// Calls a slot of a provider's table with the call's context and result, and the path as providers get
    /// it.
    using Enter = std::function<CMPIStatus(Call& call, const CMPIObjectPath* path)>;

    Results enter(const Broker& broker, const Path& path, Due due, const Enter& slot);
    template <class... Parameters, class... Arguments>
    Results askInstanceMI(const Path& path, Due due, CMPIStatus (*CMPIInstanceMIFT::*slot)(Parameters...),
                          const Arguments&... arguments);
    Results traverseIn(const Class& association, Traversal traversal, const Path& source,
                       const Filter& filter, const PropertyList& properties);
    Results enumerate(const Path& path, const std::function<Results(const Class&)>& ofOneClass);
    Results listed(Results results, const PropertyList& properties) const;
    Provider& providerOf(const Class& served);

    template <class Slot, class... Last>
    void askAboutFilter(const Class& served, Slot CMPIIndicationMIFT::*slot, Last... last);
    /// Whether any provider holds the subscription.
    bool isSubscribed(const std::string& name);
    /// The filter of the subscription, from the first provider that holds it.
    std::size_t filterOf(const std::string& name);
    /// Runs the change for each provider that holds the subscription.
    Results forEachHolder(const std::string& name, const std::function<void(Provider&)>& change);
    void subscribe(Provider& provider, const std::string& name, std::size_t filter, bool on);
    void unsubscribe(Provider& provider, const std::string& name);
    void switchSubscription(Provider& provider, const std::string& name, bool on);
    void activate(Provider& provider);
    void deActivate(Provider& provider);
    /// Enables or disables the provider's indications, unless it was told so last.
    void switchIndications(Provider& provider, bool on);
    /// The context of enableIndications, disableIndications and OpenPegasus's terminating clean-ups: a
    /// request's under sfcb; OpenPegasus's has none of a request's entries.
    Properties contextOfOwnCall(const std::string& nameSpace) const;
    Results autoStartInstancesOf(const Provider& provider);

    Schema schema_;
    Style style_;
    Hook hook_;
    Hypervisor hypervisor_{schema_};
    std::deque<Provider> providers_; ///< In the order in which they are polled and cleaned up.
    std::mutex subscriptionMutex_;   ///< Held while a subscription is made, changed or removed.
    std::size_t filtersMade_ = 0;    ///< Guarded by the mutex above.
};

} // namespace ZOT::Host
