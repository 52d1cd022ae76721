// Groups of properties that many classes publish alike.
#pragma once

#include "common/cim.h"
#include "common/operational_status.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace ZOT {

/// One row of a class's status table.
struct Status {
    operationalStatus code;
    HealthState health;
    std::string_view description;
};

constexpr Status okStatus(std::string_view description) {
    return {operationalStatus::ok, HealthState::ok, description};
}

constexpr Status degradedStatus(std::string_view description) {
    return {operationalStatus::degraded, HealthState::degraded, description};
}

constexpr Status majorFailureStatus(std::string_view description) {
    return {operationalStatus::error, HealthState::majorFailure, description};
}

constexpr Status criticalFailureStatus(std::string_view description) {
    return {operationalStatus::error, HealthState::criticalFailure, description};
}

constexpr Status unknownStatus(std::string_view description) {
    return {operationalStatus::unknown, HealthState::unknown, description};
}

/// The second elements of OperationalStatus and StatusDescriptions: the hardware's own code and its text.
struct ExtendedStatus {
    std::optional<std::uint16_t> code;
    std::optional<std::string> description;
};

/// Where HealthState stands, next to OperationalStatus and StatusDescriptions.
enum class Health { first, between, last };

void addStatus(CmpiInstance& instance, const Status& status, Health place = Health::first);
void addStatus(CmpiInstance& instance, const Status& status, const std::optional<ExtendedStatus>& extended,
               Health place = Health::first);

enum class EnabledState : std::uint16_t { enabled = 2, notApplicable = 5 };
enum class RequestedState : std::uint16_t { unknown = 0, notApplicable = 12 };
enum class RemovalConditions : std::uint16_t { notApplicable = 2, whenOff = 3, whenOnOrOff = 4 };

namespace Dedicated {
inline constexpr std::uint16_t notDedicated = 0;
inline constexpr std::uint16_t other = 2;
inline constexpr std::uint16_t storage = 3;
inline constexpr std::uint16_t blockServer = 15;
} // namespace Dedicated

/// EnabledDefault, EnabledState and RequestedState of an element that cannot be switched on or off.
void addEnabledState(CmpiInstance& instance);

enum class VersionNumbers { majorAndMinor, withRevision };

/// Those numbers that can be read from the version; none if it is not a valid one.
void addVersionNumbers(CmpiInstance& instance, std::string_view version,
                       VersionNumbers numbers = VersionNumbers::majorAndMinor);

/// The same value under several names, in their order.
void addToEach(CmpiInstance& instance, std::initializer_list<const char*> names, const CmpiData& value);

/// Adds the property only if its getter delivered a value.
template <class T>
void addIfDelivered(CmpiInstance& instance, const char* name, std::optional<T> value) {
    if (value) {
        instance.addProperty(name, std::move(*value));
    }
}

void addUnlessEmpty(CmpiInstance& instance, const char* name, const std::string& text);

/// The hardware's codes are ints; CIM carries their low 16 bits.
constexpr std::uint16_t toUint16(std::int64_t code) {
    return static_cast<std::uint16_t>(code);
}

template <class T>
constexpr std::optional<std::uint16_t> toUint16(std::optional<T> code) {
    return code ? std::optional(toUint16(*code)) : std::nullopt;
}

} // namespace ZOT
