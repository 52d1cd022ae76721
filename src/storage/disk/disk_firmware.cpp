/*
 * Builds the firmware instances of a disk: its own firmware and that of the drive carrier's
 * application and boot loader. The shared getInstance adds the common properties and calls the
 * virtual addVersion, where the classes differ in which revision they read.
 */
#include "storage/disk/disk_firmware.h"

#include "common/properties.h"
#include "storage/disk/vanished.h"

#include <algorithm>
#include <string>

namespace ZOT {
namespace {

/// A negative revision is "0" in the text alone: clients know -1 as the number 65535.
void addCarrierRevision(CmpiInstance& instance, int revision) {
    // Revision 7 gives the number 7 and the text "7".
    instance.addProperty("MajorVersion", toUint16(revision));
    instance.addProperty("VersionString", std::to_string(std::max(revision, 0)));
}

} // namespace

CmpiObjectPath DiskFirmwareElement::getPath() const {
    // A disk's firmware objects share its serial number, so the class name is what sets their keys
    // apart. White space is stripped from the serial number first.
    return makePath({{"InstanceID", "KVX:" + withClassName(stripWhiteSpace(getSerialNumber()))}});
}

CmpiInstance DiskFirmwareElement::getInstance() const {
    const TroveArrayPhysicalDisk& disk = findDisk(Vanished::diskFirmware);

    CmpiInstance instance = instanceWithKeys();
    addToEach(instance, {"Caption", "ElementName", "Name", "Description"}, title_);
    instance.addProperty("IsEntity", true);
    addUnlessEmpty(instance, "Manufacturer", disk.getManufacturer());
    addFirmwareClassification(instance, title_);
    // The status is a constant OK and does not reflect the health of the disk.
    addStatus(instance, okStatus(std::string(title_) + " Status: OK"), Health::last);
    addVersion(instance, disk);
    instance.addProperty("TargetTypes", StringArray{disk.getModel()});
    addDeviceIdentityInfo(instance, disk.getModel());
    return instance;
}

void ZOT_TADiskDriveFirmware::addVersion(CmpiInstance& instance, const TroveArrayPhysicalDisk& disk) const {
    // An empty revision leaves VersionString out, though addVersionNumbers is still called with
    // it.
    addUnlessEmpty(instance, "VersionString", disk.getFirmWareRevision());
    addVersionNumbers(instance, disk.getFirmWareRevision());
}

void ZOT_TATroveDriveCarrierAppFirmware::addVersion(CmpiInstance& instance,
                                                    const TroveArrayPhysicalDisk& disk) const {
    addCarrierRevision(instance, disk.getTroveCarrierAppFWRev());
}

void ZOT_TATroveDriveCarrierBootldrFirmware::addVersion(CmpiInstance& instance,
                                                        const TroveArrayPhysicalDisk& disk) const {
    addCarrierRevision(instance, disk.getTroveCarrierBootLoaderFWRev());
}

} // namespace ZOT
