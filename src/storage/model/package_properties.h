// What the physical packages publish alike: boards, enclosures, cages and disks.
#pragma once

#include "common/cim.h"
#include "common/properties.h"

#include <cstdint>
#include <string_view>

namespace ZOT {

enum class RemovalConditions : std::uint16_t { notApplicable = 2, whenOff = 3, whenOnOrOff = 4 };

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
