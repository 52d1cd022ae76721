// What the `compare` operations answer.
#pragma once

#include <cstdint>

namespace ZOT {

/// One bit for each property that differs; 0 when nothing does.
using ChangeMask = std::uint32_t;

/// `other` stands for all the properties without a bit of their own.
namespace ControllerChange {
inline constexpr ChangeMask other = 0x1;
inline constexpr ChangeMask operationalStatus = 0x20;
inline constexpr ChangeMask fwVersion = 0x40;
inline constexpr ChangeMask manufacturer = 0x80;
inline constexpr ChangeMask model = 0x100;
inline constexpr ChangeMask qpxSupportedType = 0x200;
inline constexpr ChangeMask batteryStatus = 0x400;
inline constexpr ChangeMask cacheBoardPresent = 0x800;
inline constexpr ChangeMask cacheHasBattery = 0x1000;
inline constexpr ChangeMask cacheState = 0x2000;
inline constexpr ChangeMask cacheParityReadErrors = 0x4000;
inline constexpr ChangeMask cacheParityWriteErrors = 0x8000;
inline constexpr ChangeMask rebuildPriority = 0x100000;
inline constexpr ChangeMask expandPriority = 0x200000;
inline constexpr ChangeMask numberOfSASPorts = 0x400000;
inline constexpr ChangeMask cacheStatus = 0x800000;
inline constexpr ChangeMask numberOfSCSIBuses = 0x1000000;
inline constexpr ChangeMask encryptionSelfTestStatus = 0x2000000;
inline constexpr ChangeMask encryptionCSPNvramStatus = 0x4000000;
} // namespace ControllerChange

/// For enclosures, physical and logical disks alike. `noCounterpart` comes alone.
namespace ElementChange {
inline constexpr ChangeMask noCounterpart = 0x1;
inline constexpr ChangeMask other = 0x80000000;
} // namespace ElementChange

/// `enclosureBoxNumber` is never set here, where that number is what makes two enclosures counterparts.
namespace EnclosureChange {
inline constexpr ChangeMask fanStatus = 0x4;
inline constexpr ChangeMask powerSupplyStatus = 0x8;
inline constexpr ChangeMask tempSensorStatus = 0x10;
inline constexpr ChangeMask boxNumber = 0x20;
inline constexpr ChangeMask enclosureBoxNumber = 0x80;
inline constexpr ChangeMask paths = 0x100;
} // namespace EnclosureChange

namespace PhysicalDiskChange {
inline constexpr ChangeMask box = 0x2;
inline constexpr ChangeMask bay = 0x4;
inline constexpr ChangeMask status = 0x10;
inline constexpr ChangeMask configuration = 0x20;
inline constexpr ChangeMask hasMNPData = 0x40;
inline constexpr ChangeMask remainingBlocks = 0x80;
inline constexpr ChangeMask activeSpare = 0x100;
inline constexpr ChangeMask paths = 0x200;
inline constexpr ChangeMask ssdWearStatus = 0x400;
} // namespace PhysicalDiskChange

namespace LogicalDiskChange {
inline constexpr ChangeMask totalBlocks = 0x2;
inline constexpr ChangeMask driveLabel = 0x4;
inline constexpr ChangeMask tolerance = 0x8;
inline constexpr ChangeMask status = 0x10;
} // namespace LogicalDiskChange

/// How an element differs from the one with its identity in an earlier list.
template <class Element>
struct Comparison {
    ChangeMask mask = ElementChange::noCounterpart;
    /// Points into the earlier list; null for a new element.
    const Element* counterpart = nullptr;

    /// Whether there is a counterpart and it differs.
    bool changed() const { return counterpart != nullptr && mask != 0; }
};

} // namespace ZOT
