#pragma once

#include "host/options.h"
#include "host/values.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZOT::Host {

class Dispatcher;

/// Stands in for a CIM object manager, and is as strict as the real ones. It loads a provider when a request
/// first needs it. Requests from several threads run in parallel; none throws.
///
/// A process loads each library only once, so it should hold one object manager at a time.
class ObjectManager {
public:
    /// Reads the schema; throws std::runtime_error when that fails.
    explicit ObjectManager(const Options& options);

    /// Cleans up as a terminating object manager does, and closes the libraries.
    ~ObjectManager();

    /// A line of zot-host's input: any command but `watch`.
    Reply run(std::string_view line);

    /// The registered classes, as "namespace:Class".
    Reply classes();

    // These two enumerate the path's class and its subclasses.
    Reply names(const Path& path);
    Reply instances(const Path& path, const PropertyList& properties = {});

    Reply get(const Path& path, const PropertyList& properties = {});
    Reply create(const Instance& instance);
    Reply modify(const Instance& instance);
    Reply remove(const Path& path);
    Reply query(const Path& path, const std::string& query, const std::string& language);
    Reply traverse(Traversal traversal, const Path& source, const Filter& filter = {},
                   const PropertyList& properties = {});
    Reply invoke(const Path& path, const std::string& method, const Properties& arguments = {});

    // These try every provider, storage first, and answer with the first failure. Each name is a
    // subscription to a filter of its own, or to that of the subscription `sharedWith`, made with its state
    // enabled or, unless `on`, disabled. Subscribing one that exists fails with status 11, but for the empty
    // name, which then stays as it is; naming one that does not exist otherwise fails with status 6.
    // Suspending and resuming set a subscription's state to disabled and enabled.
    Reply subscribe(const std::string& name = "", const std::optional<std::string>& sharedWith = std::nullopt,
                    bool on = true);
    Reply unsubscribe(const std::string& name = "");
    Reply suspend(const std::string& name = "");
    Reply resume(const std::string& name = "");
    Reply poll();

    /// The instances that ask for periodic work, and one round of that work.
    Reply autoStartInstances();
    Reply performWork(const Instance& autoStart);

    /// Cleans up the chosen interfaces that have been made, and answers with the first status that is not OK.
    /// Later requests call the factories anew. No request may run during a terminating clean-up.
    Reply cleanUp(const CleanUp& what = {});

    /// Has the function enumerate instances for the path, under the same rules as a provider. Somebody
    /// subscribes to its indications.
    Reply serve(const Path& path, const BareProvider& provider);

    /// The classes that the provider's process has fetched, in the order fetched: under sfcb its first
    /// instance of each class does. Empty for a provider that the host does not have.
    std::vector<std::string> fetchedClasses(const std::string& provider) const;

    /// Not while a request runs. An empty hook lets every call pass.
    void setHook(Hook hook);

    /// How many broker objects the process holds. Between requests these are unreleased clones.
    static std::size_t liveObjects();

    /// How many of those are copies of contexts that providers keep for a later thread.
    static std::size_t keptContexts();

    /// The most that it has held since this was last asked.
    static std::size_t takePeakObjects();

private:
    std::unique_ptr<Dispatcher> dispatcher_;
};

} // namespace ZOT::Host
