#pragma once

#include "mra/controller.h"
#include "storage/controller/array_system.h"
#include "storage/controller/packages.h"
#include "storage/controller/pools.h"
#include "storage/controller/protocol_controller.h"
#include "storage/controller/volume.h"
#include "storage/disk/drive_cage.h"
#include "storage/disk/redundancy_set.h"
#include "storage/disk/sas_initiator.h"
#include "storage/disk/storage_extent.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace ZOT {

/// The extents of a controller's data disks, or those of its spares.
class DiskPathRecords {
public:
    struct Match {
        /// The positions of the record and of the member, for the log.
        std::size_t record;
        std::size_t member;
        const TroveArrayPhysicalDisk* disk;
        const ZOT_TAStorageExtent* extent;
    };

    void add(const ZOT_TAStorageExtent& extent);
    std::size_t size() const { return records_.size(); }

    /// Null for a disk without a record.
    const ZOT_TAStorageExtent* find(const TroveArrayPhysicalDisk& disk) const;

    /// The members that have a record, in the order of the records.
    std::vector<Match> match(const PhysicalDiskList& members) const;

private:
    struct diskPathRecord {
        std::size_t position;
        const ZOT_TAStorageExtent* extent;
    };

    std::unordered_map<DiskIdentity, diskPathRecord> records_;
};

/// The objects of one controller that new ones are linked to. It owns none of them, and lives for the
/// controller's first load or for one turn of the update cycle.
///
/// Box numbers, bays, ports and serial numbers mean something only within their controller, so nothing of
/// another controller is ever in here.
struct ControllerModel {
    ControllerModel(int index, TroveArrayController& itsController)
        : controllerIndex(index), controller(itsController) {}

    /// Files the extent under the spares or the data disks, as its disk is configured; any other under
    /// neither.
    void addDiskPathRecord(const TroveArrayPhysicalDisk& disk, const ZOT_TAStorageExtent& extent);

    /// The extent of the data disk that a spare stands in for in the logical disk, or null.
    const ZOT_TAStorageExtent* findReplacedExtent(const TroveArrayLogicalDisk& logicalDisk,
                                                  const PhysicalDiskList& members,
                                                  const TroveArrayPhysicalDisk& spare) const;

    int controllerIndex;
    TroveArrayController& controller;

    const ZOT_TAArraySystem* arraySystem = nullptr;
    const ZOT_TAPhysicalPackage* physicalPackage = nullptr;
    const ZOT_TASCSIProtocolController* protocolController = nullptr;
    /// The pool of the controller's one configured array.
    const ZOT_TAStoragePool* storagePool = nullptr;
    std::vector<const ZOT_TAISASSCSIProtocolEndpoint*> initiatorEndpoints;

    /// By enclosure box number, in a type that holds a disk's signed one and an enclosure's unsigned one.
    std::unordered_map<std::int64_t, const ZOT_TADriveCage*> driveCagePaths;
    DiskPathRecords spareDiskPaths;
    DiskPathRecords nonSpareDiskPaths;

    /// By the logical disk's serial number.
    std::unordered_map<std::string, const ZOT_TAStorageVolume*> volumes;
    std::unordered_map<std::string, const ZOT_TAStorageRedundancySet*> redundancySets;
};

} // namespace ZOT
