/*
 * Computes the space and redundancy figures of a controller's storage pools and builds the
 * instances that carry them. Totals come from the disk list of the last cycle, while the remaining
 * space of a pool is read afresh. The two associations at the end report consumed space and use
 * only data of the last cycle. Capabilities are derived from the number of data disks, not from
 * the volumes that exist.
 */
#include "storage/controller/pools.h"

#include "common/properties.h"
#include "mra/codes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace ZOT {
namespace {

// Used for the capabilities of both the primordial pool and the configured arrays, since each
// describes a pool.
constexpr std::uint16_t storagePoolElement = 5;

// The block count to add up is chosen by a member pointer, so total and remaining space share one
// loop. Each disk is multiplied by its own block size, which allows mixed disks: 1000 blocks of
// 512 bytes and 500 of 4096 give 512000 + 2048000 = 2560000. An empty list gives 0.
std::uint64_t bytesOf(const PhysicalDiskList& disks,
                      std::uint64_t (TroveArrayPhysicalDisk::*blocks)() const) {
    std::uint64_t bytes = 0;
    for (const TroveArrayPhysicalDisk& disk : disks) {
        bytes += (disk.*blocks)() * disk.getBlockSize();
    }
    return bytes;
}

std::uint64_t totalBytes(const PhysicalDiskList& disks) {
    return bytesOf(disks, &TroveArrayPhysicalDisk::getTotalBlocks);
}

std::uint64_t remainingBytes(const PhysicalDiskList& disks) {
    return bytesOf(disks, &TroveArrayPhysicalDisk::getRemainingBlocks);
}

/// Both pools count every disk of the controller, spare and unassigned ones too.
void addPool(CmpiInstance& instance, const TroveArrayController& controller, const std::string& title,
             const std::string& idSuffix) {
    const TroveArrayControllerData& data = controller.getLastTAData();
    instance.addProperty("ElementName", controllerDisplayName(data) + ": " + title);
    // Without a serial number PoolID is left out. With one, the primordial pool uses it unchanged,
    // and array "A" appends ":A", which keeps the two pools apart.
    if (const std::optional<std::string>& serialNumber = data.getControllerSerialNumber()) {
        instance.addProperty("PoolID", *serialNumber + idSuffix);
    }
    instance.addProperty("TotalManagedSpace", totalBytes(controller.getLastAllPhysicalDisks()));
    // Read afresh, so until the next cycle it can exceed the total.
    instance.addProperty("RemainingManagedSpace", remainingBytes(controller.getAllPhysicalDisks()));
}

// For controller index 1, no slot gives "UNKNOWN-1", slot 3 gives "in Slot 3", slot 0 gives
// "Embedded 1" and a negative slot gives "External 1".
std::string placeBySlot(std::optional<int> slot, int controllerIndex) {
    if (!slot) {
        return "UNKNOWN-" + std::to_string(controllerIndex);
    }
    if (*slot > 0) {
        return "in Slot " + std::to_string(*slot);
    }
    return (*slot == 0 ? "Embedded " : "External ") + std::to_string(controllerIndex);
}

// Four data disks give a redundancy of 2 and two disks that may fail; five give 1 and two; a
// single disk gives 1 and none, so NoSinglePointOfFailure is false.
void addPossibleRedundancy(CmpiInstance& instance, const PhysicalDiskList& disks) {
    // Only disks configured for data count here, unlike in the pool totals.
    const std::ptrdiff_t dataDisks =
        std::ranges::count(disks, DiskConfiguration::data, &TroveArrayPhysicalDisk::getConfiguration);
    const bool canMirror = dataDisks % 2 == 0;
    // The template argument is spelled out because the literal 2 is an int and std::min cannot
    // deduce one type from two.
    const std::ptrdiff_t disksThatMayFail = std::min<std::ptrdiff_t>(dataDisks / 2, 2);

    addToEach(instance, {"DataRedundancyDefault", "DataRedundancyMax"}, toUint16(canMirror ? 2 : 1));
    instance.addProperty("DataRedundancyMin", std::uint16_t{1});
    addToEach(instance, {"NoSinglePointOfFailure", "NoSinglePointOfFailureDefault"}, disksThatMayFail > 0);
    addToEach(instance, {"PackageRedundancyDefault", "PackageRedundancyMax"}, toUint16(disksThatMayFail));
    instance.addProperty("PackageRedundancyMin", std::uint16_t{0});
}

} // namespace

CmpiObjectPath ZOT_TAPrimordialPool::getPath() const {
    return makePath({{"InstanceID", indexedName()}});
}

CmpiInstance ZOT_TAPrimordialPool::getInstance() const {
    CmpiInstance instance = instanceWithKeys();
    addPool(instance, getController(), "Primordial Pool", "");
    return instance;
}

CmpiObjectPath ZOT_TAStoragePool::getPath() const {
    return makePath({{"InstanceID", indexedName() + '-' + arrayId_}});
}

CmpiInstance ZOT_TAStoragePool::getInstance() const {
    CmpiInstance instance = instanceWithKeys();
    addPool(instance, getController(), "Array " + arrayId_, ':' + arrayId_);
    return instance;
}

CmpiObjectPath ZOT_TAStorageCapabilities::getPath() const {
    // The parentheses keep the dash with the identifier, so an empty identifier leaves no trailing
    // dash.
    return makePath({{"InstanceID", indexedName() + (arrayId_.empty() ? "" : '-' + arrayId_)}});
}

CmpiInstance ZOT_TAStorageCapabilities::getInstance() const {
    CmpiInstance instance = instanceWithKeys();
    // Slot 3 and array "A" give "Trove Array in Slot 3: Array A"; without an identifier the text
    // ends after the slot.
    instance.addProperty("ElementName", "Trove Array " +
                                            placeBySlot(lastData().getPCISlotNumber(), getControllerIndex()) +
                                            (arrayId_.empty() ? "" : ": Array " + arrayId_));
    instance.addProperty("ElementType", storagePoolElement);
    addToEach(instance, {"DeltaReservationDefault", "DeltaReservationMax", "DeltaReservationMin"},
              std::uint16_t{0});
    addPossibleRedundancy(instance, getController().getLastAllPhysicalDisks());
    return instance;
}

CmpiInstance ZOT_TAPrimordialPoolStoragePool::getInstance() const {
    const PhysicalDiskList& disks = controller_.getLastAllPhysicalDisks();
    CmpiInstance instance = instanceWithKeys();
    // Both sums must come from the same list: the difference is unsigned and would wrap to a huge
    // number if a newer reading had more space remaining than the old total.
    instance.addProperty("SpaceConsumed", totalBytes(disks) - remainingBytes(disks));
    return instance;
}

CmpiInstance ZOT_TAStoragePoolStorageVolume::getInstance() const {
    // Starts at 0, which is also the result when the controller has no logical disks.
    std::uint64_t consumed = 0;
    for (const TroveArrayLogicalDisk& disk : controller_.getLastLogicalDisks()) {
        consumed += disk.getConsumedPhysicalBytes();
    }
    CmpiInstance instance = instanceWithKeys();
    instance.addProperty("SpaceConsumed", consumed);
    return instance;
}

} // namespace ZOT
