// What a request fails with when its disk or enclosure is not in the controller's last list. The texts differ
// in small ways, and clients match on them.
#pragma once

namespace ZOT::Vanished {

inline constexpr const char* disk =
    "getInstance, findPhysicalDiskInVector could not find drive based on serial # or location";
inline constexpr const char* driveOrStatistics =
    "getInstance,findPhysicalDiskInVector could not find drive based on serial # or location";
inline constexpr const char* driveToIdentify =
    "invokeMethod,findPhysicalDiskInVector could not find drive based on serial # or location";
inline constexpr const char* diskFirmware =
    "getInstance, findPhysicalDiskInVector could not find drive based on serial #";
inline constexpr const char* enclosure = "getInstance, findEnclosureInVector could not find enclosure";
inline constexpr const char* enclosureLocation =
    "getInstance, findEnclosureInVector could not find drive based on serial #";

} // namespace ZOT::Vanished
