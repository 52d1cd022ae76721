/*
 * Creates the managed instances for new enclosures, physical disks and logical disks, together
 * with the associations between them. makeFor builds an object for a device and link joins
 * objects; links that hang on a disk's configuration or on volume membership go through ledger_
 * instead. Cages, extents and volumes are also entered in the shared model, so enclosures have to
 * be created before the disks in them, and disks before the volumes on them. Objects are used by
 * reference after later makeFor calls and kept by pointer in the model, so creating one must not
 * move another.
 */
#include "storage/core/families.h"

#include "mra/codes.h"
#include "storage/disk/disk_firmware.h"
#include "storage/disk/disk_package.h"
#include "storage/disk/enclosure.h"
#include "storage/disk/membership_links.h"
#include "storage/disk/sas_target.h"
#include "storage/disk/statistics.h"

namespace ZOT {

void Families::_createAllEnclosureInstances(const EnclosureList& enclosures) {
    logger_.info("_createAllEnclosureInstances");
    for (const TroveArrayEnclosure& enclosure : enclosures) {
        createEnclosure(enclosure);
    }
    logger_.info("driveCagePaths size %d:", model_.driveCagePaths.size());
}

void Families::createEnclosure(const TroveArrayEnclosure& enclosure) {
    const auto& package = makeFor<ZOT_TAStorageEnclosure>(enclosure);
    link<ZOT_TAPhysicalPackageStorageEnclosure>(*model_.physicalPackage, package);
    link<ZOT_TAStorageEnclosureEnclosureLocation>(package,
                                                  makeFor<ZOT_TAStorageEnclosureLocation>(enclosure));

    const auto& processor = makeFor<ZOT_TAStorageEnclosureProcessor>(enclosure);
    link<ZOT_TAStorageEnclosureStorageEnclosureProcessor>(package, processor);
    link<ZOT_TAArraySystemStorageEnclosureProcessor>(*model_.arraySystem, processor);
    if (!enclosure.getFWVersion().empty()) {
        link<ZOT_TAStorageEnclosureProcessorEnclosureFirmware>(processor,
                                                               makeFor<ZOT_TAEnclosureFirmware>(enclosure));
    }

    const auto& cage = makeFor<ZOT_TADriveCage>(enclosure);
    // Disks created later find their cage by this number. As this assigns, a second enclosure with
    // the same box number takes over the entry.
    model_.driveCagePaths[cage.getEnclosureBoxNumber()] = &cage;
    link<ZOT_TADriveCageDriveCageLocation>(cage, makeFor<ZOT_TADriveCageLocation>(enclosure));
    link<ZOT_TAStorageEnclosureDriveCage>(package, cage);
}

void Families::_createAllPhysicalDiskInstances(const PhysicalDiskList& disks) {
    const auto logRecordCounts = [this] {
        logger_.info("non spare disk path size %d:", model_.nonSpareDiskPaths.size());
        logger_.info("spare disk path size %d:", model_.spareDiskPaths.size());
    };
    logger_.info("_createAllPhysicalDiskInstances");
    logger_.info("managedInstances size %d:", managedInstances_.size());
    logRecordCounts();
    for (const TroveArrayPhysicalDisk& disk : disks) {
        createDisk(disk);
    }
    logger_.info("exiting _createAllPhysicalDiskInstances");
    logRecordCounts();
}

void Families::createDisk(const TroveArrayPhysicalDisk& disk) {
    const auto& drive = makeFor<ZOT_TADiskDrive>(disk);
    link<ZOT_TAArraySystemDiskDrive>(*model_.arraySystem, drive);

    const auto& extent = makeFor<ZOT_TAStorageExtent>(disk);
    link<ZOT_TAArraySystemStorageExtent>(*model_.arraySystem, extent);
    link<ZOT_TADiskDriveStorageExtent>(drive, extent);

    // The paths that a disk comes with are numbered from 0 in list order, so three paths get 0, 1
    // and 2.
    int pathIndex = 0;
    for (const TroveArrayPhysicalPath& path : disk.getLastAllPhysicalPaths()) {
        createTarget(disk, path, pathIndex++, drive, extent);
    }
    // Only a data disk's extent is tied to the pool; a spare has an extent too, but without this
    // link.
    if (disk.getConfiguration() == DiskConfiguration::data) {
        ledger_.link<ZOT_TAStoragePoolStorageExtent>(*model_.storagePool, extent);
    }
    // Needed before any volume is created: createVolume and createRedundancySet find a disk's
    // extent through this record alone.
    model_.addDiskPathRecord(disk, extent);

    // Without a serial number the disk gets no firmware objects, but its package and location are
    // still made.
    if (!disk.getSerialNumber().empty()) {
        createDiskFirmware(disk, drive);
    }
    createDiskPackage(disk, drive);
    if (disk.hasMNPData()) {
        link<ZOT_TADiskDriveMediaAccessStatData>(drive, makeFor<ZOT_TAMediaAccessStatData>(disk));
    }
}

// Serves both new disks and new paths of known disks. It makes a port and an endpoint for the same
// path and index, then a logical unit path for each initiator endpoint that matches. With no match
// the target is still there, only without such a path.
void Families::createTarget(const TroveArrayPhysicalDisk& disk, const TroveArrayPhysicalPath& path,
                            int pathIndex, const ZOT_TADiskDrive& drive, const ZOT_TAStorageExtent& extent) {
    const auto& port = makeFor<ZOT_TATSASPort>(disk, path, pathIndex);
    link<ZOT_TAArraySystemTSASPort>(*model_.arraySystem, port);

    const auto& endpoint = makeFor<ZOT_TATSASSCSIProtocolEndpoint>(disk, path, pathIndex);
    link<ZOT_TAArraySystemTSASSCSIProtocolEndpoint>(*model_.arraySystem, endpoint);
    link<ZOT_TATSASPortTSASSCSIProtocolEndpoint>(port, endpoint);
    link<ZOT_TADiskDriveTSASSCSIProtocolEndpoint>(drive, endpoint);

    for (const ZOT_TAISASSCSIProtocolEndpoint* initiator : model_.initiatorEndpoints) {
        if (initiatorEndpointMatches(endpoint, *initiator)) {
            link<ZOT_TASCSIInitiatorTargetLogicalUnitPath>(*initiator, endpoint, extent);
        }
    }
}

void Families::createDiskFirmware(const TroveArrayPhysicalDisk& disk, const ZOT_TADiskDrive& drive) {
    link<ZOT_TADiskDriveDiskDriveFirmware>(drive, makeFor<ZOT_TADiskDriveFirmware>(disk));
    // The drive's own firmware is linked by now; only the two carrier images depend on
    // authentication.
    if (disk.getTroveCarrierAuthStatus() != CarrierAuthStatus::authenticated) {
        return;
    }
    const auto& application = makeFor<ZOT_TATroveDriveCarrierAppFirmware>(disk);
    // Each carrier image gets two links, one to the drive and one to the array system.
    link<ZOT_TATroveDrvCarrierAppElementFirmwareIdentity>(drive, application);
    link<ZOT_TATroveDrvCarrierAppInstalledFirmwareIdentity>(*model_.arraySystem, application);

    const auto& bootLoader = makeFor<ZOT_TATroveDriveCarrierBootldrFirmware>(disk);
    link<ZOT_TATroveDrvCarrierBootldrElementFirmwareIdentity>(drive, bootLoader);
    link<ZOT_TATroveDrvCarrierBootldrInstalledFirmwareIdentity>(*model_.arraySystem, bootLoader);
}

void Families::createDiskPackage(const TroveArrayPhysicalDisk& disk, const ZOT_TADiskDrive& drive) {
    const auto& package = makeFor<ZOT_TADiskPhysicalPackage>(disk);
    // When no known cage has the disk's box number, the package is made without a cage link, and
    // its links to the drive and the location follow all the same.
    if (const auto cage = model_.driveCagePaths.find(package.getEnclosureBoxNumber());
        cage != model_.driveCagePaths.end()) {
        link<ZOT_TADriveCageDiskPhysicalPackage>(*cage->second, package);
    }
    link<ZOT_TADiskPhysicalPackageDiskDrive>(package, drive);
    link<ZOT_TADiskPhysicalPackageDiskDriveLocation>(package, makeFor<ZOT_TADiskDriveLocation>(disk));
}

void Families::_createAllLogicalDiskInstances(const LogicalDiskList& logicalDisks) {
    const auto logCounts = [this] {
        logger_.info("managedInstances size %d:", managedInstances_.size());
        logger_.info("spare disk path size %d:", model_.spareDiskPaths.size());
        logger_.info("non spare disk path size %d:", model_.nonSpareDiskPaths.size());
    };
    logger_.info("_createAllLogicalDiskInstances");
    logCounts();
    for (std::size_t position = 0; position < logicalDisks.size(); ++position) {
        createVolume(logicalDisks[position], position);
        createRedundancySet(logicalDisks[position], position);
    }
    logCounts();
    logger_.info("return _createAllLogicalDiskInstances");
}

void Families::createVolume(const TroveArrayLogicalDisk& logicalDisk, std::size_t position) {
    const PhysicalDiskList& members = logicalDisk.getLastAllPhysicalDisks();
    logger_.info("previous physical disks for logical in create %d size %d:", position, members.size());

    const auto& volume = makeFor<ZOT_TAStorageVolume>(logicalDisk);
    model_.volumes[volume.getSerialNumber()] = &volume;
    link<ZOT_TAArraySystemStorageVolume>(*model_.arraySystem, volume);
    link<ZOT_TASCSIProtocolControllerStorageVolume>(*model_.protocolController, volume,
                                                    logicalDisk.getLogicalVolumeNumber());
    link<ZOT_TAStorageVolumeStorageSetting>(volume, makeFor<ZOT_TAStorageSetting>(logicalDisk));
    link<ZOT_TAStoragePoolStorageVolume>(*model_.storagePool, volume);

    logger_.info("num physical disks %d for logical %d:", members.size(), position);
    // Walks the data disks only: a spare has its record in the other set and gets no link to the
    // volume here. Members without a record are passed over.
    for (const DiskPathRecords::Match& dataDisk : model_.nonSpareDiskPaths.match(members)) {
        logDataDisk(dataDisk);
        ledger_.link<ZOT_TAStorageExtentStorageVolume>(*dataDisk.extent, volume);
    }
}

// Makes a redundancy set only for a volume with spares among its members; any other volume gets
// none, not an empty one. The set is linked to its spares and its data disks, and a spare that
// stands in for a data disk is linked to that disk's extent as well.
void Families::createRedundancySet(const TroveArrayLogicalDisk& logicalDisk, std::size_t position) {
    const PhysicalDiskList& members = logicalDisk.getLastAllPhysicalDisks();
    const std::vector<DiskPathRecords::Match> spares = model_.spareDiskPaths.match(members);
    if (spares.empty()) {
        return;
    }
    const auto& set = makeFor<ZOT_TAStorageRedundancySet>(logicalDisk);
    for (const DiskPathRecords::Match& spare : spares) {
        ledger_.link<ZOT_TASpareExtentStorageRedundancySet>(*spare.extent, set);
        // This lookup feeds the log alone. If spare 7 replaces disk 3, the ids are logged at once,
        // but the link below also needs disk 3 to be a member with a data record.
        if (const std::optional<int> replacedId = logicalDisk.getReplacedDiskID(spare.disk->getId())) {
            logger_.info("spared disk id %d for disk %d for logical %d:", *replacedId, spare.disk->getId(),
                         position);
        }
        if (const ZOT_TAStorageExtent* replaced =
                model_.findReplacedExtent(logicalDisk, members, *spare.disk)) {
            ledger_.link<ZOT_TASpareExtentStorageExtent>(*spare.extent, *replaced);
        }
    }
    // Done once for the set, after the loop over the spares; inside it, each further spare would
    // repeat these links.
    for (const DiskPathRecords::Match& dataDisk : model_.nonSpareDiskPaths.match(members)) {
        ledger_.link<ZOT_TAStorageRedundancySetStorageExtent>(set, *dataDisk.extent);
    }
}

void Families::logDataDisk(const DiskPathRecords::Match& match) const {
    // Tested first because the path text is built for the log alone, once for each data disk of a
    // volume.
    if (logger_.infoEnabled()) {
        const std::string place = pathsToUserStr(match.disk->getLastAllPhysicalPaths(), match.disk->getBay());
        logger_.info("non spare %d match phys %d:", match.record, match.member);
        logger_.info("non spare serial %s, path %s", match.extent->getSerialNumber(), place);
        logger_.info("phys serial %s, path %s", match.disk->getSerialNumber(), place);
    }
}

} // namespace ZOT
