// What requests take and give, as plain values that own their data.
#pragma once

#include "cmpi/cmpi.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ZOT::Host {

struct Path;

/// "uint16", "string[]", "datetime", "ref".
std::string typeName(CMPIType type);

/// The type that `typeName` gives this name.
std::optional<CMPIType> typeNamed(std::string_view name);

constexpr bool isArray(CMPIType type) {
    return (type & CMPI_ARRAY) != 0;
}

constexpr CMPIType elementOf(CMPIType type) {
    return static_cast<CMPIType>(type & ~CMPI_ARRAY);
}

/// A typed value, perhaps null. A date-time is held as its 25 characters.
struct Value {
    using Reference = std::shared_ptr<const Path>;
    using Elements = std::vector<Value>;

    CMPIType type = CMPI_null;
    std::variant<std::monostate, bool, std::uint64_t, std::int64_t, double, std::string, Reference, Elements>
        content{};

    static Value referenceTo(Path path);

    bool isNull() const { return std::holds_alternative<std::monostate>(content); }

    // These throw std::bad_variant_access when the value is of another kind.
    std::uint64_t number() const { return std::get<std::uint64_t>(content); }
    const std::string& string() const { return std::get<std::string>(content); }
    const Path& path() const { return *std::get<Reference>(content); }
    const Elements& elements() const { return std::get<Elements>(content); }

    /// `5`, `true`, `"x"`, `{6, null}`; a date-time and a path stand without quotes.
    std::string text() const;

    Value withoutHost() const;
};

/// A property, a key or an argument.
struct Property {
    std::string name;
    Value value;
};

using Properties = std::vector<Property>;

/// The value with this name, or null.
const Value* find(const Properties& properties, std::string_view name);

/// Replaces the value with this name, or appends it.
void set(Properties& properties, std::string_view name, Value value);

inline constexpr std::string_view defaultNameSpace = "root/kvx";

struct Path {
    std::string host{};
    std::string nameSpace{defaultNameSpace};
    std::string className{};
    Properties keys{};

    /// Reads what `text` writes; host and namespace are optional. Only the schema can tell a reference from
    /// a string, so every quoted key comes back as a string. Throws a Failure with status 4.
    static Path parse(std::string_view text);

    /// `//host/root/kvx:Class.Key="text",Other=5`.
    std::string text() const;

    /// The same path with no host, in its reference keys either.
    Path withoutHost() const;
};

/// Whether the two are the same key. Neither the host nor the order of a reference's keys matters.
bool sameKey(const Value& left, const Value& right);

/// Whether the two name the same instance.
bool samePath(const Path& left, const Path& right);

struct Instance {
    Path path;
    Properties properties{}; ///< In the order set.

    /// The property's value; throws a Failure with status 12 when it is absent.
    const Value& at(std::string_view name) const;
};

/// What a request gave. It fills one of the lists at most.
struct Results {
    std::vector<std::string> classes{};
    std::vector<Path> paths{};
    std::vector<Instance> instances{};
    std::vector<Value> values{}; ///< What methods returned.

    void append(Results more);
};

struct Reply : Results {
    CMPIrc status = CMPI_RC_OK;
    std::string message{};
    std::vector<Instance> indications{}; ///< Delivered on the request's thread while it ran.

    bool ok() const { return status == CMPI_RC_OK; }
};

/// Ends a request with a status.
class Failure : public std::runtime_error {
public:
    Failure(CMPIrc status, const std::string& message) : std::runtime_error(message), status_(status) {}

    CMPIrc status() const { return status_; }
    Reply reply() const { return {{}, status_, what()}; }

private:
    CMPIrc status_;
};

} // namespace ZOT::Host
