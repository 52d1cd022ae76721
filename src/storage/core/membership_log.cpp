/*
 * Accounts in the log for what changed among the members of one logical disk, without changing any
 * object. The previous and current members are compared first, then changes of configuration and
 * spare state are added. If anything changed, the stored objects are searched for the extents,
 * volume and redundancy set concerned, and the number of extents found decides how often a line is
 * written.
 */
#include "storage/core/membership_log.h"

#include "mra/codes.h"
#include "storage/controller/volume.h"
#include "storage/disk/redundancy_set.h"
#include "storage/disk/storage_extent.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace ZOT {
namespace {

// Zero times writes nothing, which is how disks without a stored extent stay out of the log.
void logTimes(const Logger& logger, std::size_t times, std::string_view text) {
    for (std::size_t time = 0; time < times; ++time) {
        logger.info(text);
    }
}

} // namespace

void MembershipLog::write(const TroveArrayLogicalDisk& logicalDisk, std::size_t position) const {
    const PhysicalDiskList current = logicalDisk.logicalToAllPhysicals(changes_.currentPhysicalDisks);
    const MemberChanges changes = logMemberChanges(logicalDisk, position, current);
    // The search walks the whole store and writes lines of its own, so it is left out for a
    // logical disk without changes.
    if (!changes.empty()) {
        logLinks(changes, findHoldings(logicalDisk.getSerialNumber(), current, changes.joined));
    }
}

/// A disk that changed counts only while it stays a member. One whose configuration changed is taken as
/// having left in its earlier form and joined in its present one.
MembershipLog::MemberChanges MembershipLog::logMemberChanges(const TroveArrayLogicalDisk& logicalDisk,
                                                             std::size_t position,
                                                             const PhysicalDiskList& current) const {
    const PhysicalDiskList& previous = logicalDisk.getLastAllPhysicalDisks();
    const PhysicalDiskList joined = findNewTAPhysicalDisks(previous, current);
    const PhysicalDiskList left = findRemovedTAPhysicalDisks(previous, current);
    logger_.info("previous physicals for logical %d: %d", position, previous.size());
    logger_.info("current physicals for logical %d: %d", position, current.size());
    logger_.info("new physicals for logical %d: %d", position, joined.size());
    logger_.info("removed physicals for logical %d: %d", position, left.size());

    MemberChanges changes;
    // Copied into a vector because disks with a changed configuration are appended below.
    changes.joined.assign(joined.begin(), joined.end());
    changes.left = left.size();
    // Requires the disk in both lists, so one that has just joined or left is not counted a second
    // time as changed.
    const auto stayed = [&](const TroveArrayPhysicalDisk& disk) {
        return previous.find(disk.identity()) != nullptr && current.find(disk.identity()) != nullptr;
    };
    for (const TroveArrayPhysicalDisk& disk : changes_.configChangedPhysicalDisks) {
        if (stayed(disk)) {
            logger_.info("config change physical for logical %d: %s", position, disk.getSerialNumber());
            // The present form is taken from the current list, because findHoldings sorts the
            // joined disks by their configuration. A member that turns from data disk to spare
            // thus adds one joined spare and one departure, though both lists keep their length.
            changes.joined.push_back(*current.find(disk.identity()));
            ++changes.left;
        }
    }
    for (const TroveArrayPhysicalDisk& disk : changes_.spareStateChangePhysicalDisks) {
        if (!stayed(disk)) {
            continue;
        }
        logger_.info("spare state change physical for logical %d: %s", position, disk.getSerialNumber());
        // A replaced disk's ID marks the spare as active; without one it is passive.
        if (const std::optional<int> replacedId = logicalDisk.getReplacedDiskID(disk.getId())) {
            changes.activeSpares.push_back({disk.getId(), *replacedId});
        } else {
            changes.passiveSpares.push_back(disk.getId());
        }
    }
    return changes;
}

