/*
 * Presents disk records as copyable values and keeps them in lists that are searched by identity
 * or by id. The identity joins serial number, enclosure box number and bay; the comparison with an
 * earlier list and the searches for new and removed disks all match on it, while the id is what
 * volumes name their members by. Paths live in the base class, so the comparison asks it about
 * ports and takes the other values from the shared record.
 */
#include "mra/physical_disk.h"

#include "inventory/controller.h"
#include "mra/difference.h"

#include <cstddef>
#include <utility>

namespace ZOT {
namespace {

// Keeps the disks of `wanted` whose identity `searched` lacks. As the bay is part of the identity,
// a disk moved from bay 3 to bay 4 is missing in both directions, and so counts as removed and as
// new.
PhysicalDiskList missingFrom(const PhysicalDiskList& searched, const PhysicalDiskList& wanted) {
    return PhysicalDiskList(wanted.select([&](const auto& disk) { return !searched.find(disk.identity()); }));
}

} // namespace

using Record = Inventory::PhysicalDisk;

// The record is copied, so the caller's may go away afterwards. The base class gets the box number
// shown to people, not the enclosure box number, and gives it to each path.
TroveArrayPhysicalDisk::TroveArrayPhysicalDisk(const Record& record)
    : AttachedDevice(record.paths, record.box), record_(std::make_shared<const Record>(record)) {}

Comparison<TroveArrayPhysicalDisk> TroveArrayPhysicalDisk::compare(const PhysicalDiskList& last) const {
    const TroveArrayPhysicalDisk* older = last.find(identity());
    // Without an older disk of the same identity there is nothing to compare, and the default
    // result goes back. Otherwise the result carries a pointer into `last`, whose elements must
    // outlive its use.
    if (older == nullptr) {
        return {};
    }
    Difference difference(*older->record_, *record_);
    difference.note(&Record::box, PhysicalDiskChange::box);
    difference.note(&Record::bay, PhysicalDiskChange::bay);
    difference.note(&Record::status, PhysicalDiskChange::status);
    difference.note(&Record::configuration, PhysicalDiskChange::configuration);
    difference.note(&Record::remainingBlocks, PhysicalDiskChange::remainingBlocks);
    difference.note(&Record::isActiveSpare, PhysicalDiskChange::activeSpare);
    difference.note(&Record::ssdWearStatus, PhysicalDiskChange::ssdWearStatus);
    // This bit depends on whether statistics appeared or vanished, not on counters that merely
    // moved on.
    difference.noteIf(hasMNPData() != older->hasMNPData(), &Record::diskStatistics,
                      PhysicalDiskChange::hasMNPData);
    // Ports are compared without regard to order, so 1I, 2E against 2E, 1I is no change, and a
    // path's status does not count here.
    difference.noteIf(!hasSamePortsAs(*older), &Record::paths, PhysicalDiskChange::paths);
    return {difference.mask(ElementChange::other), older};
}

// Uses the enclosure box number, not the one shown to people, so a disk whose shown box changes is
// still found in the older list and compare can report the change.
DiskIdentity TroveArrayPhysicalDisk::identity() const {
    return {getSerialNumber(), getEnclosureBoxNumber(), getBay()};
}

std::string TroveArrayPhysicalDisk::getPort() const {
    // The list may be empty, and then there is no first path to index.
    return getPaths().empty() ? "" : getPaths()[0].getPort();
}

bool TroveArrayPhysicalDisk::hasMNPData() const {
    return record_->diskStatistics.has_value();
}

// Each slot gets its name even for a disk without statistics, whose values then all stay unset.
DiskStatistics TroveArrayPhysicalDisk::getDiskStatistics() const {
    using Stored = Inventory::DiskStatistics;
    // One index walks the names and the result together, so unequal lengths stop the build.
    static_assert(Stored::names.size() == std::tuple_size_v<DiskStatistics>);

    DiskStatistics statistics;
    for (std::size_t index = 0; index < statistics.size(); ++index) {
        statistics[index].name = Stored::names[index];
        // hasMNPData must be tested first, because the counters may be read only when the optional
        // is filled. The noValue marker becomes an unset value, so that readers cannot take it for
        // a count.
        if (hasMNPData() && record_->diskStatistics->counters[index] != Stored::noValue) {
            statistics[index].value = record_->diskStatistics->counters[index];
        }
    }
    return statistics;
}

int TroveArrayPhysicalDisk::getId() const {
    return record_->id;
}

const std::string& TroveArrayPhysicalDisk::getSerialNumber() const {
    return record_->serialNumber;
}

const std::string& TroveArrayPhysicalDisk::getManufacturer() const {
    return record_->manufacturer;
}

const std::string& TroveArrayPhysicalDisk::getModel() const {
    return record_->model;
}

const std::string& TroveArrayPhysicalDisk::getFirmWareRevision() const {
    return record_->firmwareRevision;
}

int TroveArrayPhysicalDisk::getStatus() const {
    return record_->status;
}

int TroveArrayPhysicalDisk::getConfiguration() const {
    return record_->configuration;
}

bool TroveArrayPhysicalDisk::getIsActiveSpare() const {
    return record_->isActiveSpare;
}

int TroveArrayPhysicalDisk::getLastFailureReason() const {
    return record_->lastFailureReason;
}

int TroveArrayPhysicalDisk::getBox() const {
    return record_->box;
}

int TroveArrayPhysicalDisk::getEnclosureBoxNumber() const {
    return record_->enclosureBoxNumber;
}

int TroveArrayPhysicalDisk::getBay() const {
    return record_->bay;
}

std::uint32_t TroveArrayPhysicalDisk::getBlockSize() const {
    return record_->blockSize;
}

std::uint64_t TroveArrayPhysicalDisk::getTotalBlocks() const {
    return record_->totalBlocks;
}

std::uint64_t TroveArrayPhysicalDisk::getRemainingBlocks() const {
    return record_->remainingBlocks;
}

int TroveArrayPhysicalDisk::getInterface() const {
    return record_->interface;
}

int TroveArrayPhysicalDisk::getPlacement() const {
    return record_->placement;
}

bool TroveArrayPhysicalDisk::getIsHotSwappable() const {
    return record_->isHotSwappable;
}

std::uint32_t TroveArrayPhysicalDisk::getDriveRotationalSpeed() const {
    return record_->driveRotationalSpeed;
}

std::uint32_t TroveArrayPhysicalDisk::getNegotiatedWidth() const {
    return record_->negotiatedWidth;
}

std::uint64_t TroveArrayPhysicalDisk::getNegotiatedSpeed() const {
    return record_->negotiatedSpeed;
}

std::uint64_t TroveArrayPhysicalDisk::getTotalPowerOnHours() const {
    return record_->totalPowerOnHours;
}

int TroveArrayPhysicalDisk::getEncryptionStatus() const {
    return record_->encryptionStatus;
}

bool TroveArrayPhysicalDisk::checkSanitizeEraseSupported() const {
    return record_->sanitizeEraseSupported;
}

bool TroveArrayPhysicalDisk::checkCryptoScrambleEraseSupported() const {
    return record_->cryptoScrambleEraseSupported;
}

bool TroveArrayPhysicalDisk::checkBlockEraseSupported() const {
    return record_->blockEraseSupported;
}

bool TroveArrayPhysicalDisk::checkOverWriteEraseSupported() const {
    return record_->overwriteEraseSupported;
}

int TroveArrayPhysicalDisk::getTroveCarrierAuthStatus() const {
    return record_->troveCarrierAuthStatus;
}

const std::string& TroveArrayPhysicalDisk::getTroveCarrierOtherAuthStatus() const {
    return record_->troveCarrierOtherAuthStatus;
}

int TroveArrayPhysicalDisk::getTroveCarrierAppFWRev() const {
    return record_->troveCarrierAppFwRev;
}

int TroveArrayPhysicalDisk::getTroveCarrierBootLoaderFWRev() const {
    return record_->troveCarrierBootLoaderFwRev;
}

bool TroveArrayPhysicalDisk::getSupportsGasGauge() const {
    return record_->supportsGasGauge;
}

int TroveArrayPhysicalDisk::getSSDWearStatus() const {
    return record_->ssdWearStatus;
}

int TroveArrayPhysicalDisk::getPercentEnduranceUsed() const {
    return record_->percentEnduranceUsed;
}

int TroveArrayPhysicalDisk::getLifeRemaining() const {
    return record_->lifeRemaining;
}

PhysicalDiskList::PhysicalDiskList(std::vector<TroveArrayPhysicalDisk> disks)
    : SharedList(std::move(disks)) {}

const TroveArrayPhysicalDisk* PhysicalDiskList::find(const DiskIdentity& identity) const {
    return byIdentity_.find(*this, identity);
}

const TroveArrayPhysicalDisk* PhysicalDiskList::findById(int id) const {
    return byId_.find(*this, id);
}

const TroveArrayPhysicalDisk* findPhysicalDiskInVector(const std::string& serialNumber,
                                                       int enclosureBoxNumber, int bay,
                                                       const PhysicalDiskList& list) {
    return list.find({serialNumber, enclosureBoxNumber, bay});
}

PhysicalDiskList findNewTAPhysicalDisks(const PhysicalDiskList& last, const PhysicalDiskList& present) {
    return missingFrom(last, present);
}

// Swaps the roles: the last disks are looked up among the present ones.
PhysicalDiskList findRemovedTAPhysicalDisks(const PhysicalDiskList& last, const PhysicalDiskList& present) {
    return missingFrom(present, last);
}

PhysicalDiskList withPresentPathsAsLast(const PhysicalDiskList& disks) {
    // Afterwards the last paths equal the present ones in each returned disk, so a search for new
    // paths between the two finds none.
    return PhysicalDiskList(disks.edited([](auto& disk) { disk.setLastAllPhysicalPaths(disk.getPaths()); }));
}

} // namespace ZOT
