#include "mra/enclosure.h"

#include "inventory/controller.h"
#include "mra/difference.h"

#include <utility>

namespace ZOT {
namespace {

EnclosureList missingFrom(const EnclosureList& searched, const EnclosureList& wanted) {
    return EnclosureList(wanted.select(
        [&](const auto& enclosure) { return !searched.find(enclosure.getEnclosureBoxNumber()); }));
}

} // namespace

using Record = Inventory::Enclosure;

TroveArrayEnclosure::TroveArrayEnclosure(const Record& record)
    : AttachedDevice(record.paths, record.boxNumber), record_(std::make_shared<const Record>(record)) {}

Comparison<TroveArrayEnclosure> TroveArrayEnclosure::compare(const EnclosureList& last) const {
    const TroveArrayEnclosure* older = last.find(getEnclosureBoxNumber());
    if (older == nullptr) {
        return {};
    }
    Difference difference(*older->record_, *record_);
    difference.note(&Record::fanStatus, EnclosureChange::fanStatus);
    difference.note(&Record::powerSupplyStatus, EnclosureChange::powerSupplyStatus);
    difference.note(&Record::tempSensorStatus, EnclosureChange::tempSensorStatus);
    difference.note(&Record::boxNumber, EnclosureChange::boxNumber);
    difference.noteIf(!hasSamePortsAs(*older), &Record::paths, EnclosureChange::paths);
    return {difference.mask(ElementChange::other), older};
}

const std::string& TroveArrayEnclosure::getSerialNumber() const {
    return record_->serialNumber;
}

const std::string& TroveArrayEnclosure::getManufacturer() const {
    return record_->manufacturer;
}

const std::string& TroveArrayEnclosure::getModel() const {
    return record_->model;
}

const std::string& TroveArrayEnclosure::getFWVersion() const {
    return record_->fwVersion;
}

int TroveArrayEnclosure::getBoxNumber() const {
    return record_->boxNumber;
}

std::uint32_t TroveArrayEnclosure::getEnclosureBoxNumber() const {
    return record_->enclosureBoxNumber;
}

int TroveArrayEnclosure::getOverallStatus() const {
    return record_->overallStatus;
}

int TroveArrayEnclosure::getFanStatus() const {
    return record_->fanStatus;
}

int TroveArrayEnclosure::getPowerSupplyStatus() const {
    return record_->powerSupplyStatus;
}

int TroveArrayEnclosure::getTempSensorStatus() const {
    return record_->tempSensorStatus;
}

int TroveArrayEnclosure::getBackplaneSpeed() const {
    return record_->backplaneSpeed;
}

std::uint32_t TroveArrayEnclosure::getDriveBays() const {
    return record_->driveBays;
}

int TroveArrayEnclosure::getDuplexLocation() const {
    return record_->duplexLocation;
}

EnclosureList::EnclosureList(std::vector<TroveArrayEnclosure> enclosures)
    : SharedList(std::move(enclosures)) {}

const TroveArrayEnclosure* EnclosureList::find(std::uint32_t enclosureBoxNumber) const {
    return byBox_.find(*this, enclosureBoxNumber);
}

const TroveArrayEnclosure* findEnclosureInVector(std::uint32_t enclosureBoxNumber,
                                                 const EnclosureList& list) {
    return list.find(enclosureBoxNumber);
}

EnclosureList findNewTAEnclosures(const EnclosureList& last, const EnclosureList& present) {
    return missingFrom(last, present);
}

EnclosureList findRemovedTAEnclosures(const EnclosureList& last, const EnclosureList& present) {
    return missingFrom(present, last);
}

EnclosureList withPresentPathsAsLast(const EnclosureList& enclosures) {
    return EnclosureList(
        enclosures.edited([](auto& enclosure) { enclosure.setLastAllPhysicalPaths(enclosure.getPaths()); }));
}

} // namespace ZOT
