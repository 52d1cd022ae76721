/*
 * Represents a controller together with its disks and enclosures as one system with one status. In
 * each update cycle manageDynamic has a RollUp walk through the last known state of all parts and
 * stores the result, which getInstance later publishes without looking at the parts again. A
 * published status is therefore as old as the last cycle. Identify requests are passed on to the
 * physical disks.
 */
#include "storage/controller/array_system.h"

#include "mra/codes.h"
#include "storage/model/identify.h"

namespace ZOT {
namespace {

constexpr Status operatingProperly = okStatus("Array is operating properly");
constexpr Status statusUnknown = unknownStatus("Array status is Unknown");

/// The last failure names the status; without one, the first lesser problem does.
class RollUp {
public:
    // The ranks are ok, unknown, degraded, failure, and the status can only climb. The order of
    // the walk decides the description within a rank: if a logical disk and an enclosure have both
    // failed, the result is "Storage Enclosure Failure", as enclosures come later. If the
    // controller and a physical disk are both merely degraded, the controller's text stays.
    explicit RollUp(const TroveArrayController& controller) {
        takeController(controller.getLastTAData().getControllerOperationalStatus());
        for (const TroveArrayLogicalDisk& disk : controller.getLastLogicalDisks()) {
            takeLogicalDisk(disk.getStatus());
        }
        for (const TroveArrayEnclosure& enclosure : controller.getLastAllEnclosures()) {
            takeEnclosure(enclosure.getOverallStatus());
        }
        for (const TroveArrayPhysicalDisk& disk : controller.getLastAllPhysicalDisks()) {
            takePhysicalDisk(disk.getStatus());
        }
    }

    const Status& status() const { return status_; }

private:
    void takeController(std::optional<int> code) {
        if (!code) {
            unknown();
        } else if (*code == ControllerOperationalStatus::degraded) {
            problem("Controller Non-Failure Problem");
        } else if (*code != ControllerOperationalStatus::ok &&
                   *code != ControllerOperationalStatus::unknown) {
            failure("Controller Failure");
        }
    }

    // Codes below ok count as unknown, and any code that is neither ok nor error counts as
    // degraded, so a code new to this table lowers the status rather than passing as healthy.
    void takeLogicalDisk(int code) {
        if (code < VolumeStatus::ok) {
            unknown();
        } else if (code == VolumeStatus::error) {
            failure("Logical Drive Failure");
        } else if (code != VolumeStatus::ok) {
            problem("Logical Drive Non-Failure Problem");
        }
    }

    void takeEnclosure(int code) {
        if (code == EnclosureStatus::failed) {
            failure("Storage Enclosure Failure");
        } else if (code != EnclosureStatus::ok) {
            problem("Storage Enclosure Non-Failure Problem");
        }
    }

    // A physical disk can bring the system down to degraded but not to failure, whatever its code.
    // A disk being rebuilt leaves the status as it is.
    void takePhysicalDisk(int code) {
        if (code != DiskStatus::ok && code != DiskStatus::rebuilding) {
            problem("Physical Drive Non-Failure Problem");
        }
    }

    // Replaces ok alone, so that a part without a known state cannot hide a problem already found.
    void unknown() {
        if (status_.code == operationalStatus::ok) {
            status_ = statusUnknown;
        }
    }

    void problem(std::string_view description) {
        if (status_.code == operationalStatus::ok || status_.code == operationalStatus::unknown) {
            status_ = degradedStatus(description);
        }
    }

    // Overwrites without a check, since no rank is higher. The texts passed in are literals and so
    // outlive the RollUp.
    void failure(std::string_view description) { status_ = majorFailureStatus(description); }

    Status status_ = operatingProperly;
};

} // namespace

// Until the first manageDynamic the system counts as ok. A controller that is already degraded at
// start therefore shows up as a change in the first cycle.
ZOT_TAArraySystem::ZOT_TAArraySystem(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                                     TroveArrayController& controller)
    : ControllerElement(logger, nameSpace, className, controllerIndex, controller),
      status_(operatingProperly) {}

CmpiObjectPath ZOT_TAArraySystem::getPath() const {
    return makePath({{"CreationClassName", className}, {"Name", systemName()}});
}

CmpiInstance ZOT_TAArraySystem::getInstance() const {
    CmpiInstance instance(getPath());
    instance.addKeyProperty("CreationClassName");
    instance.addProperty("ElementName", controllerDisplayName(lastData()));
    instance.addKeyProperty("Name");
    addVendorSpecificName(instance, systemName());
    addStatus(instance, status_);
    addEnabledState(instance);
    instance.addProperty("Dedicated", Uint16Array{Dedicated::storage, Dedicated::blockServer});
    return instance;
}

MethodResult ZOT_TAArraySystem::invokeMethod(const CmpiName& method, const CmpiArgs& arguments) const {
    // The callback hands the number it is given to all physical disks of the controller; which
    // methods and arguments are accepted is left to identify.
    return identify(logger(), method, arguments,
                    [&](std::uint32_t tenths) { return getController().identifyAllPhysicalDisks(tenths); });
}

void ZOT_TAArraySystem::manageDynamic(bool indicationsActive) {
    logManageDynamic(logger(), indicationsActive);
    // Must be a copy: status() returns a reference into a temporary RollUp that is gone at the end
    // of this statement.
    const Status status = RollUp(getController()).status();
    // Compares codes only. A move from "Logical Drive Failure" to "Storage Enclosure Failure" is
    // not logged, though the new text is stored below.
    if (status.code != status_.code) {
        logger().info("Array System status changed. Old: %d New %d", status_.code, status.code);
        if (indicationsActive) {
            logger().info("Send Array System Status changed indication");
        }
    }
    // Also when the code stays, so that the description never blames a part that is healthy again.
    status_ = status;
}

// The two arrays belong together by position, the description at an index telling what the
// identifier at that index is. Each has one element here, and an identifier added to one needs its
// description in the other.
void addVendorSpecificName(CmpiInstance& instance, const std::string& name) {
    instance.addProperty("NameFormat", "Other");
    instance.addProperty("OtherIdentifyingInfo", StringArray{name});
    instance.addProperty("IdentifyingDescriptions", StringArray{vendorSpecificName});
}

} // namespace ZOT
