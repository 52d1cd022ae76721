#include "storage/disk/disk_status.h"

#include "common/properties.h"
#include "common/table.h"
#include "mra/codes.h"

namespace ZOT {
namespace {

constexpr Status operatingProperly = okStatus("Physical Disk is operating properly");
constexpr Status predictedToFail{operationalStatus::predictiveFailure, HealthState::degraded,
                                 "Physical Disk is predicted to fail."};
constexpr Status failed = criticalFailureStatus("Physical Disk has failed.");
constexpr Status statusUnknown = unknownStatus("Physical Disk Unknown");

constexpr auto plainStatuses = makeTable<Status>({
    {DiskStatus::ok, operatingProperly},
    {DiskStatus::predictedFailure, predictedToFail},
    {DiskStatus::failed, failed},
});

constexpr auto degradedTexts = makeTable<const char*>({
    {DiskStatus::eraseQueued, "Physical Disk has secure erase queued."},
    {DiskStatus::erasing, "Physical Disk has secure erase in progress."},
    {DiskStatus::erased, "Physical Disk has completed secure erase."},
    {DiskStatus::onePathFailed, "Physical Disk has had a failure on one of its paths."},
});

void addExtended(CmpiInstance& instance, const Status& status, int code, const char* text) {
    addStatus(instance, status, ExtendedStatus{toUint16(code), text});
}

void addCommonStatus(CmpiInstance& instance, int code) {
    if (code == DiskStatus::allPathsFailed) {
        // Under the code of a single failed path: clients match on it.
        addExtended(instance, failed, DiskStatus::onePathFailed,
                    "Physical Disk has had a failure on all of its paths.");
    } else if (code == DiskStatus::rebuilding) {
        addExtended(instance, operatingProperly, code, "Physical Disk data is being rebuilt.");
    } else if (code >= DiskStatus::firstExtended) {
        addExtended(instance, degradedStatus("Physical Disk is degraded."), code,
                    degradedTexts.find(code).value_or("Physical Disk has unknown extended status."));
    } else {
        addStatus(instance, plainStatuses.find(code).value_or(statusUnknown));
    }
}

} // namespace

void addDriveStatus(CmpiInstance& instance, const TroveArrayPhysicalDisk& disk,
                    bool controllerAuthenticatesCarriers) {
    const int code = disk.getStatus();
    if (code < DiskStatus::wornOut) {
        addCommonStatus(instance, code);
    } else if (code == DiskStatus::wornOut && disk.getSupportsGasGauge()) {
        addExtended(instance, predictedToFail, code, "A Solid State wear out has occurred.");
    } else if (code == DiskStatus::notAuthenticated && controllerAuthenticatesCarriers) {
        addExtended(instance, degradedStatus("Physical Disk has Degraded."), code,
                    "The physical drive was not able to be authenticated and could not be validated.");
    } else {
        addStatus(instance, statusUnknown);
    }
}

void addExtentStatus(CmpiInstance& instance, const TroveArrayPhysicalDisk& disk) {
    addCommonStatus(instance, disk.getStatus());
}

} // namespace ZOT
