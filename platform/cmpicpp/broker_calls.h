// How the wrapper calls through the broker's tables. Not for the layers above.
#pragma once

#include "cmpi/cmpi.h"
#include "cmpicpp/broker.h"
#include "cmpicpp/status.h"

#include <string>

namespace CmpiCpp {

inline const CMPIBroker* raw(CmpiBroker broker) {
    return static_cast<const CMPIBroker*>(broker.handle);
}

inline const CMPIContext* raw(CmpiContext context) {
    return static_cast<const CMPIContext*>(context.handle);
}

/// The status of a call to the broker, as opposed to one that the provider chose.
class BrokerFailure : public CmpiStatus {
public:
    using CmpiStatus::CmpiStatus;
};

/// Throws the status unless it is OK. `slot` names the call in the message.
void check(const CMPIStatus& status, const char* slot);

/// Calls a slot whose last parameter receives the outcome, and throws that unless it is OK.
template <class Function, class... Arguments>
auto call(const char* slot, Function function, Arguments... arguments) {
    CMPIStatus status{CMPI_RC_OK, nullptr};
    const auto result = function(arguments..., &status);
    check(status, slot);
    return result;
}

/// The same, for a slot that must give an object.
template <class Function, class... Arguments>
auto* callForObject(const char* slot, Function function, Arguments... arguments) {
    auto* object = call(slot, function, arguments...);
    if (object == nullptr) {
        throw BrokerFailure(CmpiRC::failed, std::string(slot) + " gave nothing");
    }
    return object;
}

} // namespace CmpiCpp
