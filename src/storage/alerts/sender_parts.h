// What the storage senders share. The names of their trap variables are the MIB's, misspellings included:
// receivers match on them.
#pragma once

#include "alerts/sender.h"
#include "alerts/trap.h"
#include "include/constants.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ZOT {

inline constexpr std::string_view usualCreationLogText = "Creating TroveArray Indication DB";
inline constexpr std::string_view usualSendLogText = "Send Trove Array indication: %d";

/// What an event's trap says: how urgent it is, and the MIB's code for the element's status.
struct TrapStatus {
    TrapFlags flags;
    std::int32_t status;
};

/// A column of the MIB's table of controllers.
inline Oid controllerOid(int column, std::int32_t controllerIndex) {
    return enterpriseOid({3, 2, 2, 1, 1, column, controllerIndex});
}

inline Oid controllerLocationOid(std::int32_t controllerIndex) {
    return controllerOid(20, controllerIndex);
}

inline AlertVariable failureDescriptionVariable(std::string_view description) {
    return {"FailureDescription", VariableType::string, std::string(description)};
}

} // namespace ZOT
