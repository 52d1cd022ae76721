/*
 * Publishes a physical disk as a drive instance and handles its identify method. Both getInstance
 * and invokeMethod look the disk up through findDisk at the time of the call, so neither relies on
 * disk data fetched earlier. The helpers add groups of properties whose presence depends on what
 * the disk or its controller supports.
 */
#include "storage/disk/disk_drive.h"

#include "common/properties.h"
#include "mra/codes.h"
#include "storage/disk/disk_status.h"
#include "storage/disk/vanished.h"
#include "storage/model/identify.h"

namespace ZOT {
namespace {

// The three erase methods are published only when sanitize erase is supported at all. On other
// disks they are absent, not false.
void addEraseSupport(CmpiInstance& instance, const TroveArrayPhysicalDisk& disk) {
    instance.addProperty("IsSanitizeEraseSupported", disk.checkSanitizeEraseSupported());
    if (disk.checkSanitizeEraseSupported()) {
        instance.addProperty("IsCryptoScrambleEraseSupported", disk.checkCryptoScrambleEraseSupported());
        instance.addProperty("IsBlockEraseSupported", disk.checkBlockEraseSupported());
        instance.addProperty("IsOverWriteEraseSupported", disk.checkOverWriteEraseSupported());
    }
}

// The power-on hours come from the same getter in both branches, but the property name differs: a
// disk with a gas gauge has SSDTotalPowerOnHours and the wear figures, any other has
// TotalPowerOnHours alone.
void addWear(CmpiInstance& instance, const TroveArrayPhysicalDisk& disk) {
    if (disk.getSupportsGasGauge()) {
        instance.addProperty("SSDTotalPowerOnHours", disk.getTotalPowerOnHours());
        instance.addProperty("SSDPercentageEnduranceUsed",
                             static_cast<std::uint64_t>(disk.getPercentEnduranceUsed()));
        instance.addProperty("SSDLifeRemaining", static_cast<std::uint64_t>(disk.getLifeRemaining()));
        instance.addProperty("SSDWearStatus", toUint16(disk.getSSDWearStatus()));
    } else {
        instance.addProperty("TotalPowerOnHours", disk.getTotalPowerOnHours());
    }
}

void addCarrierAuthentication(CmpiInstance& instance, const TroveArrayPhysicalDisk& disk) {
    instance.addProperty("TroveDriveCarrierAuthStatus", toUint16(disk.getTroveCarrierAuthStatus()));
    // The free-form status accompanies only the value "other"; for the remaining values the code
    // says it all.
    if (disk.getTroveCarrierAuthStatus() == CarrierAuthStatus::other) {
        instance.addProperty("OtherTroveDriveCarrierAuthStatus", disk.getTroveCarrierOtherAuthStatus());
    }
}

} // namespace

CmpiObjectPath ZOT_TADiskDrive::getPath() const {
    return storageDevicePath(className, lastData(), getControllerIndex(),
                             label().deviceId(getControllerIndex()));
}

CmpiInstance ZOT_TADiskDrive::getInstance() const {
    const TroveArrayPhysicalDisk& disk = findDisk(Vanished::driveOrStatistics);
    // Read once and used twice, so the drive status and the carrier properties below follow the
    // same answer.
    const bool authenticatesCarriers = getController().getSupportsTroveCarrierAuthentication();

    CmpiInstance instance = instanceWithKeys();
    instance.addProperty("Name", getSerialNumber());
    // The user sees the drive by its paths and bay, while Name holds the serial number.
    instance.addProperty("ElementName", pathsToUserStr(disk.getPaths(), disk.getBay()));
    instance.addProperty("EncryptionStatus", toUint16(disk.getEncryptionStatus()));
    addEraseSupport(instance, disk);
    addDriveStatus(instance, disk, authenticatesCarriers);
    addEnabledState(instance);
    addWear(instance, disk);
    instance.addProperty("DriveConfiguration", toUint16(disk.getConfiguration()));
    instance.addProperty("DriveHasMNPData", disk.hasMNPData());
    instance.addProperty("DriveInterface", toUint16(disk.getInterface()));
    instance.addProperty("DrivePlacement", toUint16(disk.getPlacement()));
    instance.addProperty("DriveRotationalSpeed", disk.getDriveRotationalSpeed());
    instance.addProperty("NegotiatedDataWidth", disk.getNegotiatedWidth());
    instance.addProperty("NegotiatedSpeed", disk.getNegotiatedSpeed());
    // Without controller support, the carrier authentication properties are left out altogether.
    if (authenticatesCarriers) {
        addCarrierAuthentication(instance, disk);
    }
    return instance;
}

MethodResult ZOT_TADiskDrive::invokeMethod(const CmpiName& method, const CmpiArgs& arguments) const {
    // The lambda does the actual work and is handed to identify along with the method name and
    // arguments. The disk lookup sits inside it, so it takes place only if identify calls the
    // lambda, which also supplies the duration in tenths.
    return identify(logger(), method, arguments, [&](std::uint32_t tenths) {
        const TroveArrayPhysicalDisk& disk = findDisk(Vanished::driveToIdentify);
        // The controller takes a list of disks, hence the list of one.
        return getController().identifyPhysicalDisks(PhysicalDiskList({disk}), tenths);
    });
}

} // namespace ZOT
