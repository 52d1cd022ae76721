#pragma once

#include "mra/changes.h"
#include "mra/codes.h"
#include "mra/disk_identity.h"
#include "mra/physical_path.h"
#include "mra/shared_list.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZOT {

namespace Inventory {
struct PhysicalDisk;
}

class PhysicalDiskList;

struct DiskCounter {
    /// Such as "HardReadErrors"; valid for ever.
    std::string_view name;
    /// Unset for a counter that the disk does not keep.
    std::optional<std::uint64_t> value;
};

/// From "AbortedCommands" to "ServiceHours", in the order in which they are published.
using DiskStatistics = std::array<DiskCounter, 23>;

/// A disk at one moment. Copies share the values.
class TroveArrayPhysicalDisk : public AttachedDevice {
public:
    explicit TroveArrayPhysicalDisk(const Inventory::PhysicalDisk& record);

    DiskIdentity identity() const;
    /// What logical disks and identify requests name the disk by.
    int getId() const;
    const std::string& getSerialNumber() const;
    const std::string& getManufacturer() const;
    const std::string& getModel() const;
    const std::string& getFirmWareRevision() const;

    int getStatus() const;
    int getConfiguration() const;
    bool getIsActiveSpare() const;
    int getLastFailureReason() const;

    /// The box number shown to people.
    int getBox() const;
    int getEnclosureBoxNumber() const;
    int getBay() const;
    /// Of the first path; empty when there is none.
    std::string getPort() const;

    std::uint32_t getBlockSize() const;
    std::uint64_t getTotalBlocks() const;
    std::uint64_t getRemainingBlocks() const;
    int getInterface() const;
    int getPlacement() const;
    bool getIsHotSwappable() const;
    std::uint32_t getDriveRotationalSpeed() const;
    std::uint32_t getNegotiatedWidth() const;
    std::uint64_t getNegotiatedSpeed() const;
    std::uint64_t getTotalPowerOnHours() const;

    int getEncryptionStatus() const;
    bool checkSanitizeEraseSupported() const;
    bool checkCryptoScrambleEraseSupported() const;
    bool checkBlockEraseSupported() const;
    bool checkOverWriteEraseSupported() const;

    int getTroveCarrierAuthStatus() const;
    const std::string& getTroveCarrierOtherAuthStatus() const;
    int getTroveCarrierAppFWRev() const;
    int getTroveCarrierBootLoaderFWRev() const;

    bool getSupportsGasGauge() const;
    int getSSDWearStatus() const;
    int getPercentEnduranceUsed() const;
    int getLifeRemaining() const;

    /// Whether the disk delivers statistics.
    bool hasMNPData() const;
    DiskStatistics getDiskStatistics() const;

    /// The `PhysicalDiskChange` and `ElementChange` bits.
    Comparison<TroveArrayPhysicalDisk> compare(const PhysicalDiskList& last) const;

    static std::string diskStatusToStr(int status);
    static std::string diskConfigToStr(int configuration);
    static std::string diskLastFailureReasonToStr(int reason);
    static std::string SSDWearStatusToStr(int status);

private:
    std::shared_ptr<const Inventory::PhysicalDisk> record_;
};

class PhysicalDiskList : public SharedList<TroveArrayPhysicalDisk> {
public:
    PhysicalDiskList() = default;
    explicit PhysicalDiskList(std::vector<TroveArrayPhysicalDisk> disks);

    /// Both give null when there is none.
    const TroveArrayPhysicalDisk* find(const DiskIdentity& identity) const;
    const TroveArrayPhysicalDisk* findById(int id) const;

private:
    Index<&TroveArrayPhysicalDisk::identity> byIdentity_{*this};
    Index<&TroveArrayPhysicalDisk::getId> byId_{*this};
};

/// Points into the list; null when no disk has the `DiskIdentity` made of these three.
const TroveArrayPhysicalDisk* findPhysicalDiskInVector(const std::string& serialNumber,
                                                       int enclosureBoxNumber, int bay,
                                                       const PhysicalDiskList& list);

PhysicalDiskList findNewTAPhysicalDisks(const PhysicalDiskList& last, const PhysicalDiskList& present);
PhysicalDiskList findRemovedTAPhysicalDisks(const PhysicalDiskList& last, const PhysicalDiskList& present);

/// The same disks, each with its present paths as its last ones.
PhysicalDiskList withPresentPathsAsLast(const PhysicalDiskList& disks);

} // namespace ZOT
