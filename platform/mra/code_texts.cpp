// The words that operators read for the codes, in instances, alerts and the log.

#include "mra/codes.h"
#include "mra/controller_data.h"
#include "mra/enclosure.h"
#include "mra/logical_disk.h"
#include "mra/physical_disk.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace ZOT {
namespace {

struct CodeText {
    int code;
    const char* text;
};

std::string textOf(int code, std::initializer_list<CodeText> table) {
    const auto* row = std::ranges::find(table, code, &CodeText::code);
    return row != table.end() ? row->text : "Unknown";
}

std::string presenceText(int presence) {
    return textOf(presence, {{CachePart::present, "Present"}, {CachePart::absent, "Not present"}});
}

std::string priorityText(int priority) {
    return textOf(priority, {{1, "Low"}, {2, "Medium"}, {3, "High"}});
}

} // namespace

std::string TroveArrayControllerData::operationalStatusToStr(int status) {
    return textOf(status, {{ControllerOperationalStatus::ok, "OK"},
                           {ControllerOperationalStatus::degraded, "Degraded"},
                           {ControllerOperationalStatus::failed, "Failed"}});
}

std::string TroveArrayControllerData::qpxToStr(int type) {
    return textOf(type, {{1, "Supported"}, {2, "Not supported"}});
}

std::string TroveArrayControllerData::batteryStatusToStr(int status) {
    return textOf(status, {{BatteryStatus::ok, "OK"},
                           {BatteryStatus::failed, "Failed"},
                           {BatteryStatus::notFullyCharged, "Not fully charged"}});
}

std::string TroveArrayControllerData::cacheBoardPresentToStr(int presence) {
    return presenceText(presence);
}

std::string TroveArrayControllerData::cacheHasBatteryToStr(int presence) {
    return presenceText(presence);
}

std::string TroveArrayControllerData::cacheStatusToStr(int status) {
    return textOf(status, {{CacheStatus::ok, "OK"},
                           {CacheStatus::temporarilyDisabled, "Temporarily disabled"},
                           {CacheStatus::permanentlyDisabled, "Permanently disabled"},
                           {CacheStatus::failed, "Failed"}});
}

/// A state is the controller's own reason for turning its cache off; support needs the number.
std::string TroveArrayControllerData::cacheStateToStr(int state) {
    return state == 0 ? "Normal" : "Disable code " + std::to_string(state);
}

std::string TroveArrayControllerData::rebuildPriorityToStr(int priority) {
    return priorityText(priority);
}

std::string TroveArrayControllerData::expandPriorityToStr(int priority) {
    return priorityText(priority);
}

std::string TroveArrayEnclosure::OverallStatusToStr(int status) {
    return textOf(status, {{EnclosureStatus::ok, "OK"},
                           {EnclosureStatus::degraded, "Degraded"},
                           {EnclosureStatus::failed, "Failed"}});
}

std::string TroveArrayEnclosure::FanStatusToStr(int status) {
    return textOf(status,
                  {{FanStatus::ok, "OK"}, {FanStatus::degraded, "Degraded"}, {FanStatus::failed, "Failed"}});
}

std::string TroveArrayEnclosure::PowerSupplyStatusToStr(int status) {
    return textOf(status, {{PowerSupplyStatus::notRedundant, "Not redundant"},
                           {PowerSupplyStatus::redundant, "Redundant"},
                           {PowerSupplyStatus::redundancyLost, "Redundancy lost"}});
}

std::string TroveArrayEnclosure::TempSensorStatusToStr(int status) {
    return textOf(status, {{TempSensorStatus::ok, "OK"},
                           {TempSensorStatus::warning, "Too warm"},
                           {TempSensorStatus::critical, "Overheated"}});
}

std::string TroveArrayPhysicalDisk::diskStatusToStr(int status) {
    return textOf(status, {{DiskStatus::ok, "OK"},
                           {DiskStatus::predictedFailure, "Predicted to fail"},
                           {DiskStatus::failed, "Failed"},
                           {DiskStatus::allPathsFailed, "All paths failed"},
                           {DiskStatus::eraseQueued, "Erase queued"},
                           {DiskStatus::erasing, "Erasing"},
                           {DiskStatus::erased, "Erase complete"},
                           {DiskStatus::onePathFailed, "One path failed"},
                           {DiskStatus::degraded, "Degraded"},
                           {DiskStatus::rebuilding, "Rebuilding"},
                           {DiskStatus::wornOut, "Worn out"},
                           {DiskStatus::notAuthenticated, "Not authenticated"}});
}

