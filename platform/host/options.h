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

/// Whom the host imitates where the two object managers differ and it cannot be as hard as both.
enum class Style {
    /// Asks each provider once for associations, leaves property lists to it, answers 6 for an absent
    /// argument.
    sfcb,
    /// Asks once for each association class, applies property lists itself, answers 12 for an absent
    /// argument.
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
/// makes it fail with that code; an exception flies through the provider's frames.
using Hook = std::function<CMPIrc(std::string_view slot)>;

/// Plays a provider's enumerateInstances without a library.
using BareProvider = std::function<CMPIStatus(const CMPIBroker*, const CMPIContext*, const CMPIResult*,
                                              const CMPIObjectPath*)>;

} // namespace ZOT::Host
