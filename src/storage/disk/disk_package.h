#pragma once

#include "common/association.h"
#include "storage/disk/disk_drive.h"
#include "storage/disk/drive_cage.h"
#include "storage/model/elements.h"

#include <string_view>

namespace ZOT {

/// A physical disk as a part that can be replaced.
class ZOT_TADiskPhysicalPackage final : public PhysicalDiskElement {
public:
    static constexpr std::string_view className = "ZOT_TADiskPhysicalPackage";

    ZOT_TADiskPhysicalPackage(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                              const TroveArrayPhysicalDisk& disk, TroveArrayController& controller)
        : PhysicalDiskElement(logger, nameSpace, className, controllerIndex, disk, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

/// The bay that a disk sits in.
class ZOT_TADiskDriveLocation final : public PhysicalDiskElement {
public:
    static constexpr std::string_view className = "ZOT_TADiskDriveLocation";

    ZOT_TADiskDriveLocation(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                            const TroveArrayPhysicalDisk& disk, TroveArrayController& controller)
        : PhysicalDiskElement(logger, nameSpace, className, controllerIndex, disk, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

class ZOT_TADiskPhysicalPackageDiskDrive final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TADiskPhysicalPackageDiskDrive(const Logger& logger, std::string_view nameSpace,
                                       const ZOT_TADiskPhysicalPackage& package, const ZOT_TADiskDrive& drive)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TADiskPhysicalPackageDiskDrive",
                                         {"Dependent", drive}, {"Antecedent", package}) {}
};

class ZOT_TADiskPhysicalPackageDiskDriveLocation final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TADiskPhysicalPackageDiskDriveLocation(const Logger& logger, std::string_view nameSpace,
                                               const ZOT_TADiskPhysicalPackage& package,
                                               const ZOT_TADiskDriveLocation& location)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TADiskPhysicalPackageDiskDriveLocation",
                                         {"PhysicalLocation", location}, {"Element", package}) {}
};

class ZOT_TADriveCageDiskPhysicalPackage final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TADriveCageDiskPhysicalPackage(const Logger& logger, std::string_view nameSpace,
                                       const ZOT_TADriveCage& cage, const ZOT_TADiskPhysicalPackage& package)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TADriveCageDiskPhysicalPackage",
                                         {"PartComponent", package}, {"GroupComponent", cage}) {}
};

} // namespace ZOT