/// The extents of disks that appeared in this poll are not in the collection yet, and count for nothing.
MembershipLog::Holdings MembershipLog::findHoldings(const std::string& serialNumber,
                                                    const PhysicalDiskList& current,
                                                    const std::vector<TroveArrayPhysicalDisk>& joined) const {
    Holdings holdings;
    for (const CmpiManagedInstance* member : store_.elements()) {
        noteVolumeOrSet(*member, serialNumber, holdings);
        const auto* extent = dynamic_cast<const ZOT_TAStorageExtent*>(member);
        if (extent == nullptr || extent->getControllerIndex() != controllerIndex_) {
            continue;
        }
        if (const TroveArrayPhysicalDisk* disk = current.find(extent->identity())) {
            // One entry is added per extent, not per disk, so a member with two extents has its ID
            // here twice. logLinks relies on these repeats.
            holdings.memberIds.push_back(disk->getId());
        }
        for (const TroveArrayPhysicalDisk& disk : joined) {
            if (disk.identity() == extent->identity()) {
                holdings.joinedDataDisks += disk.getConfiguration() == DiskConfiguration::data ? 1 : 0;
                holdings.joinedSpares += disk.getConfiguration() == DiskConfiguration::spare ? 1 : 0;
            }
        }
    }
    // A logical disk that appeared in this poll has its volume, and perhaps its set, among the new objects.
    if (!holdings.volume || !holdings.redundancySet) {
        // Only the volume and the set are looked for here; the extent counts stay as the store
        // gave them.
        for (const auto& instance : instancesToAdd_) {
            noteVolumeOrSet(*instance, serialNumber, holdings);
        }
    }
    return holdings;
}

void MembershipLog::noteVolumeOrSet(const CmpiManagedInstance& instance, const std::string& serialNumber,
                                    Holdings& holdings) const {
    // Volumes and redundancy sets are both tested as LogicalDiskElement, so index and serial
    // number are compared once and the class name then tells them apart.
    const auto* element = dynamic_cast<const LogicalDiskElement*>(&instance);
    if (element == nullptr || element->getControllerIndex() != controllerIndex_ ||
        element->getSerialNumber() != serialNumber) {
        return;
    }
    if (instance.getClassName() == ZOT_TAStorageRedundancySet::className) {
        logger_.info("found redundancy set to modify ");
        holdings.redundancySet = true;
    } else if (instance.getClassName() == ZOT_TAStorageVolume::className) {
        logger_.info("found logical disk to modify ");
        holdings.volume = true;
    }
}

/// A spare that joined in the same poll as it started to stand in gets its links without a line; only a
/// change in the spare state of a member says which disk it replaces.
void MembershipLog::logLinks(const MemberChanges& changes, const Holdings& holdings) const {
    // The number of stored extents of a disk, or zero if it is no current member or has none
    // stored.
    const auto extentsOf = [&](int id) {
        return static_cast<std::size_t>(std::ranges::count(holdings.memberIds, id));
    };
    for (const int id : changes.passiveSpares) {
        logTimes(logger_, extentsOf(id), "found passive spare path");
    }

    // A joined spare implies a set even where none was found. With no set, one joined spare extent
    // and two joined data extents, the log gets one line for the new set and two for its data
    // extents. With neither set nor spare, the data extents get no line.
    bool hasRedundancySet = holdings.redundancySet;
    if (!hasRedundancySet && holdings.joinedSpares != 0) {
        logger_.info("create new redundancy set ");
        hasRedundancySet = true;
    }
    if (hasRedundancySet) {
        logTimes(logger_, holdings.joinedDataDisks, "create new redundancy set data storage extent");
    }

    // Every extent of the spare is paired with every extent of the replaced disk. With two extents
    // each, the first two lines appear twice and the last one four times. If the replaced disk has
    // no stored extent, only the first two are written.
    for (const SpareChange& spare : changes.activeSpares) {
        for (std::size_t extent = 0; extent < extentsOf(spare.id); ++extent) {
            logger_.info("found active path");
            logger_.info("got spared disk id");
            logTimes(logger_, extentsOf(spare.replacedId), "found spared disk path, create instance");
        }
    }
}

} // namespace ZOT
