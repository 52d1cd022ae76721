// Properties that disks and enclosures publish alike.
#pragma once

#include "common/cim.h"
#include "common/software_properties.h"

#include <cstdint>
#include <string>

namespace ZOT {

/// What a location's ElementLocationTag names.
enum class LocationTag : std::uint16_t { enclosure = 19, bay = 20, driveCage = 22 };

/// The identity info of a device's firmware. Without a model there is none.
inline void addDeviceIdentityInfo(CmpiInstance& instance, const std::string& model) {
    if (!model.empty()) {
        addIdentityInfo(instance, model, "Storage Device");
    }
}

} // namespace ZOT
