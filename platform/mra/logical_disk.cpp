/*
 * Presents volume records as copyable values and keeps them in lists that are searched by serial
 * number or volume number. Two lists from different moments are set against each other: compare
 * reports what changed in a volume that both hold, and the new and removed searches report those
 * that only one holds. Volumes name their disks by id, so a separate physical disk list is needed
 * to turn members into disk objects.
 */
#include "mra/logical_disk.h"

#include "inventory/controller.h"
#include "mra/difference.h"

#include <algorithm>
#include <cstddef>
#include <set>

namespace ZOT {
namespace {

// Keeps the volumes of `wanted` whose serial number `searched` lacks. With serials A and B
// searched and B and C wanted, the result holds C.
LogicalDiskList missingFrom(const LogicalDiskList& searched, const LogicalDiskList& wanted) {
    return LogicalDiskList(
        wanted.select([&](const auto& disk) { return !searched.find(disk.getSerialNumber()); }));
}

} // namespace

using Record = Inventory::LogicalDisk;

TroveArrayLogicalDisk::TroveArrayLogicalDisk(const Record& record)
    : record_(std::make_shared<const Record>(record)) {}

// Volumes are matched by serial number alone, so one with a new label or volume number still finds
// its older self. The result carries a pointer into `last`, whose elements must stay alive while
// it is used.
Comparison<TroveArrayLogicalDisk> TroveArrayLogicalDisk::compare(const LogicalDiskList& last) const {
    const TroveArrayLogicalDisk* older = last.find(getSerialNumber());
    // A volume that `last` lacks gets the default result here; findNewTALogicalDisks is what
    // reports it.
    if (older == nullptr) {
        return {};
    }
    Difference difference(*older->record_, *record_);
    difference.note(&Record::totalBlocks, LogicalDiskChange::totalBlocks);
    difference.note(&Record::driveLabel, LogicalDiskChange::driveLabel);
    difference.note(&Record::tolerance, LogicalDiskChange::tolerance);
    difference.note(&Record::status, LogicalDiskChange::status);
    return {difference.mask(ElementChange::other), older};
}

std::vector<int> TroveArrayLogicalDisk::getSpareDiskIds() const {
    // Sized beforehand because transform writes over existing elements and does not append.
    std::vector<int> ids(record_->spareDisks.size());
    std::ranges::transform(record_->spareDisks, ids.begin(), &Inventory::SpareDisk::id);
    return ids;
}

std::optional<int> TroveArrayLogicalDisk::getReplacedDiskID(int spareId) const {
    const auto spare = std::ranges::find(record_->spareDisks, spareId, &Inventory::SpareDisk::id);
    // The end test must come first, since an unknown id leaves no spare to read. A spare that
    // replaces nothing gives the same empty answer.
    if (spare == record_->spareDisks.end() || spare->replaces == Inventory::SpareDisk::nothing) {
        return std::nullopt;
    }
    return spare->replaces;
}

PhysicalDiskList TroveArrayLogicalDisk::logicalToAllPhysicals(const PhysicalDiskList& disks) const {
    // The sorted set of positions does two jobs: a disk named twice counts once, and the members
    // follow the order of `disks`. Data disks 7 and 3 with spare 3, found at positions 2 and 0,
    // give positions 0 and 2.
    std::set<std::size_t> positions;
    const auto include = [&](int id) {
        // An id that `disks` does not hold is skipped, so the result can be shorter than the id
        // lists.
        if (const TroveArrayPhysicalDisk* disk = disks.findById(id)) {
            positions.insert(disks.positionOf(*disk));
        }
    };
    std::ranges::for_each(record_->dataDisks, include);
    std::ranges::for_each(record_->spareDisks, include, &Inventory::SpareDisk::id);

    std::vector<TroveArrayPhysicalDisk> members;
    members.reserve(positions.size());
    for (const std::size_t position : positions) {
        members.push_back(disks[position]);
    }
    return PhysicalDiskList(std::move(members));
}

const std::string& TroveArrayLogicalDisk::getSerialNumber() const {
    return record_->serialNumber;
}

std::uint32_t TroveArrayLogicalDisk::getLogicalVolumeNumber() const {
    return record_->logicalVolumeNumber;
}

const std::string& TroveArrayLogicalDisk::getDriveLabel() const {
    return record_->driveLabel;
}

const std::string& TroveArrayLogicalDisk::getOSName() const {
    return record_->osName;
}

int TroveArrayLogicalDisk::getStatus() const {
    return record_->status;
}

int TroveArrayLogicalDisk::getTolerance() const {
    return record_->tolerance;
}

std::uint32_t TroveArrayLogicalDisk::getBlockSize() const {
    return record_->blockSize;
}

std::uint64_t TroveArrayLogicalDisk::getTotalBlocks() const {
    return record_->totalBlocks;
}

std::uint64_t TroveArrayLogicalDisk::getStripeSize() const {
    return record_->stripeSize;
}

std::uint64_t TroveArrayLogicalDisk::getConsumedPhysicalBytes() const {
    return record_->consumedPhysicalBytes;
}

bool TroveArrayLogicalDisk::getDeleteable() const {
    return record_->deleteable;
}

int TroveArrayLogicalDisk::getAcceleratorStatus() const {
    return record_->acceleratorStatus;
}

int TroveArrayLogicalDisk::getEncryptionStatus() const {
    return record_->encryptionStatus;
}

int TroveArrayLogicalDisk::getPercentComplete() const {
    return record_->percentComplete;
}

float TroveArrayLogicalDisk::getRapidParityPercentComplete() const {
    return record_->rapidParityPercentComplete;
}

int TroveArrayLogicalDisk::getSSDTrovePathStatus() const {
    return record_->ssdTrovePathStatus;
}

int TroveArrayLogicalDisk::getLogicalVolumeType() const {
    return record_->logicalVolumeType;
}

std::uint16_t TroveArrayLogicalDisk::getRelatedLUN() const {
    return record_->relatedLun;
}

int TroveArrayLogicalDisk::getCacheVolumeCacheState() const {
    return record_->cacheVolumeCacheState;
}

bool TroveArrayLogicalDisk::getAtLeastOneSpareAvailable() const {
    return record_->atLeastOneSpareAvailable;
}

const std::vector<int>& TroveArrayLogicalDisk::getDataDiskIds() const {
    return record_->dataDisks;
}

LogicalDiskList::LogicalDiskList(std::vector<TroveArrayLogicalDisk> disks) : SharedList(std::move(disks)) {}

const TroveArrayLogicalDisk* LogicalDiskList::find(const std::string& serialNumber) const {
    return bySerialNumber_.find(*this, serialNumber);
}

const TroveArrayLogicalDisk* LogicalDiskList::findByVolumeNumber(std::uint32_t number) const {
    return byVolumeNumber_.find(*this, number);
}

const TroveArrayLogicalDisk* findLogicalDiskInVector(const std::string& serialNumber,
                                                     const LogicalDiskList& list) {
    return list.find(serialNumber);
}

LogicalDiskList findNewTALogicalDisks(const LogicalDiskList& last, const LogicalDiskList& present) {
    return missingFrom(last, present);
}

// The same search with the roles swapped: what the last list holds is looked up in the present
// one.
LogicalDiskList findRemovedTALogicalDisks(const LogicalDiskList& last, const LogicalDiskList& present) {
    return missingFrom(present, last);
}

LogicalDiskList withPresentMembersAsLast(const LogicalDiskList& logicalDisks, const PhysicalDiskList& disks) {
    // Whole disk objects are stored rather than ids, so a later look at the last members can still
    // describe a disk that has since left the present list.
    return LogicalDiskList(logicalDisks.edited(
        [&](auto& volume) { volume.setLastAllPhysicalDisks(volume.logicalToAllPhysicals(disks)); }));
}

} // namespace ZOT
