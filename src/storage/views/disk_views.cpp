#include "storage/views/disk_views.h"

#include "common/table.h"
#include "mra/codes.h"
#include "storage/model/statuses.h"

namespace ZOT {
namespace {

constexpr auto diskHealths = makeTable<HealthState>({
    {DiskStatus::ok, HealthState::ok},
    {DiskStatus::rebuilding, HealthState::ok},
    {DiskStatus::predictedFailure, HealthState::degraded},
    {DiskStatus::eraseQueued, HealthState::degraded},
    {DiskStatus::erasing, HealthState::degraded},
    {DiskStatus::erased, HealthState::degraded},
    {DiskStatus::onePathFailed, HealthState::degraded},
    {DiskStatus::degraded, HealthState::degraded},
    {DiskStatus::wornOut, HealthState::degraded},
    {DiskStatus::notAuthenticated, HealthState::degraded},
    {DiskStatus::failed, HealthState::criticalFailure},
    {DiskStatus::allPathsFailed, HealthState::criticalFailure},
});

/// Logs the constructor's name, which comes before the base's "cxtor()".
const Logger& announce(const Logger& logger, std::string_view className) {
    if (logger.infoEnabled()) {
        logger.forClass(className).info("%s::%s", className, className);
    }
    return logger;
}

std::string countedFromOne(std::uint64_t number) {
    return std::to_string(number + 1);
}

/// The views take both numbers as signed ones.
class Capacity {
public:
    Capacity(std::uint64_t blocks, std::uint32_t blockSize)
        : blocks_(blocks), blockSize_(static_cast<std::uint64_t>(static_cast<std::int32_t>(blockSize))) {}

    void addTo(CmpiInstance& instance) const {
        instance.addProperty("BlockSize", blockSize_);
        instance.addProperty("NumberOfBlocks", blocks_);
    }

