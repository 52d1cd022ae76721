// What shapes the host and its requests.
#pragma once

#include "cmpi/cmpi.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZOT::Host {

/// Whom the host imitates where the two object managers differ. In both, newInstance fills in the class's
/// defaults, and under a property list a key is sent as a property only if the list names it.
enum class Style {
    /// Asks each provider once for associations, but answers itself for a source without keys and for an
    /// assocClass, or a resultClass of references, that no provider serves. Leaves a property list to
    /// setPropertyFilter, and hands an empty one over as none. Hands a path over with the keys that the
    /// client gave, answers 6 for an absent argument, and drops the unset elements of an array. Calls
    /// authorizeFilter, mustPoll and activateFilter for each subscription and indication class, also for one
    /// made switched off, but deActivateFilter once with a filter's last subscription. Keeps a switch for
    /// each indication class: enables each that is off with each subscription that is on, and disables the
    /// first alone, on or off, before the last subscription's deActivateFilter. A subscription switched off
    /// or on disables or enables each, if that changes it, with no filter call. Delivers to every
    /// subscription whatever its state. Shuts down registration by registration, turning indications off
    /// directly before their clean-up, and hands each terminating clean-up a new and empty context. Makes a
    /// provider's up-calls one at a time, and they need `CMPIPrincipal`; answers classPathIsA of a class
    /// against its own name without one, and asks it of each registration that an enumeration reaches
    /// through an ancestor, before it asks the provider. Fetches a class at a provider's first instance of
    /// it, and holds every newInstance of the provider while a fetch waits. Names its broker
    /// "RequestHandler".
    sfcb,
    /// Asks once for each association class, and refuses a role that is not a name, and a source or a filter
    /// whose class the namespace does not have. Its setPropertyFilter does nothing: it applies property lists
    /// itself. Hands every path over with every key of its class, reads an absent one as 12 and an absent
    /// argument as 12, marks the instances of an up-call's enumeration as null, and sends an unset element as
    /// 0 or an empty text. Calls activateFilter alone for each subscription that is on and deActivateFilter
    /// for each removal, and turns indications on after the first and off after the last; it switches a
    /// subscription off as it removes one and on as it makes one, and calls nothing for one made off. At
    /// shutdown only cleans up. Its contexts for enableIndications, disableIndications and terminating
    /// clean-ups have none of a request's entries, and its up-calls do without them. Names its broker
    /// "Pegasus".
    pegasus,
};

struct Options {
    std::filesystem::path libraryDirectory;
    std::filesystem::path schemaDirectory;
    Style style = Style::sfcb;
};

/// Nothing stands for all properties.
using PropertyList = std::optional<std::vector<std::string>>;

enum class Traversal { associators, associatorNames, references, referenceNames };

/// An empty text is an absent filter. For references, `resultClass` is the association's class.
struct Filter {
    std::string assocClass{};
    std::string resultClass{};
    std::string role{};
    std::string resultRole{};
};

enum class Interface { instance, association, method, indication };

struct CleanUp {
    bool terminating = true;
    std::string provider{};          ///< Empty for all.
    std::optional<Interface> only{}; ///< Nothing for all.
};

/// Runs on the provider's thread before each of its calls to the broker or to a broker object, with the
/// name of the slot: "newInstance", "setProperty", "release". CMPI_RC_OK lets the call pass; any other code
/// makes it fail with that code; an exception flies through the provider's frames. Under sfcb a newInstance
/// asks it while holding the provider's lock over instances, so a request that the hook makes must not
/// reach the same provider's newInstance.
using Hook = std::function<CMPIrc(std::string_view slot)>;

/// Plays a provider's enumerateInstances without a library.
using BareProvider = std::function<CMPIStatus(const CMPIBroker*, const CMPIContext*, const CMPIResult*,
                                              const CMPIObjectPath*)>;

} // namespace ZOT::Host
