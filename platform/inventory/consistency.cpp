#include "inventory/consistency.h"

#include "inventory/controller.h"
#include "inventory/value.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ZOT::Inventory {
namespace {

constexpr std::size_t mostEncryptionStatuses = 8;

/// The values that the elements of one list have shown so far for something that tells them apart.
template <class Value>
class Distinct {
public:
    explicit Distinct(std::string_view what) : what_(what) {}

    void add(Value value, std::size_t index, const Place& place) {
        const auto [earlier, isNew] = indexes_.emplace(std::move(value), index);
        if (!isNew) {
            place.refuse("a unique " + std::string(what_) + ", not that of element " +
                         std::to_string(earlier->second) + " repeated");
        }
    }

private:
    std::string_view what_;
    std::map<Value, std::size_t> indexes_;
};

void checkEncryptionStatus(const std::vector<int>& statuses, const Place& list) {
    list.require(statuses.size() <= mostEncryptionStatuses, "at most eight values");
    for (std::size_t index = 0; index < statuses.size(); ++index) {
        (list / index).require(statuses[index] != 0, "a value other than 0");
    }
}

void checkEnclosures(const std::vector<Enclosure>& enclosures, const Place& list) {
    Distinct<std::uint32_t> boxes("enclosure box number");
    for (std::size_t index = 0; index < enclosures.size(); ++index) {
        boxes.add(enclosures[index].enclosureBoxNumber, index, list / index / "enclosure_box_number");
    }
}

void checkPhysicalDisks(const std::vector<PhysicalDisk>& disks, const Place& list) {
    Distinct<std::string_view> serialNumbers("serial number");
    Distinct<std::pair<int, int>> bays("box and bay for a disk without serial number");
    Distinct<int> ids("disk id");
    for (std::size_t index = 0; index < disks.size(); ++index) {
        const PhysicalDisk& disk = disks[index];
        if (disk.serialNumber.empty()) {
            bays.add({disk.enclosureBoxNumber, disk.bay}, index, list / index / "bay");
        } else {
            serialNumbers.add(disk.serialNumber, index, list / index / "serial_number");
        }
        ids.add(disk.id, index, list / index / "id");
    }
}

void checkLogicalDisks(const std::vector<LogicalDisk>& disks, const Place& list) {
    Distinct<std::string_view> serialNumbers("serial number");
    Distinct<std::uint32_t> numbers("volume number");
    for (std::size_t index = 0; index < disks.size(); ++index) {
        serialNumbers.add(disks[index].serialNumber, index, list / index / "serial_number");
        numbers.add(disks[index].logicalVolumeNumber, index, list / index / "logical_volume_number");
    }
}

} // namespace

void checkConsistency(const Controller& controller, const Place& place) {
    if (controller.data.encryptionStatus) {
        checkEncryptionStatus(*controller.data.encryptionStatus, place / "encryption_status");
    }
    checkEnclosures(controller.enclosures, place / "enclosures");
    checkPhysicalDisks(controller.physicalDisks, place / "physical_disks");
    checkLogicalDisks(controller.logicalDisks, place / "logical_disks");
}

} // namespace ZOT::Inventory
