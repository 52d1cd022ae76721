#pragma once

#include "common/logger.h"
#include "common/managed_instance.h"
#include "storage/core/controller_model.h"
#include "storage/core/membership_ledger.h"
#include "storage/disk/disk_drive.h"

#include <cstddef>

namespace ZOT {

/// Makes the objects of enclosures, physical disks and logical disks, at load and for those that appear
/// later. Each family enters into the model what the next one links to, so they run in this order.
class Families {
public:
    Families(const Logger& logger, ControllerModel& model, MembershipLedger& ledger,
             ManagedInstances& managedInstances)
        : logger_(logger), model_(model), ledger_(ledger), managedInstances_(managedInstances) {}

    void _createAllEnclosureInstances(const EnclosureList& enclosures);
    void _createAllPhysicalDiskInstances(const PhysicalDiskList& disks);
    void _createAllLogicalDiskInstances(const LogicalDiskList& logicalDisks);

    /// The target port and endpoint of one path to a disk, with their links.
    void createTarget(const TroveArrayPhysicalDisk& disk, const TroveArrayPhysicalPath& path, int pathIndex,
                      const ZOT_TADiskDrive& drive, const ZOT_TAStorageExtent& extent);

private:
    /// An object of one element: its constructor takes the controller's index, the element and the
    /// controller.
    template <class T, class... Element>
    const T& makeFor(const Element&... element) {
        return managedInstances_.make<T>(model_.controllerIndex, element..., model_.controller);
    }

    template <class Link, class... Ends>
    void link(const Ends&... ends) {
        managedInstances_.make<Link>(ends...);
    }

    void createEnclosure(const TroveArrayEnclosure& enclosure);
    void createDisk(const TroveArrayPhysicalDisk& disk);
    void createDiskFirmware(const TroveArrayPhysicalDisk& disk, const ZOT_TADiskDrive& drive);
    void createDiskPackage(const TroveArrayPhysicalDisk& disk, const ZOT_TADiskDrive& drive);
    void createVolume(const TroveArrayLogicalDisk& logicalDisk, std::size_t position);
    void createRedundancySet(const TroveArrayLogicalDisk& logicalDisk, std::size_t position);
    void logDataDisk(const DiskPathRecords::Match& match) const;

    const Logger& logger_;
    ControllerModel& model_;
    MembershipLedger& ledger_;
    ManagedInstances& managedInstances_;
};

} // namespace ZOT
