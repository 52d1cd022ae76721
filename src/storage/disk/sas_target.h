// The disks' side of SAS: a port and an endpoint for each path to a disk.
#pragma once

#include "common/association.h"
#include "storage/controller/array_system.h"
#include "storage/disk/disk_drive.h"
#include "storage/disk/sas_initiator.h"
#include "storage/disk/storage_extent.h"
#include "storage/model/elements.h"

#include <string>
#include <string_view>
#include <utility>

namespace ZOT {

/// An object of one path to a disk. It shows the path as it was when it was found.
class TargetElement : public PhysicalDiskElement {
public:
    // The name of the controller's port that this path runs through. The reference points into
    // path_ and is valid as long as this object.
    const std::string& getPort() const { return path_.getPort(); }
    // The status from the time the object was made. A later change in the controller's data does
    // not reach it.
    int getPathStatus() const { return path_.getStatus(); }

    /// Tells the paths of one disk apart. Counted from 0.
    int getPathIndex() const { return pathIndex_; }

protected:
    // The path comes by value and is moved into the member. The derived constructors take it by
    // const reference, so one copy is made on the way and the caller's path is left as it was.
    TargetElement(const Logger& logger, std::string_view nameSpace, std::string_view className,
                  int controllerIndex, const TroveArrayPhysicalDisk& disk, TroveArrayPhysicalPath path,
                  int pathIndex, TroveArrayController& controller)
        : PhysicalDiskElement(logger, nameSpace, className, controllerIndex, disk, controller),
          path_(std::move(path)), pathIndex_(pathIndex) {}

    /// The text of the object's own key.
    std::string pathIdentity() const;

private:
    // The object's own copy, which is why the status can be read without searching the
    // controller's list.
    TroveArrayPhysicalPath path_;
    // Goes into the key and, for ports, into the shown name. The same path has to get the same
    // index when objects are made anew, or its key changes.
    int pathIndex_;
};

// One path to a disk seen as a port. A disk with two paths has two of these, with the indexes 0
// and 1.
class ZOT_TATSASPort final : public TargetElement {
public:
    static constexpr std::string_view className = "ZOT_TATSASPort";

    // The disk and the path have to belong together, and the index must be the position of that
    // path among the disk's paths. None of this is checked here.
    ZOT_TATSASPort(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                   const TroveArrayPhysicalDisk& disk, const TroveArrayPhysicalPath& path, int pathIndex,
                   TroveArrayController& controller)
        : TargetElement(logger, nameSpace, className, controllerIndex, disk, path, pathIndex, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

// The protocol side of the same path, and the one that also publishes the path's status. The links
// below join it to its port, its drive and the array system.
class ZOT_TATSASSCSIProtocolEndpoint final : public TargetElement {
public:
    static constexpr std::string_view className = "ZOT_TATSASSCSIProtocolEndpoint";

    ZOT_TATSASSCSIProtocolEndpoint(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                                   const TroveArrayPhysicalDisk& disk, const TroveArrayPhysicalPath& path,
                                   int pathIndex, TroveArrayController& controller)
        : TargetElement(logger, nameSpace, className, controllerIndex, disk, path, pathIndex, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

/// Whether the target is reached through that initiator.
bool initiatorEndpointMatches(const ZOT_TATSASSCSIProtocolEndpoint& target,
                              const ZOT_TAISASSCSIProtocolEndpoint& initiator);

/// The whole way from a port of the controller to a disk's extent.
class ZOT_TASCSIInitiatorTargetLogicalUnitPath final : public CmpiManagedInstanceMultiAssociation {
public:
    // Takes three ends, hence the base class for multiple associations. The initiator and target
    // should be a pair for which initiatorEndpointMatches holds, and the extent that of the
    // target's disk; the constructor takes them unchecked.
    ZOT_TASCSIInitiatorTargetLogicalUnitPath(const Logger& logger, std::string_view nameSpace,
                                             const ZOT_TAISASSCSIProtocolEndpoint& initiator,
                                             const ZOT_TATSASSCSIProtocolEndpoint& target,
                                             const ZOT_TAStorageExtent& extent)
        : CmpiManagedInstanceMultiAssociation(
              logger, nameSpace, "ZOT_TASCSIInitiatorTargetLogicalUnitPath",
              {{"Initiator", initiator}, {"Target", target}, {"LogicalUnit", extent}}),
          target_(target) {}

    CmpiInstance getInstance() const override;

private:
    // A reference, not a copy, because getInstance reads the path status from it. The endpoint
    // must therefore outlive this link: when a disk goes, remove the link first.
    const ZOT_TATSASSCSIProtocolEndpoint& target_;
};

// Makes a disk's port a part of the array system, in the same roles as the controller's own ports
// have in ZOT_TAArraySystemISASPort.
class ZOT_TAArraySystemTSASPort final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAArraySystemTSASPort(const Logger& logger, std::string_view nameSpace,
                              const ZOT_TAArraySystem& arraySystem, const ZOT_TATSASPort& port)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TAArraySystemTSASPort",
                                         {"GroupComponent", arraySystem}, {"PartComponent", port}) {}
};

// The counterpart of ZOT_TAArraySystemISASSCSIProtocolEndpoint for the disks' side, with the same
// roles, so clients can follow both sides alike.
class ZOT_TAArraySystemTSASSCSIProtocolEndpoint final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAArraySystemTSASSCSIProtocolEndpoint(const Logger& logger, std::string_view nameSpace,
                                              const ZOT_TAArraySystem& arraySystem,
                                              const ZOT_TATSASSCSIProtocolEndpoint& endpoint)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TAArraySystemTSASSCSIProtocolEndpoint",
                                         {"Antecedent", arraySystem}, {"Dependent", endpoint}) {}
};

// Joins the port and the endpoint of one path.
class ZOT_TATSASPortTSASSCSIProtocolEndpoint final : public CmpiManagedInstanceAssociation {
public:
    // Both ends have to be of the same disk and the same path index. With two paths, port 0 goes
    // with endpoint 0 and port 1 with endpoint 1.
    ZOT_TATSASPortTSASSCSIProtocolEndpoint(const Logger& logger, std::string_view nameSpace,
                                           const ZOT_TATSASPort& port,
                                           const ZOT_TATSASSCSIProtocolEndpoint& endpoint)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TATSASPortTSASSCSIProtocolEndpoint",
                                         {"Dependent", endpoint}, {"Antecedent", port}) {}
};

// Leads from a drive to an endpoint through which it can be reached. Since an endpoint stands for
// one path, a drive with two paths takes two of these links.
class ZOT_TADiskDriveTSASSCSIProtocolEndpoint final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TADiskDriveTSASSCSIProtocolEndpoint(const Logger& logger, std::string_view nameSpace,
                                            const ZOT_TADiskDrive& drive,
                                            const ZOT_TATSASSCSIProtocolEndpoint& endpoint)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TADiskDriveTSASSCSIProtocolEndpoint",
                                         {"AvailableSAP", endpoint}, {"ManagedElement", drive}) {}
};

} // namespace ZOT
