/*
 * Shows a physical disk as an extent of blocks. The path and the Name come from what the object
 * stored when it was made; size, status and hours come from the disk in the controller's last
 * list, so a request fails once the disk has left it.
 */
#include "storage/disk/storage_extent.h"

#include "common/properties.h"
#include "mra/codes.h"
#include "storage/disk/disk_status.h"
#include "storage/disk/vanished.h"

namespace ZOT {

CmpiObjectPath ZOT_TAStorageExtent::getPath() const {
    return storageDevicePath(className, lastData(), getControllerIndex(), label().localId());
}

CmpiInstance ZOT_TAStorageExtent::getInstance() const {
    const TroveArrayPhysicalDisk& disk = findDisk(Vanished::disk);

    CmpiInstance instance = instanceWithKeys();
    instance.addProperty("Name", getSerialNumber());
    instance.addProperty("ElementName", pathsToUserStr(disk.getPaths(), disk.getBay()));
    addExtentStatus(instance, disk);
    // Decided by the disk's own status: ExtentStatus is 11 while the disk is rebuilding and 2 in
    // any other state.
    addRebuildState(instance, disk.getStatus() == DiskStatus::rebuilding);
    addEnabledState(instance);
    instance.addProperty("BlockSize", std::uint64_t{disk.getBlockSize()});
    // Both properties get the disk's total, so no blocks are shown as held back or already used.
    addToEach(instance, {"ConsumableBlocks", "NumberOfBlocks"}, disk.getTotalBlocks());
    instance.addProperty("Primordial", true);
    // Zero hours are left out rather than published, so a client sees no property instead of a
    // value of 0.
    if (disk.getTotalPowerOnHours() != 0) {
        instance.addProperty("TotalPowerOnHours", disk.getTotalPowerOnHours());
    }
    return instance;
}

} // namespace ZOT