    /// Such as "278GB". Rounded down twice: clients match on the figure.
    std::string inGigabytes() const {
        const auto megaBlocks = static_cast<std::uint64_t>(static_cast<std::int64_t>(blocks_) / 1048576);
        return std::to_string(static_cast<std::int64_t>(megaBlocks * blockSize_) / 1024) + "GB";
    }

private:
    std::uint64_t blocks_;
    std::uint64_t blockSize_;
};

template <class Disk>
Capacity capacityOf(const Disk& disk) {
    return {disk.getTotalBlocks(), disk.getBlockSize()};
}

std::vector<std::size_t> memberPositions(const TroveArrayLogicalDisk& volume, const PhysicalDiskList& disks) {
    std::vector<std::size_t> positions;
    for (const std::vector<int>& ids : {volume.getDataDiskIds(), volume.getSpareDiskIds()}) {
        for (const int id : ids) {
            if (const TroveArrayPhysicalDisk* disk = disks.findById(id)) {
                positions.push_back(disks.positionOf(*disk));
            }
        }
    }
    return positions;
}

std::string details(const TroveArrayPhysicalDisk& disk) {
    std::string text = " : Port " + disk.getPort() + " Box " + std::to_string(disk.getBox()) + " Bay " +
                       std::to_string(disk.getBay()) + " : " + capacityOf(disk).inGigabytes();
    const int configuration = disk.getConfiguration();
    if (configuration >= DiskConfiguration::unassigned && configuration <= DiskConfiguration::spare) {
        text += " : " + TroveArrayPhysicalDisk::diskConfigToStr(configuration) + " Disk";
    }
    return text + " : " + TroveArrayPhysicalDisk::diskStatusToStr(disk.getStatus());
}

} // namespace

KVVC_TAStorageVolume::KVVC_TAStorageVolume(const Logger& logger, std::string_view nameSpace,
                                           int controllerIndex, std::uint32_t logicalVolumeNumber,
                                           TroveArrayController& controller)
    : View(announce(logger, className), nameSpace, className, controllerIndex, controller),
      logicalVolumeNumber_(logicalVolumeNumber) {
    const LogicalDiskList disks = controller.getAllLogicalDisks();
    if (const TroveArrayLogicalDisk* disk = disks.findByVolumeNumber(logicalVolumeNumber)) {
        deviceId_ = withClassName(stripWhiteSpace(disk->getSerialNumber()));
        memberPositions_ = memberPositions(*disk, controller.getAllPhysicalDisks());
    } else {
        // No blank before the number: clients match on it.
        deviceId_ = "Logical Volume" + countedFromOne(logicalVolumeNumber) + " on " + controllerTag();
    }
}

CmpiObjectPath KVVC_TAStorageVolume::getPath() const {
    trace("getPath");
    return makeDevicePath(deviceId_);
}

CmpiInstance KVVC_TAStorageVolume::getInstance() const {
    trace("getInstance");
    const LogicalDiskList disks = getController().getAllLogicalDisks();
    std::string elementName =
        "Logical Volume " + countedFromOne(logicalVolumeNumber_) + " on " + controllerTag();

    CmpiInstance instance = instanceWithKeys();
    if (const TroveArrayLogicalDisk* disk = disks.findByVolumeNumber(logicalVolumeNumber_)) {
        instance.addProperty("HealthState", _getHealthState(*disk));
        capacityOf(*disk).addTo(instance);
        elementName += details(*disk);
    }
    instance.addProperty("ElementName", elementName);
    return instance;
}

std::string KVVC_TAStorageVolume::details(const TroveArrayLogicalDisk& disk) const {
    std::string text = " : " + TroveArrayLogicalDisk::toleranceToStr(disk.getTolerance()) + " : " +
                       capacityOf(disk).inGigabytes();
    const char* separator = " : Disk ";
    for (const std::size_t position : memberPositions_) {
        text += separator + countedFromOne(position);
        separator = ",";
    }
    return text + " : " + TroveArrayLogicalDisk::statusToStr(disk.getStatus());
}

HealthState KVVC_TAStorageVolume::_getHealthState(const TroveArrayLogicalDisk& disk) const {
    trace("_getHealthState");
    return volumeStatus(disk.getStatus()).health;
}

KVVC_TAStorageExtent::KVVC_TAStorageExtent(const Logger& logger, std::string_view nameSpace,
                                           int controllerIndex, std::size_t position,
                                           TroveArrayController& controller)
    : View(announce(logger, className), nameSpace, className, controllerIndex, controller),
      position_(position) {
    const PhysicalDiskList disks = controller.getAllPhysicalDisks();
    if (const TroveArrayPhysicalDisk* disk = findIn(disks)) {
        deviceId_ = withClassName(DiskLabel(*disk).modelAndSerial());
    } else {
        // No blank before "on": clients match on it.
        deviceId_ = "Disk " + countedFromOne(position) + "on " + controllerTag();
    }
}

CmpiObjectPath KVVC_TAStorageExtent::getPath() const {
    trace("getPath");
    return makeDevicePath(deviceId_);
}

CmpiInstance KVVC_TAStorageExtent::getInstance() const {
    trace("getInstance");
    const PhysicalDiskList disks = getController().getAllPhysicalDisks();
    const TroveArrayPhysicalDisk* disk = findIn(disks);
    const std::string caption = "Disk " + countedFromOne(position_) + " on " + controllerTag();

    CmpiInstance instance = instanceWithKeys();
    instance.addProperty("Caption", caption);
    if (disk != nullptr) {
        instance.addProperty("HealthState", _getHealthState(*disk));
        capacityOf(*disk).addTo(instance);
    }
    instance.addProperty("ElementName", disk != nullptr ? caption + details(*disk) : caption);
    instance.addProperty("Primordial", true);
    instance.addProperty("Name", disk != nullptr ? disk->getSerialNumber() : "");
    return instance;
}

const TroveArrayPhysicalDisk* KVVC_TAStorageExtent::findIn(const PhysicalDiskList& disks) const {
    return position_ < disks.size() ? &disks[position_] : nullptr;
}

HealthState KVVC_TAStorageExtent::_getHealthState(const TroveArrayPhysicalDisk& disk) const {
    trace("_getHealthState");
    return diskHealths.find(disk.getStatus()).value_or(HealthState::unknown);
}

} // namespace ZOT
