/*
 * Sorts one controller's objects by whether their enclosure, physical disk or logical disk is
 * still in the current lists. Objects whose element is gone are only listed, by address, and the
 * update cycle deletes them later. Those that stay feed the controller model with cages, disk
 * paths, volumes and redundancy sets. For disks whose paths changed, the drive, extent and ports
 * are also gathered, which objectsOfDisk hands out once run has finished.
 */
#include "storage/core/survey.h"

#include "common/table.h"
#include "storage/disk/disk_firmware.h"
#include "storage/disk/disk_package.h"
#include "storage/disk/enclosure.h"
#include "storage/disk/statistics.h"

namespace ZOT {
namespace {

// Maps class names to the wording used in the removal lines. A class that is absent here is still
// removed, but is logged as "object".
constexpr auto namesInTheLog = makeTable<const char*, std::string_view>({
    {ZOT_TADriveCage::className, "drive cage"},
    {ZOT_TADriveCageLocation::className, "drive cage location"},
    {ZOT_TAStorageEnclosure::className, "enclosure"},
    {ZOT_TAStorageEnclosureLocation::className, "enclosure location"},
    {ZOT_TAStorageEnclosureProcessor::className, "enclosure processor"},
    {ZOT_TAEnclosureFirmware::className, "enclosure processor firmware"},
    {ZOT_TADiskDrive::className, "disk"},
    {ZOT_TADiskDriveFirmware::className, "disk firmware"},
    {ZOT_TADiskDriveLocation::className, "disk location"},
    {ZOT_TADiskPhysicalPackage::className, "disk package"},
    {ZOT_TAMediaAccessStatData::className, "disk statistics"},
    {ZOT_TATSASPort::className, "disk TSASPort"},
    {ZOT_TATSASSCSIProtocolEndpoint::className, "disk TSASSCSIProtocolEndpoint"},
    {ZOT_TATroveDriveCarrierAppFirmware::className, "TroveDriveCarrierApp Firmware"},
    {ZOT_TATroveDriveCarrierBootldrFirmware::className, "TroveDriveCarrierBootldr Firmware"},
    {ZOT_TAStorageExtent::className, "extent"},
    {ZOT_TAStorageVolume::className, "volume"},
    {ZOT_TAStorageSetting::className, "setting"},
    {ZOT_TAStorageRedundancySet::className, "redundancy set"},
});

} // namespace

// The controller's own objects are looked up first, so if one is absent the exception comes before
// anything has been listed for removal. The loop deletes nothing, which keeps the store unchanged
// while it is being walked.
void Survey::run(const MemberStore& store) {
    findControllerObjects(store);
    for (const CmpiManagedInstance* member : store.elements()) {
        const auto* object = dynamic_cast<const ControllerElement*>(member);
        if (object == nullptr || object->getControllerIndex() != model_.controllerIndex) {
            continue;
        }
        // The casts choose the take overload for the kind of element. An object of none of the
        // three kinds is left alone: it is neither listed for removal nor recorded by this loop.
        if (const auto* ofDisk = dynamic_cast<const PhysicalDiskElement*>(object)) {
            take(*ofDisk);
        } else if (const auto* ofLogicalDisk = dynamic_cast<const LogicalDiskElement*>(object)) {
            take(*ofLogicalDisk);
        } else if (const auto* ofEnclosure = dynamic_cast<const EnclosureElement*>(object)) {
            take(*ofEnclosure);
        }
    }
}

// The array system, physical package and protocol controller are required: at(0) throws
// std::out_of_range when the controller has none. Initiator endpoints may number zero or more, and
// all of them are kept.
void Survey::findControllerObjects(const MemberStore& store) {
    const int index = model_.controllerIndex;
    model_.arraySystem = objectsOf<ZOT_TAArraySystem>(store, index).at(0);
    note("found taArraySystem");
    model_.physicalPackage = objectsOf<ZOT_TAPhysicalPackage>(store, index).at(0);
    note("found taPhysicalPackage");
    model_.protocolController = objectsOf<ZOT_TASCSIProtocolController>(store, index).at(0);
    note("found SCSI protocol controller");
    for (const auto* endpoint : objectsOf<ZOT_TAISASSCSIProtocolEndpoint>(store, index)) {
        model_.initiatorEndpoints.push_back(endpoint);
        note("found initiator protocol endpoint");
    }
}

// Of the enclosure objects that stay, only drive cages go into the model, under their box number.
// The others need no action.
void Survey::take(const EnclosureElement& object) {
    if (object.findIn(changes_.currentEnclosures) == nullptr) {
        remove(object);
    } else if (const auto* cage = dynamic_cast<const ZOT_TADriveCage*>(&object)) {
        note("found current taDriveCage");
        model_.driveCagePaths[cage->getEnclosureBoxNumber()] = cage;
    }
}

// Called once for each object of a disk, so a disk's record fills up over several calls, in
// whatever order the store yields them. The check against the current disks comes first: an object
// of a vanished disk is listed for removal and never reaches the records below.
void Survey::take(const PhysicalDiskElement& object) {
    const TroveArrayPhysicalDisk* disk = object.findIn(changes_.currentPhysicalDisks);
    if (disk == nullptr) {
        return remove(object);
    }
    const auto* extent = dynamic_cast<const ZOT_TAStorageExtent*>(&object);
    if (extent) {
        note("found current disk path");
        // Done for every current disk that has an extent, whether or not its paths changed.
        model_.addDiskPathRecord(*disk, *extent);
    }
    if (object.findIn(changes_.pathChangePhysicalDisks)) {
        // The first object met for a disk creates its record. With a drive, an extent and two
        // ports, four calls fill the same record, ending with two entries in targetPorts. A drive
        // or extent that is not in the store leaves its pointer null, and a disk with no objects
        // at all has no record, so objectsOfDisk throws for it.
        DiskObjects& objects = disks_[object.identity()];
        if (extent) {
            objects.extent = extent;
        } else if (const auto* drive = dynamic_cast<const ZOT_TADiskDrive*>(&object)) {
            objects.drive = drive;
        } else if (const auto* port = dynamic_cast<const ZOT_TATSASPort*>(&object)) {
            objects.targetPorts.push_back(port);
        }
    }
}

// Volumes and redundancy sets are filed under the logical disk's serial number, so one logical
// disk can have an entry in each map.
void Survey::take(const LogicalDiskElement& object) {
    if (object.findIn(changes_.currentLogicalDisks) == nullptr) {
        remove(object);
    } else if (const auto* volume = dynamic_cast<const ZOT_TAStorageVolume*>(&object)) {
        model_.volumes[volume->getSerialNumber()] = volume;
    } else if (const auto* set = dynamic_cast<const ZOT_TAStorageRedundancySet*>(&object)) {
        model_.redundancySets[set->getSerialNumber()] = set;
    }
}

void Survey::remove(const ControllerElement& object) {
    logger_.info("found %s to remove", namesInTheLog.find(object.getClassName()).value_or("object"));
    // The address is kept, not a copy, so the object must stay in the collection until the cycle's
    // removal step.
    instancesToRemove_.push_back(&object);
}

/// The survey runs for every change in a disk's counters too; it speaks only when elements came or went.
void Survey::note(std::string_view text) const {
    if (changes_.elementsCameOrWent()) {
        logger_.info(text);
    }
}

} // namespace ZOT
