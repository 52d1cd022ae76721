#include "storage/model/statuses.h"

#include "common/table.h"
#include "mra/codes.h"

namespace ZOT {
namespace {

/// The descriptions lack their subject.
Status controllerStatus(std::optional<int> code) {
    constexpr auto statuses = makeTable<Status>({
        {ControllerOperationalStatus::ok, okStatus(" is operating properly")},
        {ControllerOperationalStatus::degraded, degradedStatus(" Degraded")},
        {ControllerOperationalStatus::failed, majorFailureStatus(" Failed")},
    });
    return statuses.find(code).value_or(unknownStatus(" Unknown"));
}

} // namespace

void addControllerStatus(CmpiInstance& instance, const std::string& subject, std::optional<int> code) {
    const Status status = controllerStatus(code);
    addStatus(instance, {status.code, status.health, subject + std::string(status.description)});
}

HealthState controllerHealth(std::optional<int> code) {
    return controllerStatus(code).health;
}

Status volumeStatus(int code) {
    switch (code) {
    case VolumeStatus::ok:
    case VolumeStatus::encryptionQueued:
    case VolumeStatus::rekeyQueued:
        return okStatus("Logical Disk is operating properly");
    case VolumeStatus::error:
    case VolumeStatus::failed:
    case VolumeStatus::cachedDataLost:
    case VolumeStatus::encryptionKeyMissing:
        return criticalFailureStatus("Logical Disk has failed.");
    default:
        const bool degraded = (code >= VolumeStatus::diskDisconnected && code <= VolumeStatus::pathFailed) ||
                              (code >= VolumeStatus::encrypting && code <= VolumeStatus::parityInitRunning);
        return degraded ? degradedStatus("Logical Disk is degraded") : unknownStatus("Logical Disk Unknown");
    }
}

} // namespace ZOT
