#include "host/dispatcher.h"

#include "host/call.h"
#include "host/text.h"

#include <algorithm>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <utility>

// The host has no query language, so a filter is an object without content.
struct CMPISelectExp {};

namespace ZOT::Host {
namespace {

constexpr CMPISelectExp everyIndication;

// Real object managers get these wrong, so a provider must do without them.
constexpr const char* noClassName = nullptr;
constexpr const char* noOwner = nullptr;
constexpr CMPIBoolean firstOrLast = 0;

/// Runs steps that must all be tried, of which the first failure is the answer.
class Attempts {
public:
    void attempt(const std::function<void()>& step) {
        try {
            step();
        } catch (const Failure& failure) {
            firstFailure_ = firstFailure_.value_or(failure);
        }
    }

    void finish() const {
        if (firstFailure_) {
            throw Failure(*firstFailure_);
        }
    }

private:
    std::optional<Failure> firstFailure_;
};

std::vector<const Class*> indicationClasses(const Schema& schema, const Provider& provider) {
    std::vector<const Class*> classes;
    for (const Class& served : schema.classes()) {
        if (served.indication && served.provider == provider.name()) {
            classes.push_back(&served);
        }
    }
    return classes;
}

/// The interfaces for which a class is registered, in the order in which sfcb cleans them up.
std::vector<Interface> interfacesOf(const Class& served) {
    if (served.indication) {
        return {Interface::indication};
    }
    std::vector<Interface> interfaces{Interface::instance};
    if (served.association) {
        interfaces.push_back(Interface::association);
    }
    if (served.methods) {
        interfaces.push_back(Interface::method);
    }
    return interfaces;
}

struct CleanUpStep {
    const Class* served;
    Interface interface;
};

/// sfcb's order at shutdown: registration by registration, each interface of a provider once. It turns
/// indications off directly before their clean-up.
std::vector<CleanUpStep> sfcbShutdownOrder(const Schema& schema) {
    std::vector<CleanUpStep> order;
    std::set<std::pair<std::string_view, Interface>> cleaned;
    for (const Class& served : schema.classes()) {
        for (const Interface interface : interfacesOf(served)) {
            if (!served.provider.empty() && cleaned.emplace(served.provider, interface).second) {
                order.push_back({&served, interface});
            }
        }
    }
    return order;
}

Failure unknownSubscription(const std::string& name) {
    return {CMPI_RC_ERR_NOT_FOUND,
            name.empty() ? "there is no nameless subscription" : "no subscription is named " + name};
}

bool noneOn(const Subscriptions::Table& table) {
    return std::none_of(table.begin(), table.end(), [](const auto& entry) { return entry.second.on; });
}

void switchIndicationsOf(Provider& provider, const Class& served, bool on, const Properties& contextEntries) {
    CMPIIndicationMI* mi = provider.indicationMI(served);
    Call call(provider.broker(), Due::nothing, contextEntries);
    call.run(
        [&] { return (on ? mi->ft->enableIndications : mi->ft->disableIndications)(mi, call.context()); });
}

} // namespace

Dispatcher::Dispatcher(const Options& options) : schema_(options.schemaDirectory), style_(options.style) {
    // A provider that is registered later builds on the earlier ones and reports to them, so it goes first.
    for (const auto& [provider, library] : schema_.registrations()) {
        providers_.emplace_front(*this, provider, options.libraryDirectory / ("lib" + library + ".so"));
    }
}

const Provider* Dispatcher::findProvider(const std::string& name) const {
    const auto found = std::find_if(providers_.begin(), providers_.end(),
                                    [&](const Provider& provider) { return provider.name() == name; });
    return found == providers_.end() ? nullptr : &*found;
}

Provider& Dispatcher::providerOf(const Class& served) {
    const auto found = std::find_if(providers_.begin(), providers_.end(), [&](const Provider& provider) {
        return provider.name() == served.provider;
    });
    if (found == providers_.end()) {
        throw Failure(CMPI_RC_ERR_NOT_SUPPORTED, "no provider serves " + served.name);
    }
    return *found;
}

bool Dispatcher::isSubscribed(const std::string& name) {
    return std::any_of(providers_.begin(), providers_.end(),
                       [&](Provider& provider) { return provider.broker().subscriptions().holds(name); });
}

std::size_t Dispatcher::filterOf(const std::string& name) {
    for (Provider& provider : providers_) {
        const Subscriptions::Table table = provider.broker().subscriptions().table();
        if (const auto found = table.find(name); found != table.end()) {
            return found->second.filter;
        }
    }
    throw unknownSubscription(name);
}

Results Dispatcher::subscribe(const std::string& name, const std::optional<std::string>& sharedWith,
                              bool on) {
    const std::scoped_lock lock(subscriptionMutex_);
    if (isSubscribed(name)) {
        if (name.empty()) {
            return {};
        }
        throw Failure(CMPI_RC_ERR_ALREADY_EXISTS, "the subscription " + name + " exists already");
    }
    const std::size_t filter = sharedWith ? filterOf(*sharedWith) : ++filtersMade_;
    Attempts attempts;
    for (Provider& provider : providers_) {
        attempts.attempt([&] { subscribe(provider, name, filter, on); });
    }
    attempts.finish();
    return {};
}

Results Dispatcher::unsubscribe(const std::string& name) {
    return forEachHolder(name, [&](Provider& provider) { unsubscribe(provider, name); });
}

Results Dispatcher::switchSubscription(const std::string& name, bool on) {
    return forEachHolder(name, [&](Provider& provider) { switchSubscription(provider, name, on); });
}

Results Dispatcher::forEachHolder(const std::string& name, const std::function<void(Provider&)>& change) {
    const std::scoped_lock lock(subscriptionMutex_);
    if (!isSubscribed(name)) {
        throw unknownSubscription(name);
    }
    Attempts attempts;
    for (Provider& provider : providers_) {
        if (provider.broker().subscriptions().holds(name)) {
            attempts.attempt([&] { change(provider); });
        }
    }
    attempts.finish();
    return {};
}

template <class Slot, class... Last>
void Dispatcher::askAboutFilter(const Class& served, Slot CMPIIndicationMIFT::*slot, Last... last) {
    Provider& provider = providerOf(served);
    CMPIIndicationMI* mi = provider.indicationMI(served);
    enter(provider.broker(), served.path(), Due::nothing, [&](Call& call, const CMPIObjectPath* path) {
        return (mi->ft->*slot)(mi, call.context(), &everyIndication, noClassName, path, last...);
    });
}

void Dispatcher::activate(Provider& provider) {
    for (const Class* served : indicationClasses(schema_, provider)) {
        if (style_ == Style::sfcb) {
            askAboutFilter(*served, &CMPIIndicationMIFT::authorizeFilter, noOwner);
            askAboutFilter(*served, &CMPIIndicationMIFT::mustPoll);
        }
        askAboutFilter(*served, &CMPIIndicationMIFT::activateFilter, firstOrLast);
    }
}

void Dispatcher::deActivate(Provider& provider) {
    const std::vector<const Class*> classes = indicationClasses(schema_, provider);
    // sfcb deactivates a filter once for all the registrations that it activated.
    const std::size_t count = style_ == Style::sfcb ? 1 : classes.size();
    for (const Class* served : std::span(classes).first(count)) {
        askAboutFilter(*served, &CMPIIndicationMIFT::deActivateFilter, firstOrLast);
    }
}

void Dispatcher::switchIndications(Provider& provider, bool on) {
    const std::vector<const Class*> classes = indicationClasses(schema_, provider);
    // sfcb switches each registration, OpenPegasus the provider.
    const std::size_t count = style_ == Style::sfcb ? classes.size() : 1;
    for (const Class* served : std::span(classes).first(count)) {
        if (provider.broker().subscriptions().switchIndications(served->name, on)) {
            switchIndicationsOf(provider, *served, on, contextOfOwnCall(served->nameSpace));
        }
    }
}

void Dispatcher::subscribe(Provider& provider, const std::string& name, std::size_t filter, bool on) {
    if (indicationClasses(schema_, provider).empty()) {
        return;
    }
    // sfcb activates the filter of a subscription that is off, but does not enable it; OpenPegasus keeps
    // one from the provider's sight, as it does one switched off.
    if (on || style_ == Style::sfcb) {
        activate(provider);
    }
    provider.broker().subscriptions().put(name, {filter, on});
    // sfcb enables each of its registrations that is off, whatever the other subscriptions are; OpenPegasus
    // the provider, with the first subscription that is on.
    if (on) {
        switchIndications(provider, true);
    }
}

void Dispatcher::unsubscribe(Provider& provider, const std::string& name) {
    Subscriptions& subscriptions = provider.broker().subscriptions();
    const Subscriptions::Subscription gone = subscriptions.table().at(name);
    subscriptions.erase(name);
    const Subscriptions::Table left = subscriptions.table();
    if (style_ == Style::pegasus) {
        // A subscription that is off was removed from the provider's sight already.
        if (gone.on) {
            deActivate(provider);
            if (noneOn(left)) {
                switchIndications(provider, false);
            }
        }
        return;
    }
    // sfcb deactivates a filter with its last subscription. The first of its registrations drops the filter,
    // and when that was the last, it first disables itself, whether it was on or not; the others are left
    // as they are.
    const auto sharesTheFilter = [&](const auto& entry) { return entry.second.filter == gone.filter; };
    if (std::any_of(left.begin(), left.end(), sharesTheFilter)) {
        return;
    }
    if (left.empty()) {
        const Class& first = *indicationClasses(schema_, provider).front();
        subscriptions.switchIndications(first.name, false);
        switchIndicationsOf(provider, first, false, contextOfOwnCall(first.nameSpace));
    }
    deActivate(provider);
}

void Dispatcher::switchSubscription(Provider& provider, const std::string& name, bool on) {
    Subscriptions& subscriptions = provider.broker().subscriptions();
    Subscriptions::Table others = subscriptions.table();
    Subscriptions::Subscription changed = others.at(name);
    others.erase(name);
    if (changed.on == on) {
        return;
    }
    changed.on = on;
    subscriptions.put(name, changed);
    if (style_ == Style::sfcb) {
        // No filter call, and every subscriber of the provider loses its indications meanwhile.
        switchIndications(provider, on);
        return;
    }
    // OpenPegasus removes the subscription, or makes it anew.
    if (on) {
        activate(provider);
    } else {
        deActivate(provider);
    }
    if (noneOn(others)) {
        switchIndications(provider, on);
    }
}

Properties Dispatcher::contextOfOwnCall(const std::string& nameSpace) const {
    return style_ == Style::pegasus ? Properties{} : requestContext(nameSpace);
}

Results Dispatcher::autoStartInstancesOf(const Provider& provider) {
    Results results;
    for (const Class& served : schema_.classes()) {
        if (served.provider == provider.name() && served.properties.contains("WorkerPollInterval")) {
            results.append(instances(served.path(), std::nullopt));
        }
    }
    return results;
}

Results Dispatcher::autoStartInstances() {
    Results results;
    for (const Provider& provider : providers_) {
        results.append(autoStartInstancesOf(provider));
    }
    return results;
}

Results Dispatcher::performWork(const Instance& autoStart) {
    Path path = autoStart.path;
    path.nameSpace = autoStart.at("WorkerMethodNameSpace").string();
    return invoke(path, "PerformWork", {});
}

Results Dispatcher::poll() {
    Results results;
    Attempts attempts;
    for (const Provider& provider : providers_) {
        attempts.attempt([&] {
            for (const Instance& autoStart : autoStartInstancesOf(provider).instances) {
                results.append(performWork(autoStart));
            }
        });
    }
    attempts.finish();
    return results;
}

Results Dispatcher::cleanUp(const CleanUp& what) {
    const bool bySfcb = style_ == Style::sfcb && what.terminating;
    const std::string nameSpace(defaultNameSpace);
    // sfcb makes the context of a terminating clean-up new and empty.
    const Properties context = bySfcb             ? Properties{}
                               : what.terminating ? contextOfOwnCall(nameSpace)
                                                  : requestContext(nameSpace);
    const auto isChosen = [&](const Provider& provider) {
        return what.provider.empty() || sameName(what.provider, provider.name());
    };
    Attempts attempts;
    if (bySfcb && !what.only) {
        for (const CleanUpStep& step : sfcbShutdownOrder(schema_)) {
            Provider& provider = providerOf(*step.served);
            if (!isChosen(provider) || !provider.isMade(step.interface)) {
                continue;
            }
            if (step.interface == Interface::indication) {
                attempts.attempt([&] { switchIndicationsOf(provider, *step.served, false, context); });
            }
            attempts.attempt([&] { provider.cleanUp(step.interface, true, context); });
        }
    }
    // Whatever is left, such as an interface made for a class that is not registered for it.
    for (Provider& provider : providers_) {
        for (const Interface interface :
             {Interface::instance, Interface::association, Interface::method, Interface::indication}) {
            if (isChosen(provider) && what.only.value_or(interface) == interface) {
                attempts.attempt([&] { provider.cleanUp(interface, what.terminating, context); });
            }
        }
    }
    attempts.finish();
    return {};
}

} // namespace ZOT::Host
