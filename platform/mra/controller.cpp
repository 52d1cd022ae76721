#include "mra/controller.h"

#include "common/settings.h"
#include "inventory/controller.h"

#include <string>

namespace ZOT {
namespace {

template <class Element, class Record>
std::vector<Element> elementsOf(const std::vector<Record>& records) {
    return std::vector<Element>(records.begin(), records.end());
}

bool sameLists(const Inventory::Controller& one, const Inventory::Controller& other) {
    return one.enclosures == other.enclosures && one.physicalDisks == other.physicalDisks &&
           one.logicalDisks == other.logicalDisks;
}

std::string identifyLine(int controllerIndex, const PhysicalDiskList& disks, std::uint32_t duration) {
    std::string ids;
    for (const TroveArrayPhysicalDisk& disk : disks) {
        ids += (ids.empty() ? "" : ", ") + std::to_string(disk.getId());
    }
    return R"({"controller": )" + std::to_string(controllerIndex) + R"(, "disks": [)" + ids +
           R"(], "duration": )" + std::to_string(duration) + "}\n";
}

} // namespace

TroveArrayController::TroveArrayController(int index, std::shared_ptr<const Inventory::Controller> record,
                                           std::function<void()> look)
    : index_(index), look_(std::move(look)) {
    update(std::move(record));
}

TroveArrayControllerData TroveArrayController::getTAData() const {
    return present().data;
}

EnclosureList TroveArrayController::getAllEnclosures() const {
    return present().enclosures;
}

PhysicalDiskList TroveArrayController::getAllPhysicalDisks() const {
    return present().physicalDisks;
}

LogicalDiskList TroveArrayController::getAllLogicalDisks() const {
    return present().logicalDisks;
}

std::vector<TroveArrayLicense> TroveArrayController::getAllLicenseKey() const {
    return elementsOf<TroveArrayLicense>(present().record->licenses);
}

TroveArrayController::Ticket TroveArrayController::getControllerDataCount() const {
    return present().dataTicket;
}

TroveArrayController::Ticket TroveArrayController::getDiskVectorCount() const {
    return present().listsTicket;
}

TroveArrayController::Ticket TroveArrayController::getPossibleSignificantDiskVectorChangeCount() const {
    return present().listsTicket;
}

bool TroveArrayController::identifyAllPhysicalDisks(std::uint32_t duration) const {
    return identifyPhysicalDisks(getAllPhysicalDisks(), duration);
}

bool TroveArrayController::identifyPhysicalDisks(const PhysicalDiskList& disks,
                                                 std::uint32_t duration) const {
    return !present().record->identifyFails &&
           Settings::writeStateFile("identify.jsonl", identifyLine(index_, disks, duration),
                                    Settings::WriteMode::append) == Settings::WriteResult::written;
}

const TroveArrayController::Present& TroveArrayController::present() const {
    look_();
    return present_;
}

void TroveArrayController::update(std::shared_ptr<const Inventory::Controller> record) {
    const Inventory::Controller* earlier = present_.record.get();
    if (earlier == nullptr || earlier->data != record->data) {
        present_.data = TroveArrayControllerData(record->data);
        ++present_.dataTicket;
    }
    if (earlier == nullptr || !sameLists(*earlier, *record)) {
        present_.enclosures = EnclosureList(elementsOf<TroveArrayEnclosure>(record->enclosures));
        present_.physicalDisks = PhysicalDiskList(elementsOf<TroveArrayPhysicalDisk>(record->physicalDisks));
        present_.logicalDisks = LogicalDiskList(elementsOf<TroveArrayLogicalDisk>(record->logicalDisks));
        ++present_.listsTicket;
    }
    present_.record = std::move(record);
}

} // namespace ZOT
