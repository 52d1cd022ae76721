/*
 * Declares the object that shows a disk's counters and the link that leads to it from the drive.
 * The counters are not stored here: the object knows which disk it belongs to and reads them again
 * for each request.
 */
#pragma once

#include "common/association.h"
#include "storage/disk/disk_drive.h"
#include "storage/model/elements.h"

#include <string_view>

namespace ZOT {

/// The error and activity counters of a disk that keeps them.
class ZOT_TAMediaAccessStatData final : public PhysicalDiskElement {
public:
    // Also the start of the InstanceID, followed by "-" and the disk's local id, so changing it
    // changes the keys that clients hold.
    static constexpr std::string_view className = "ZOT_TAMediaAccessStatData";

    // The disk is used for its label. The controller is kept by reference and has to outlive the
    // object.
    ZOT_TAMediaAccessStatData(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                              const TroveArrayPhysicalDisk& disk, TroveArrayController& controller)
        : PhysicalDiskElement(logger, nameSpace, className, controllerIndex, disk, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

// The drive is the ManagedElement and the counters are its Stats. The caller has to pass a drive
// and statistics of the same disk.
class ZOT_TADiskDriveMediaAccessStatData final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TADiskDriveMediaAccessStatData(const Logger& logger, std::string_view nameSpace,
                                       const ZOT_TADiskDrive& drive,
                                       const ZOT_TAMediaAccessStatData& statistics)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TADiskDriveMediaAccessStatData",
                                         {"ManagedElement", drive}, {"Stats", statistics}) {}
};

} // namespace ZOT
