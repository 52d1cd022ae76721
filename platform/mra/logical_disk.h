#pragma once

#include "mra/changes.h"
#include "mra/codes.h"
#include "mra/physical_disk.h"
#include "mra/shared_list.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ZOT {

namespace Inventory {
struct LogicalDisk;
}

class LogicalDiskList;

/// A volume at one moment. Copies share the values.
class TroveArrayLogicalDisk {
public:
    explicit TroveArrayLogicalDisk(const Inventory::LogicalDisk& record);

    /// The logical disk's identity on its controller.
    const std::string& getSerialNumber() const;
    /// Counted from 0.
    std::uint32_t getLogicalVolumeNumber() const;
    const std::string& getDriveLabel() const;
    const std::string& getOSName() const;
    int getStatus() const;
    int getTolerance() const;
    std::uint32_t getBlockSize() const;
    std::uint64_t getTotalBlocks() const;
    std::uint64_t getStripeSize() const;
    std::uint64_t getConsumedPhysicalBytes() const;
    bool getDeleteable() const;
    int getAcceleratorStatus() const;
    int getEncryptionStatus() const;
    int getPercentComplete() const;
    float getRapidParityPercentComplete() const;
    int getSSDTrovePathStatus() const;
    int getLogicalVolumeType() const;
    std::uint16_t getRelatedLUN() const;
    int getCacheVolumeCacheState() const;
    bool getAtLeastOneSpareAvailable() const;

    /// Among these and the spares' ids are those of disks that have been pulled.
    const std::vector<int>& getDataDiskIds() const;
    std::vector<int> getSpareDiskIds() const;
    /// The id of the disk that a spare stands in for, if it does.
    std::optional<int> getReplacedDiskID(int spareId) const;

    /// The data disks and spares that `disks` holds, in its order and each once.
    PhysicalDiskList logicalToAllPhysicals(const PhysicalDiskList& disks) const;

    /// The members as the caller last stored them in this copy; none in a fresh one.
    const PhysicalDiskList& getLastAllPhysicalDisks() const { return lastMembers_; }
    void setLastAllPhysicalDisks(PhysicalDiskList members) { lastMembers_ = std::move(members); }

    /// The `LogicalDiskChange` and `ElementChange` bits.
    Comparison<TroveArrayLogicalDisk> compare(const LogicalDiskList& last) const;

    static std::string statusToStr(int status);
    static std::string toleranceToStr(int tolerance);

private:
    std::shared_ptr<const Inventory::LogicalDisk> record_;
    PhysicalDiskList lastMembers_;
};

class LogicalDiskList : public SharedList<TroveArrayLogicalDisk> {
public:
    LogicalDiskList() = default;
    explicit LogicalDiskList(std::vector<TroveArrayLogicalDisk> disks);

    /// Both give null when there is none.
    const TroveArrayLogicalDisk* find(const std::string& serialNumber) const;
    const TroveArrayLogicalDisk* findByVolumeNumber(std::uint32_t number) const;

private:
    Index<&TroveArrayLogicalDisk::getSerialNumber> bySerialNumber_{*this};
    Index<&TroveArrayLogicalDisk::getLogicalVolumeNumber> byVolumeNumber_{*this};
};

/// Points into the list; null when there is none.
const TroveArrayLogicalDisk* findLogicalDiskInVector(const std::string& serialNumber,
                                                     const LogicalDiskList& list);

LogicalDiskList findNewTALogicalDisks(const LogicalDiskList& last, const LogicalDiskList& present);
LogicalDiskList findRemovedTALogicalDisks(const LogicalDiskList& last, const LogicalDiskList& present);

/// The same logical disks, each with its present members, taken from `disks`, as its last ones.
LogicalDiskList withPresentMembersAsLast(const LogicalDiskList& logicalDisks, const PhysicalDiskList& disks);

} // namespace ZOT
