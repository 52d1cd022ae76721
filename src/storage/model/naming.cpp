#include "storage/model/naming.h"

#include "common/zot_util.h"

namespace ZOT {
namespace {

std::string_view identifierPrefix(const std::optional<physloc_t>& location) {
    if (!location) {
        return "UNKNOWN-";
    }
    if (location->type() == LocationType::pciSlot) {
        return "PCISLOT-";
    }
    return *location == BMC_physloc_NULL ? "EXTERNAL-" : "EMBEDDED-";
}

std::string nameByLocation(const TroveArrayControllerData& data, const char* externalPrefix) {
    const std::optional<physloc_t> location = data.getPhysloc();
    const char* prefix = "Trove Array ";
    if (!location) {
        prefix = "Trove Array Unknown ";
    } else if (location->type() == LocationType::pciSlot) {
        prefix = "Trove Array in ";
    } else if (location->type() == LocationType::external) {
        prefix = externalPrefix;
    }
    return prefix + ZOTPhysloc::physlocToHWLocation(controllerLocation(data));
}

CmpiObjectPath pathByClassAnd(std::string_view className, const char* key, std::string_view text) {
    CmpiObjectPath path = ZOTUtil::makeCmpiObjectPath(providerNamespace, className);
    path.addKey("CreationClassName", className);
    path.addKey(key, text);
    return path;
}

} // namespace

std::string stripWhiteSpace(std::string_view text) {
    std::string stripped(text);
    std::erase_if(stripped, [](char character) {
        return character == ' ' || (character >= '\t' && character <= '\r');
    });
    return stripped;
}

physloc_t controllerLocation(const TroveArrayControllerData& data) {
    return data.getPhysloc().value_or(BMC_physloc_NULL);
}

std::string locationBasedControllerId(const TroveArrayControllerData& data, int controllerIndex) {
    std::string uniqueId = ZOTPhysloc::physlocToUniqueID("bogus", controllerLocation(data), controllerIndex);
    // Up to the last colon; a text without one stays whole, since npos + 1 is 0.
    return uniqueId.replace(0, uniqueId.rfind(':') + 1, identifierPrefix(data.getPhysloc()));
}

std::string controllerName(const TroveArrayControllerData& data, int controllerIndex) {
    const std::optional<std::string>& serialNumber = data.getControllerSerialNumber();
    return serialNumber && !serialNumber->empty() ? *serialNumber
                                                  : locationBasedControllerId(data, controllerIndex);
}

std::string controllerDisplayName(const TroveArrayControllerData& data) {
    return nameByLocation(data, "Trove Array External ");
}

std::string controllerElementName(const TroveArrayControllerData& data) {
    return nameByLocation(data, "Trove Array ");
}

DiskLabel::DiskLabel(const TroveArrayPhysicalDisk& disk)
    : serialNumber(disk.getSerialNumber()), model(disk.getModel()),
      enclosureBoxNumber(disk.getEnclosureBoxNumber()), bay(disk.getBay()) {}

std::string DiskLabel::modelAndSerial() const {
    return stripWhiteSpace(model + '-' + serialNumber);
}

std::string DiskLabel::place() const {
    return std::to_string(enclosureBoxNumber) + ':' + std::to_string(bay);
}

std::string DiskLabel::place(int controllerIndex) const {
    return std::to_string(controllerIndex) + '-' + place();
}

std::string DiskLabel::deviceId(int controllerIndex) const {
    return serialNumber.empty() ? place(controllerIndex) : modelAndSerial();
}

std::string DiskLabel::localId() const {
    return serialNumber.empty() ? place() : modelAndSerial();
}

std::string enclosureId(int controllerIndex, std::uint32_t enclosureBoxNumber) {
    return std::to_string(controllerIndex) + '-' + std::to_string(enclosureBoxNumber);
}

CmpiObjectPath storageDevicePath(std::string_view className, const TroveArrayControllerData& data,
                                 int controllerIndex, std::string_view deviceId) {
    CmpiObjectPath path = ZOTUtil::makeCmpiObjectPath(providerNamespace, className);
    path.addKey("SystemCreationClassName", arraySystemClassName);
    path.addKey("CreationClassName", className);
    path.addKey("SystemName", controllerName(data, controllerIndex));
    path.addKey("DeviceID", deviceId);
    return path;
}

CmpiObjectPath arrayControllerPath(const TroveArrayControllerData& data, int controllerIndex) {
    return pathByClassAnd(arrayControllerClassName, "Name", controllerName(data, controllerIndex));
}

CmpiObjectPath storageVolumePath(const TroveArrayControllerData& data, int controllerIndex,
                                 const TroveArrayLogicalDisk& disk) {
    return storageDevicePath(storageVolumeClassName, data, controllerIndex, disk.getSerialNumber());
}

CmpiObjectPath diskDrivePath(const TroveArrayControllerData& data, int controllerIndex,
                             const TroveArrayPhysicalDisk& disk) {
    return storageDevicePath(diskDriveClassName, data, controllerIndex,
                             DiskLabel(disk).deviceId(controllerIndex));
}

CmpiObjectPath storageEnclosurePath(int controllerIndex, std::uint32_t enclosureBoxNumber) {
    return pathByClassAnd(storageEnclosureClassName, "Tag", enclosureId(controllerIndex, enclosureBoxNumber));
}

CmpiObjectPath enclosureProcessorPath(int controllerIndex, std::uint32_t enclosureBoxNumber) {
    return pathByClassAnd(storageEnclosureProcessorClassName, "Name",
                          enclosureId(controllerIndex, enclosureBoxNumber));
}

} // namespace ZOT
