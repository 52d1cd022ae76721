#include "storage/core/membership.h"

#include "storage/disk/membership_links.h"

namespace ZOT {

void MembershipStep::run() {
    for (const TroveArrayLogicalDisk& logicalDisk : changes_.currentLogicalDisks) {
        if (logger_.infoEnabled()) {
            logDifferences(logicalDisk, changes_.currentLogicalDisks.positionOf(logicalDisk));
        }
        // A new logical disk's family has just asked for its links.
        if (changes_.renewed && changes_.newLogicalDisks.find(logicalDisk.getSerialNumber()) == nullptr) {
            relink(logicalDisk);
        }
    }
    if (changes_.renewed) {
        relinkPool();
        const std::vector<const Association*> unwanted = ledger_.unwanted();
        work_.linksToRemove.insert(work_.linksToRemove.end(), unwanted.begin(), unwanted.end());
    }
}

void MembershipStep::logDifferences(const TroveArrayLogicalDisk& logicalDisk, std::size_t position) const {
    const PhysicalDiskList& previous = logicalDisk.getLastAllPhysicalDisks();
    const PhysicalDiskList current = logicalDisk.logicalToAllPhysicals(changes_.currentPhysicalDisks);
    const std::size_t joined = findNewTAPhysicalDisks(previous, current).size();
    const std::size_t left = findRemovedTAPhysicalDisks(previous, current).size();
    logger_.info("previous physicals for logical %d: %d", position, previous.size());
    logger_.info("current physicals for logical %d: %d", position, current.size());
    logger_.info("new physicals for logical %d: %d", position, joined);
    logger_.info("removed physicals for logical %d: %d", position, left);

    const auto stayed = [&](const TroveArrayPhysicalDisk& disk) {
        return previous.find(disk.identity()) != nullptr && current.find(disk.identity()) != nullptr;
    };
    const auto reconfigured = changes_.configChangedPhysicalDisks.select(stayed);
    for (const TroveArrayPhysicalDisk& disk : reconfigured) {
        logger_.info("config change physical for logical %d: %s", position, disk.getSerialNumber());
    }
    const auto changedSpares = changes_.spareStateChangePhysicalDisks.select(stayed);
    for (const TroveArrayPhysicalDisk& disk : changedSpares) {
        logger_.info("spare state change physical for logical %d: %s", position, disk.getSerialNumber());
    }

    if (joined + left + reconfigured.size() + changedSpares.size() != 0) {
        logger_.info("found logical disk to modify ");
        if (model_.redundancySets.contains(logicalDisk.getSerialNumber())) {
            logger_.info("found redundancy set to modify ");
        }
    }
    for (const TroveArrayPhysicalDisk& spare : changedSpares) {
        logSpareChange(logicalDisk, spare);
    }
}

void MembershipStep::logSpareChange(const TroveArrayLogicalDisk& logicalDisk,
                                    const TroveArrayPhysicalDisk& spare) const {
    if (logicalDisk.getReplacedDiskID(spare.getId())) {
        logger_.info("found active path");
        logger_.info("got spared disk id");
    } else {
        logger_.info("found passive spare path");
    }
}

void MembershipStep::relink(const TroveArrayLogicalDisk& logicalDisk) {
    const PhysicalDiskList members = logicalDisk.logicalToAllPhysicals(changes_.currentPhysicalDisks);
    const Matches dataDisks = model_.nonSpareDiskPaths.match(members);
    const Matches spares = model_.spareDiskPaths.match(members);

    const ZOT_TAStorageVolume& volume = *model_.volumes.at(logicalDisk.getSerialNumber());
    for (const DiskPathRecords::Match& dataDisk : dataDisks) {
        ledger_.link<ZOT_TAStorageExtentStorageVolume>(*dataDisk.extent, volume);
    }

    const ZOT_TAStorageRedundancySet* set = keepRedundancySet(logicalDisk, !spares.empty());
    if (set == nullptr) {
        return;
    }
    for (const DiskPathRecords::Match& dataDisk : dataDisks) {
        if (ledger_.link<ZOT_TAStorageRedundancySetStorageExtent>(*set, *dataDisk.extent)) {
            logger_.info("create new redundancy set data storage extent");
        }
    }
    for (const DiskPathRecords::Match& spare : spares) {
        ledger_.link<ZOT_TASpareExtentStorageRedundancySet>(*spare.extent, *set);
        const ZOT_TAStorageExtent* replaced = model_.findReplacedExtent(logicalDisk, members, *spare.disk);
        if (replaced && ledger_.link<ZOT_TASpareExtentStorageExtent>(*spare.extent, *replaced)) {
            logger_.info("found spared disk path, create instance");
        }
    }
}

/// The set that the logical disk is to have, or null. One that exists stays for as long as a spare is listed,
/// even a pulled one: it is what tells a client that redundancy was lost.
const ZOT_TAStorageRedundancySet* MembershipStep::keepRedundancySet(const TroveArrayLogicalDisk& logicalDisk,
                                                                    bool hasSpares) {
    if (const auto found = model_.redundancySets.find(logicalDisk.getSerialNumber());
        found != model_.redundancySets.end()) {
        if (hasSpares || !logicalDisk.getSpareDiskIds().empty()) {
            return found->second;
        }
        work_.instancesToRemove.push_back(found->second);
    } else if (hasSpares) {
        const auto& set = work_.instancesToAdd.make<ZOT_TAStorageRedundancySet>(
            model_.controllerIndex, logicalDisk, model_.controller);
        logger_.info("create new redundancy set ");
        return &set;
    }
    return nullptr;
}

/// Every data disk is in the pool once, however many volumes it serves.
void MembershipStep::relinkPool() {
    for (const DiskPathRecords::Match& dataDisk :
         model_.nonSpareDiskPaths.match(changes_.currentPhysicalDisks)) {
        ledger_.link<ZOT_TAStoragePoolStorageExtent>(*model_.storagePool, *dataDisk.extent);
    }
}

} // namespace ZOT
