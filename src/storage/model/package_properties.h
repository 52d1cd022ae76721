// What the physical packages publish alike: boards, enclosures, cages and disks.
#pragma once

#include "common/cim.h"
#include "common/properties.h"

#include <string_view>

namespace ZOT {

inline constexpr std::string_view notAvailable = "N/A";

constexpr std::string_view orNotAvailable(std::string_view text) {
    return text.empty() ? notAvailable : text;
}

/// PartNumber and Version, which the hardware never tells, and Description.
inline void addPackageDescription(CmpiInstance& instance, std::string_view description) {
    addToEach(instance, {"PartNumber", "Version"}, notAvailable);
    instance.addProperty("Description", description);
}

} // namespace ZOT
