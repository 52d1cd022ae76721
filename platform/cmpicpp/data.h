#pragma once

#include "cmpicpp/date_time.h"
#include "cmpicpp/object_path.h"
#include "cmpicpp/status.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace CmpiCpp {

/// A CIM array. An element without a value is left unset.
template <class Element>
using CmpiArray = std::vector<std::optional<Element>>;

using Uint16Array = CmpiArray<std::uint16_t>;
using StringArray = CmpiArray<std::string>;

template <class T, class Variant>
inline constexpr bool isAlternative = false;

template <class T, class... Types>
inline constexpr bool isAlternative<T, std::variant<Types...>> = (std::is_same_v<T, Types> || ...);

/// One CIM value. Its CIM type is exactly that of the C++ value it is made from, and object managers refuse
/// a property of another type than the MOF's: a plain `5` is a sint32, `std::uint16_t{5}` a uint16, and an
/// enumerator has its enumeration's underlying type.
class CmpiData {
public:
    /// What a broker handed us in a type that the providers have no use for.
    struct Other {};

    using Value =
        std::variant<Other, bool, std::uint8_t, std::uint16_t, std::uint32_t, std::uint64_t, std::int32_t,
                     float, std::string, CmpiDateTime, CmpiObjectPath, Uint16Array, StringArray>;

    // NOLINTBEGIN(google-explicit-constructor): a property is added as its value.
    template <class T>
    CmpiData(T value) requires(isAlternative<T, Value>) : value_(std::in_place_type<T>, std::move(value)) {}

    template <class Enumeration>
    CmpiData(Enumeration value) requires(std::is_enum_v<Enumeration>)
        : CmpiData(static_cast<std::underlying_type_t<Enumeration>>(value)) {}

    CmpiData(const char* text) : CmpiData(std::string(text)) {}
    CmpiData(std::string_view text) : CmpiData(std::string(text)) {}
    // NOLINTEND(google-explicit-constructor)

    const Value& value() const { return value_; }

    template <class T>
    bool is() const {
        return std::holds_alternative<T>(value_);
    }

    /// Converts nothing: throws "type mismatch" for a value of another type.
    template <class T>
    const T& as() const {
        if (!is<T>()) {
            throw CmpiStatus(CmpiRC::typeMismatch, "the value has another type");
        }
        return std::get<T>(value_);
    }

    /// A string's text or a date-time's 25 characters; throws "type mismatch" for anything else.
    std::string str() const { return is<CmpiDateTime>() ? as<CmpiDateTime>().str() : as<std::string>(); }

private:
    Value value_;
};

} // namespace CmpiCpp
