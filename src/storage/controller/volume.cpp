/*
 * Turns a logical disk into the properties of a volume and of its setting, and lets a client have
 * the volume's disks identified. Both getInstance methods look the disk up on each call and pass
 * it, or its tolerance or status code, to small helpers that add one group of properties each.
 * Both read the same redundancy table, so a tolerance needs a row there to have its redundancy
 * published. Properties that do not apply, such as the related LUN of an uncached volume, are left
 * out and not sent as zero.
 */
#include "storage/controller/volume.h"

#include "common/properties.h"
#include "common/table.h"
#include "mra/codes.h"
#include "storage/model/identify.h"
#include "storage/model/statuses.h"

#include <optional>
#include <string>

namespace ZOT {
namespace {

constexpr std::uint16_t vpd83Naa6NameFormat = 2;
constexpr std::uint16_t notChangeable = 0;
constexpr std::uint16_t readWriteAccess = 2;
constexpr std::uint16_t settingApplies = 1;

struct Redundancy {
    /// How many copies of the data there are.
    std::uint16_t data;
    /// How many disks may fail.
    std::uint16_t package;
};

constexpr auto redundancies = makeTable<Redundancy>({
    {Tolerance::raid0, {1, 0}},
    {Tolerance::raid1, {2, 1}},
    {Tolerance::raid10, {2, 1}},
    {Tolerance::raid4, {1, 1}},
    {Tolerance::raid5, {1, 1}},
    {Tolerance::raid51, {2, 1}},
    {Tolerance::raid6, {1, 2}},
    {Tolerance::raid50, {1, 2}},
    {Tolerance::raid60, {1, 2}},
    {Tolerance::raid1Triple, {2, 1}},
    {Tolerance::raid10Triple, {2, 1}},
});

// Rests on the numeric order of the tolerance codes: raid0 itself gives false and every code above
// it true, whether or not the redundancies table has a row for it.
void addNoSinglePointOfFailure(CmpiInstance& instance, int tolerance) {
    instance.addProperty("NoSinglePointOfFailure", tolerance > Tolerance::raid0);
}

void addSize(CmpiInstance& instance, const TroveArrayLogicalDisk& disk) {
    // Always 0, not the block count: clients match on it.
    instance.addProperty("ConsumableBlocks", std::uint64_t{0});
    instance.addProperty("BlockSize", std::uint64_t{disk.getBlockSize()});
    instance.addProperty("DeltaReservation", std::uint8_t{0});
    instance.addProperty("NumberOfBlocks", disk.getTotalBlocks());
}

void addTolerance(CmpiInstance& instance, const TroveArrayLogicalDisk& disk) {
    const int tolerance = disk.getTolerance();
    instance.addProperty("IsBasedOnUnderlyingRedundancy", false);
    instance.addProperty("FaultTolerance", toUint16(tolerance));
    // Adds 1 to the number, so volume number 0 is called Logical Volume 1. DeviceNumber, in the
    // link to the protocol controller, keeps the number without the 1.
    instance.addProperty("ElementName", "Logical Volume " +
                                            std::to_string(disk.getLogicalVolumeNumber() + 1) + " (" +
                                            TroveArrayLogicalDisk::toleranceToStr(tolerance) + ')');
    addNoSinglePointOfFailure(instance, tolerance);
    // A tolerance without a row gets neither property, which claims nothing to the client instead
    // of claiming no redundancy. raid5 has a row and reports one copy and one disk that may fail.
    if (const std::optional<Redundancy> redundancy = redundancies.find(tolerance)) {
        instance.addProperty("DataRedundancy", redundancy->data);
        instance.addProperty("PackageRedundancy", redundancy->package);
    }
}

// Adds the code's own text as an extended status in two cases: the code maps to degraded, or it
// maps to error without being VolumeStatus::error itself. A plain error, and anything that maps to
// neither, gets the status alone. The two cases also differ in the Health argument: last for the
// failure, first for the degraded volume.
void addVolumeStatus(CmpiInstance& instance, int code) {
    const Status status = volumeStatus(code);
    const bool failedForAReason = status.code == operationalStatus::error && code != VolumeStatus::error;
    if (failedForAReason || status.code == operationalStatus::degraded) {
        addStatus(instance, status,
                  ExtendedStatus{toUint16(code),
                                 "Logical Disk Extended Status: " + TroveArrayLogicalDisk::statusToStr(code)},
                  failedForAReason ? Health::last : Health::first);
    } else {
        addStatus(instance, status);
    }
}

// A rebuild that is only queued counts too, and so does reduced redundancy with no rebuild under
// way.
bool needsRebuild(int code) {
    return code == VolumeStatus::redundancyReduced || code == VolumeStatus::rebuildQueued ||
           code == VolumeStatus::rebuilding;
}

void addProgress(CmpiInstance& instance, const TroveArrayLogicalDisk& disk) {
    instance.addProperty("RapidParityPercentComplete", disk.getRapidParityPercentComplete());
    // At 0 or below the property is absent, so a client has to take a missing PercentComplete as
    // nothing to report; 37 is sent as 37.
    if (disk.getPercentComplete() > 0) {
        instance.addProperty("PercentComplete", toUint16(disk.getPercentComplete()));
    }
}

void addCaching(CmpiInstance& instance, const TroveArrayLogicalDisk& disk) {
    const int type = disk.getLogicalVolumeType();
    instance.addProperty("LogicalVolumeType", toUint16(type));
    if (type == VolumeType::cache || type == VolumeType::cached) {
        instance.addProperty("RelatedLUN", disk.getRelatedLUN());
        instance.addProperty("CacheVolumeCacheState", toUint16(disk.getCacheVolumeCacheState()));
    }
}

} // namespace

CmpiObjectPath ZOT_TAStorageVolume::getPath() const {
    return storageDevicePath(className, lastData(), getControllerIndex(), getSerialNumber());
}

CmpiInstance ZOT_TAStorageVolume::getInstance() const {
    const TroveArrayLogicalDisk& disk = findLogicalDisk();

    CmpiInstance instance(getPath());
    // Comes from the value saved at construction, while the disk looked up above supplies the
    // size, tolerance and status.
    instance.addProperty("Accelerator", toUint16(acceleratorStatus_));
    instance.addKeyProperties();
    instance.addProperty("Name", disk.getSerialNumber());
    instance.addProperty("NameFormat", vpd83Naa6NameFormat);
    addSize(instance, disk);
    addTolerance(instance, disk);
    addVolumeStatus(instance, disk.getStatus());
    addEnabledState(instance);
    addRebuildState(instance, needsRebuild(disk.getStatus()));
    addUnlessEmpty(instance, "OSName", disk.getOSName());
    instance.addProperty("StripeSize", static_cast<std::uint32_t>(disk.getStripeSize()));
    instance.addProperty("Deleteable", disk.getDeleteable());
    instance.addProperty("EncryptionStatus", toUint16(disk.getEncryptionStatus()));
    addProgress(instance, disk);
    addCaching(instance, disk);
    instance.addProperty("SSDTrovePathStatus", toUint16(disk.getSSDTrovePathStatus()));

    logger().info("logical volume instance %ld last physicals %d",
                  getController().getLastLogicalDisks().positionOf(disk),
                  disk.getLastAllPhysicalDisks().size());
    return instance;
}

// A volume is identified through its physical disks: the callback maps the logical disk to them,
// against the controller's full list, and passes them on together with tenths. The lookup can give
// null here, and the test for it has to stay on the left of the && so that a volume that has gone
// gives false instead of a null dereference.
MethodResult ZOT_TAStorageVolume::invokeMethod(const CmpiName& method, const CmpiArgs& arguments) const {
    return identify(logger(), method, arguments, [&](std::uint32_t tenths) {
        const TroveArrayController& controller = getController();
        const TroveArrayLogicalDisk* disk = findIn(controller.getLastLogicalDisks());
        return disk != nullptr && controller.identifyPhysicalDisks(
                                      disk->logicalToAllPhysicals(controller.getAllPhysicalDisks()), tenths);
    });
}

CmpiObjectPath ZOT_TAStorageSetting::getPath() const {
    return makePath({{"InstanceID", withClassName(getSerialNumber())}});
}

CmpiInstance ZOT_TAStorageSetting::getInstance() const {
    const int tolerance = findLogicalDisk().getTolerance();

    CmpiInstance instance = instanceWithKeys();
    instance.addProperty("ChangeableType", notChangeable);
    addToEach(instance, {"DeltaReservationGoal", "DeltaReservationMax", "DeltaReservationMin"},
              std::uint8_t{0});
    instance.addProperty("ElementName", TroveArrayLogicalDisk::toleranceToStr(tolerance));
    addNoSinglePointOfFailure(instance, tolerance);
    // Unlike the volume, the setting says nothing of the triple mirrors.
    if (const std::optional<Redundancy> redundancy = redundancies.find(tolerance);
        redundancy && tolerance < Tolerance::raid1Triple) {
        // Goal, Max and Min share one number, so the setting leaves no range to choose from: raid6
        // gives 1 for all three here and 2 for the three package properties.
        addToEach(instance, {"DataRedundancyGoal", "DataRedundancyMax", "DataRedundancyMin"},
                  redundancy->data);
        addToEach(instance, {"PackageRedundancyGoal", "PackageRedundancyMax", "PackageRedundancyMin"},
                  redundancy->package);
    }
    return instance;
}

CmpiInstance ZOT_TASCSIProtocolControllerStorageVolume::getInstance() const {
    CmpiInstance instance = instanceWithKeys();
    instance.addProperty("DeviceAccess", readWriteAccess);
    instance.addProperty("DeviceNumber", std::to_string(logicalVolumeNumber_));
    return instance;
}

CmpiInstance ZOT_TAStorageVolumeStorageSetting::getInstance() const {
    CmpiInstance instance = instanceWithKeys();
    addToEach(instance, {"IsCurrent", "IsDefault"}, settingApplies);
    return instance;
}

} // namespace ZOT
