/*
 * Declares the drive object of a physical disk and the association that ties it to its array
 * system. The drive builds its path and properties on request, and the association only names its
 * two ends.
 */
#pragma once

#include "common/association.h"
#include "storage/controller/array_system.h"
#include "storage/model/elements.h"

#include <string_view>

namespace ZOT {

/// A physical disk as a device: its health, wear and interface.
class ZOT_TADiskDrive final : public PhysicalDiskElement {
public:
    // The same constant goes to the base class and into the path, so the two cannot differ.
    static constexpr std::string_view className = diskDriveClassName;

    ZOT_TADiskDrive(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                    const TroveArrayPhysicalDisk& disk, TroveArrayController& controller)
        : PhysicalDiskElement(logger, nameSpace, className, controllerIndex, disk, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
    MethodResult invokeMethod(const CmpiName& method, const CmpiArgs& arguments) const override;
};

// The array system is the group and the drive its part. Both ends must exist before the link can
// be constructed, as it takes them by reference.
class ZOT_TAArraySystemDiskDrive final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAArraySystemDiskDrive(const Logger& logger, std::string_view nameSpace,
                               const ZOT_TAArraySystem& arraySystem, const ZOT_TADiskDrive& drive)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TAArraySystemDiskDrive",
                                         {"GroupComponent", arraySystem}, {"PartComponent", drive}) {}
};

} // namespace ZOT
