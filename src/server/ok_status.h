#pragma once

#include "common/cim.h"
#include "common/operational_status.h"

#include <string>

namespace ZOT {

/// OperationalStatus and StatusDescriptions of a part whose health nothing watches.
inline void addOkOperationalStatus(CmpiInstance& instance, const std::string& description) {
    instance.addProperty("OperationalStatus", Uint16Array{opstatusToUint16(operationalStatus::ok)});
    instance.addProperty("StatusDescriptions", StringArray{description});
}

} // namespace ZOT
