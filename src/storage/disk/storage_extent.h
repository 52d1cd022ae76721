/*
 * Declares the extent of a physical disk and its links to the array system and to the drive. The
 * extent and the drive are two views of one disk, joined by the second link. Pools, volumes and
 * redundancy sets refer to the extent through links of their own.
 */
#pragma once

#include "common/association.h"
#include "storage/controller/array_system.h"
#include "storage/disk/disk_drive.h"
#include "storage/model/elements.h"

#include <string_view>

namespace ZOT {

/// A physical disk as raw space, which pools and volumes are made of.
class ZOT_TAStorageExtent final : public PhysicalDiskElement {
public:
    // Passed to the base class, and used directly by getPath when it builds the device path.
    static constexpr std::string_view className = "ZOT_TAStorageExtent";

    // The index and the disk have to belong to the given controller, as later requests search that
    // controller's list for the disk.
    ZOT_TAStorageExtent(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                        const TroveArrayPhysicalDisk& disk, TroveArrayController& controller)
        : PhysicalDiskElement(logger, nameSpace, className, controllerIndex, disk, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

// Makes the extent a part of the array system, which is the GroupComponent.
class ZOT_TAArraySystemStorageExtent final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAArraySystemStorageExtent(const Logger& logger, std::string_view nameSpace,
                                   const ZOT_TAArraySystem& arraySystem, const ZOT_TAStorageExtent& extent)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TAArraySystemStorageExtent",
                                         {"GroupComponent", arraySystem}, {"PartComponent", extent}) {}
};

// The extent depends on the drive, which provides its space. Both ends have to be of the same
// disk; the constructor does not compare them.
class ZOT_TADiskDriveStorageExtent final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TADiskDriveStorageExtent(const Logger& logger, std::string_view nameSpace,
                                 const ZOT_TADiskDrive& drive, const ZOT_TAStorageExtent& extent)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TADiskDriveStorageExtent",
                                         {"Antecedent", drive}, {"Dependent", extent}) {}
};

} // namespace ZOT
