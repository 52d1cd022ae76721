// What every function in the broker's tables and its objects' tables has in common.
#pragma once

#include "cmpi/cmpi.h"
#include "host/values.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ZOT::Host {

/// Asks the hook about the call. What that throws is passed on.
CMPIrc askHook(const char* name);

/// The status for the provider; a Violation is also noted against it.
CMPIStatus refuse(const char* name, const Failure& failure);

/// A slot that gives a status: that of the hook, or of the Failure that `body` throws.
template <class Body>
CMPIStatus slot(const char* name, const Body& body) {
    if (const CMPIrc injected = askHook(name); injected != CMPI_RC_OK) {
        return {injected, nullptr};
    }
    try {
        body();
        return {CMPI_RC_OK, nullptr};
    } catch (const Failure& failure) {
        return refuse(name, failure);
    }
}

/// A slot that gives what `body` does, or null when it fails, and its status through `rc`.
template <class Body>
auto slot(const char* name, CMPIStatus* rc, const Body& body) {
    decltype(body()) outcome{};
    if constexpr (std::is_same_v<decltype(outcome), CMPIData>) {
        outcome.state = CMPI_nullValue | CMPI_notFound;
    }
    const CMPIStatus status = slot(name, [&] { outcome = body(); });
    if (rc) {
        *rc = status;
    }
    return outcome;
}

// From a provider's arguments to plain values. These throw a Violation for what would hurt a real broker.

std::string_view textFrom(const char* text);
std::vector<std::string> namesFrom(const char** list);
Value valueFrom(const CMPIValue* value, CMPIType type);

/// A value for a provider. The objects in it die with the present call.
CMPIData dataFrom(const Value& value);

} // namespace ZOT::Host
