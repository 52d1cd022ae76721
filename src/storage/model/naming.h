// How controllers and their elements are named. An alert points at an element by the same functions that
// give the element its own path, so the two cannot differ.
#pragma once

#include "common/cim.h"
#include "mra/controller_data.h"
#include "mra/enclosure.h"
#include "mra/logical_disk.h"
#include "mra/physical_disk.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ZOT {

inline constexpr std::string_view arraySystemClassName = "ZOT_TAArraySystem";
inline constexpr std::string_view arrayControllerClassName = "ZOT_TAArrayController";
inline constexpr std::string_view storageVolumeClassName = "ZOT_TAStorageVolume";
inline constexpr std::string_view diskDriveClassName = "ZOT_TADiskDrive";
inline constexpr std::string_view storageEnclosureClassName = "ZOT_TAStorageEnclosure";
inline constexpr std::string_view storageEnclosureProcessorClassName = "ZOT_TAStorageEnclosureProcessor";

std::string stripWhiteSpace(std::string_view text);

/// The null location where the controller delivers none.
physloc_t controllerLocation(const TroveArrayControllerData& data);

/// Such as "PCISLOT-3" or "EMBEDDED-1".
std::string locationBasedControllerId(const TroveArrayControllerData& data, int controllerIndex);

/// The serial number as delivered; without one, `locationBasedControllerId`.
std::string controllerName(const TroveArrayControllerData& data, int controllerIndex);

/// Both such as "Trove Array in Slot 3". Only the display name says "External".
std::string controllerDisplayName(const TroveArrayControllerData& data);
std::string controllerElementName(const TroveArrayControllerData& data);

/// What a disk's keys are made of. Its objects keep this from their construction on.
struct DiskLabel {
    explicit DiskLabel(const TroveArrayPhysicalDisk& disk);

    /// Model and serial number, without white space. A serial number of blanks still counts as one.
    std::string modelAndSerial() const;

    /// "box:bay", and "index-box:bay": for a disk without a serial number.
    std::string place() const;
    std::string place(int controllerIndex) const;

    /// The drive's DeviceID.
    std::string deviceId(int controllerIndex) const;

    /// The same, but never with the controller index: for the extent and the statistics.
    std::string localId() const;

    std::string serialNumber;
    std::string model;
    int enclosureBoxNumber;
    int bay;
};

/// "index-box".
std::string enclosureId(int controllerIndex, std::uint32_t enclosureBoxNumber);

/// The path of a volume, a drive or an extent.
CmpiObjectPath storageDevicePath(std::string_view className, const TroveArrayControllerData& data,
                                 int controllerIndex, std::string_view deviceId);

CmpiObjectPath arrayControllerPath(const TroveArrayControllerData& data, int controllerIndex);
CmpiObjectPath storageVolumePath(const TroveArrayControllerData& data, int controllerIndex,
                                 const TroveArrayLogicalDisk& disk);
CmpiObjectPath diskDrivePath(const TroveArrayControllerData& data, int controllerIndex,
                             const TroveArrayPhysicalDisk& disk);
CmpiObjectPath storageEnclosurePath(int controllerIndex, std::uint32_t enclosureBoxNumber);
CmpiObjectPath enclosureProcessorPath(int controllerIndex, std::uint32_t enclosureBoxNumber);

} // namespace ZOT
