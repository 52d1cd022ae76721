#include "storage/core/membership.h"

#include "storage/core/membership_log.h"
#include "storage/disk/membership_links.h"

namespace ZOT {

void MembershipStep::run() {
    const MembershipLog log(logger_, store_, changes_, work_.instancesToAdd, model_.controllerIndex);
    for (const TroveArrayLogicalDisk& logicalDisk : changes_.currentLogicalDisks) {
        if (logger_.infoEnabled()) {
            log.write(logicalDisk, changes_.currentLogicalDisks.positionOf(logicalDisk));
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
        ledger_.link<ZOT_TAStorageRedundancySetStorageExtent>(*set, *dataDisk.extent);
    }
    for (const DiskPathRecords::Match& spare : spares) {
        ledger_.link<ZOT_TASpareExtentStorageRedundancySet>(*spare.extent, *set);
        const ZOT_TAStorageExtent* replaced = model_.findReplacedExtent(logicalDisk, members, *spare.disk);
        if (replaced) {
            ledger_.link<ZOT_TASpareExtentStorageExtent>(*spare.extent, *replaced);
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
        return &work_.instancesToAdd.make<ZOT_TAStorageRedundancySet>(model_.controllerIndex, logicalDisk,
                                                                      model_.controller);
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
