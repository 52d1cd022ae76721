/*
 * Keeps the extents of a controller's disks findable by disk identity, and works out from them
 * which extents belong to a logical disk and which one a spare replaces. Extents are held as plain
 * pointers, so they must outlive the records.
 */
#include "storage/core/controller_model.h"

#include "mra/codes.h"

#include <algorithm>

namespace ZOT {

void DiskPathRecords::add(const ZOT_TAStorageExtent& extent) {
    // The position is the size before the insertion: 0 for the first record, 1 for the next.
    // emplace leaves an existing record alone, so a repeated identity keeps its first extent and
    // position.
    records_.emplace(extent.identity(), diskPathRecord{records_.size(), &extent});
}

const ZOT_TAStorageExtent* DiskPathRecords::find(const TroveArrayPhysicalDisk& disk) const {
    const auto record = records_.find(disk.identity());
    return record == records_.end() ? nullptr : record->second.extent;
}

std::vector<DiskPathRecords::Match> DiskPathRecords::match(const PhysicalDiskList& members) const {
    std::vector<Match> matches;
    for (const TroveArrayPhysicalDisk& member : members) {
        if (const auto record = records_.find(member.identity()); record != records_.end()) {
            matches.push_back(
                {record->second.position, members.positionOf(member), &member, record->second.extent});
        }
    }
    // The matches were gathered in member order; members with records 4 and 1 come out as 1, 4.
    std::ranges::sort(matches, {}, &Match::record);
    return matches;
}

void ControllerModel::addDiskPathRecord(const TroveArrayPhysicalDisk& disk,
                                        const ZOT_TAStorageExtent& extent) {
    if (disk.getConfiguration() == DiskConfiguration::spare) {
        spareDiskPaths.add(extent);
    } else if (disk.getConfiguration() == DiskConfiguration::data) {
        nonSpareDiskPaths.add(extent);
    }
}

const ZOT_TAStorageExtent* ControllerModel::findReplacedExtent(const TroveArrayLogicalDisk& logicalDisk,
                                                               const PhysicalDiskList& members,
                                                               const TroveArrayPhysicalDisk& spare) const {
    // No replaced id, no member with that id, or no data record for that member: each ends in
    // null.
    const std::optional<int> id = logicalDisk.getReplacedDiskID(spare.getId());
    const TroveArrayPhysicalDisk* replaced = id ? members.findById(*id) : nullptr;
    return replaced ? nonSpareDiskPaths.find(*replaced) : nullptr;
}

} // namespace ZOT
