/*
 * Publishes whether a logical disk still has a spare available. Each update cycle calls
 * manageDynamic, which looks the disk up by serial number and stores the result in status_. A
 * later getInstance reports that stored status without looking the disk up again, so it answers
 * even when the disk has left the list.
 */
#include "storage/disk/redundancy_set.h"

#include "common/properties.h"

namespace ZOT {
namespace {

constexpr std::uint16_t noLoadBalancing = 2;
constexpr std::uint16_t limitedSparing = 5;

} // namespace

CmpiObjectPath ZOT_TAStorageRedundancySet::getPath() const {
    // The serial number alone tells the sets apart. A serial number of "A1" gives
    // "ZOT_TAStorageRedundancySet-A1".
    return makePath({{"InstanceID", withClassName(getSerialNumber())}});
}

CmpiInstance ZOT_TAStorageRedundancySet::getInstance() const {
    CmpiInstance instance = instanceWithKeys();
    instance.addProperty("ElementName", "Storage Redundancy Set");
    instance.addProperty("RedundancyStatus", status_);
    instance.addProperty("LoadBalanceAlgorithm", noLoadBalancing);
    addToEach(instance, {"MinNumberNeeded", "MaxNumberSupported"}, std::uint32_t{0});
    // TypeOfSet is an array property, so the single value goes in as an array of one element.
    instance.addProperty("TypeOfSet", Uint16Array{limitedSparing});
    return instance;
}

void ZOT_TAStorageRedundancySet::manageDynamic(bool indicationsActive) {
    logManageDynamic(logger(), indicationsActive);
    // Uses findIn, not findLogicalDisk, because a missing disk must not fail the update cycle. It
    // counts as redundancyLost, just like a disk without an available spare.
    const TroveArrayLogicalDisk* disk = findIn(getController().getLastLogicalDisks());
    const RedundancyStatus status = disk && disk->getAtLeastOneSpareAvailable()
                                        ? RedundancyStatus::fullyRedundant
                                        : RedundancyStatus::redundancyLost;
    // An unchanged status ends the cycle here, so a lost spare is logged once and not again in
    // each cycle. As status_ starts as fullyRedundant, a set that has no spare in its first cycle
    // logs a change at once.
    if (status == status_) {
        return;
    }
    logger().info("Redundancy State change, Old: %d New: %d", status_, status);
    if (indicationsActive) {
        logger().info("Send Redundancy State change, Old: %d New: %d", status_, status);
    }
    // Stored last, because the log lines above still need the old value.
    status_ = status;
}

} // namespace ZOT
