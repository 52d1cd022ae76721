#pragma once

#include <cstdint>
#include <string_view>

namespace ZOT {

/// The values of CIM's OperationalStatus that this system gives a meaning to. Others pass through.
enum class operationalStatus : std::uint16_t {
    unknown = 0,
    ok = 2,
    degraded = 3,
    predictiveFailure = 5,
    error = 6,
    nonRecoverableError = 7,
    stopped = 10,
    dormant = 15,
};

enum class HealthState : std::uint16_t {
    unknown = 0,
    ok = 5,
    degraded = 10,
    majorFailure = 20,
    criticalFailure = 25,
    nonRecoverableError = 30,
};

constexpr operationalStatus opstatusFromUint16(std::uint16_t code) {
    return static_cast<operationalStatus>(code);
}

constexpr std::uint16_t opstatusToUint16(operationalStatus status) {
    return static_cast<std::uint16_t>(status);
}

/// The worse of the two; `worst` when they are equally bad.
operationalStatus updateWorst(operationalStatus worst, operationalStatus candidate);

/// The name that CIM gives the value.
std::string_view opstatusToString(operationalStatus status);

} // namespace ZOT
