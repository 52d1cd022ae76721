// Properties that disks and enclosures publish alike.
#pragma once

#include "common/cim.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ZOT {

enum class RemovalConditions : std::uint16_t { notApplicable = 2, whenOff = 3, whenOnOrOff = 4 };

/// What a location's ElementLocationTag names.
enum class LocationTag : std::uint16_t { enclosure = 19, bay = 20, driveCage = 22 };

/// "N/A" for an empty text.
std::string_view orNotAvailable(std::string_view text);

/// PartNumber and Version, which the hardware never tells, and Description.
void addPackageDescription(CmpiInstance& instance, std::string_view description);

/// The identity info of a device's firmware. Without a model there is none.
void addDeviceIdentityInfo(CmpiInstance& instance, const std::string& model);

} // namespace ZOT