std::string TroveArrayPhysicalDisk::diskConfigToStr(int configuration) {
    return textOf(configuration, {{DiskConfiguration::unassigned, "Unassigned"},
                                  {DiskConfiguration::data, "Data"},
                                  {DiskConfiguration::spare, "Spare"}});
}

/// A reason is the controller's own diagnosis; support needs the number.
std::string TroveArrayPhysicalDisk::diskLastFailureReasonToStr(int reason) {
    return reason == 0 ? "No failure recorded" : "Failure code " + std::to_string(reason);
}

std::string TroveArrayPhysicalDisk::SSDWearStatusToStr(int status) {
    return textOf(status, {{SSDWearStatus::ok, "OK"},
                           {SSDWearStatus::lifeLow, "Remaining life low"},
                           {SSDWearStatus::lifeVeryLow, "Remaining life very low"},
                           {SSDWearStatus::nearlyWornOut, "Nearly worn out"},
                           {SSDWearStatus::wornOut, "Worn out"}});
}

std::string TroveArrayLogicalDisk::statusToStr(int status) {
    return textOf(status, {{VolumeStatus::ok, "OK"},
                           {VolumeStatus::error, "Error"},
                           {VolumeStatus::failed, "Failed"},
                           {VolumeStatus::diskDisconnected, "Disk disconnected"},
                           {VolumeStatus::expanding, "Expanding"},
                           {VolumeStatus::overheating, "Overheating"},
                           {VolumeStatus::overheated, "Overheated"},
                           {VolumeStatus::redundancyReduced, "Redundancy reduced"},
                           {VolumeStatus::notConfigured, "Not configured"},
                           {VolumeStatus::expansionQueued, "Expansion queued"},
                           {VolumeStatus::erasing, "Erasing"},
                           {VolumeStatus::rebuildQueued, "Rebuild queued"},
                           {VolumeStatus::rebuilding, "Rebuilding"},
                           {VolumeStatus::wrongDiskReplaced, "Wrong disk replaced"},
                           {VolumeStatus::eraseQueued, "Erase queued"},
                           {VolumeStatus::notReady, "Not ready"},
                           {VolumeStatus::pathFailed, "Path failed"},
                           {VolumeStatus::cachedDataLost, "Cached data lost"},
                           {VolumeStatus::encryptionKeyMissing, "Encryption key missing"},
                           {VolumeStatus::encrypting, "Encrypting"},
                           {VolumeStatus::rekeying, "Changing encryption key"},
                           {VolumeStatus::encryptionQueued, "Encryption queued"},
                           {VolumeStatus::rekeyQueued, "Key change queued"},
                           {VolumeStatus::cacheVolumeDegraded, "Cache volume degraded"},
                           {VolumeStatus::cacheVolumeFlushing, "Cache volume flushing"},
                           {VolumeStatus::parityInitQueued, "Parity initialisation queued"},
                           {VolumeStatus::parityInitRunning, "Initialising parity"}});
}

std::string TroveArrayLogicalDisk::toleranceToStr(int tolerance) {
    return textOf(tolerance, {{Tolerance::raid0, "RAID 0"},
                              {Tolerance::raid1, "RAID 1"},
                              {Tolerance::raid10, "RAID 10"},
                              {Tolerance::raid4, "RAID 4"},
                              {Tolerance::raid5, "RAID 5"},
                              {Tolerance::raid51, "RAID 51"},
                              {Tolerance::raid6, "RAID 6"},
                              {Tolerance::raid50, "RAID 50"},
                              {Tolerance::raid60, "RAID 60"},
                              {Tolerance::raid1Triple, "RAID 1 Triple"},
                              {Tolerance::raid10Triple, "RAID 10 Triple"}});
}

} // namespace ZOT
