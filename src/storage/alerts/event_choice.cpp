/*
 * Turns the status codes of a controller and its parts into the event numbers that receivers are
 * told. Most functions look the code up in a table built at compile time, and a code without a row
 * gives no event. Volumes and disks need more: several statuses share one event, so
 * volumeOperationalStatus builds on forVolume to say which status is meant, and forDiskAsFound
 * leaves the lower disk codes to forChangedDisk. The functions share no state and can be called in
 * any order.
 */
#include "storage/alerts/event_choice.h"

#include "common/operational_status.h"
#include "common/properties.h"
#include "common/table.h"
#include "mra/codes.h"

namespace ZOT::EventChoice {

std::optional<EventId> forOperationalStatus(std::optional<int> status) {
    static constexpr auto events = makeTable<EventId>({
        {ControllerOperationalStatus::ok, BoardEvent::ok},
        {ControllerOperationalStatus::failed, BoardEvent::failed},
    });
    return events.find(status);
}

std::optional<EventId> forBattery(std::optional<int> status) {
    static constexpr auto events = makeTable<EventId>({
        {BatteryStatus::ok, ControllerEvent::batteryOk},
        {BatteryStatus::failed, ControllerEvent::batteryFailed},
        {BatteryStatus::notFullyCharged, ControllerEvent::batteryNotFullyCharged},
    });
    return events.find(status);
}

std::optional<EventId> forCache(std::optional<int> status) {
    static constexpr auto events = makeTable<EventId>({
        {CacheStatus::ok, ControllerEvent::cacheOk},
        {CacheStatus::temporarilyDisabled, ControllerEvent::cacheTemporarilyDisabled},
        {CacheStatus::permanentlyDisabled, ControllerEvent::cachePermanentlyDisabled},
        {CacheStatus::failed, ControllerEvent::cacheFailed},
    });
    return events.find(status);
}

// Only a failure has an event, so a passed self-test is silent. An empty status compares unequal
// to failed and gives nothing either.
std::optional<EventId> forSelfTest(std::optional<int> status) {
    return status == EncryptionCheck::failed ? std::optional(ControllerEvent::selfTestFailed) : std::nullopt;
}

std::optional<EventId> forCspNvram(std::optional<int> status) {
    static constexpr auto events = makeTable<EventId>({
        {EncryptionCheck::ok, ControllerEvent::cspNvramOk},
        {EncryptionCheck::failed, ControllerEvent::cspNvramFailed},
    });
    return events.find(status);
}

std::optional<EventId> forFans(int status) {
    static constexpr auto events = makeTable<EventId>({
        {FanStatus::ok, EnclosureEvent::fansOk},
        {FanStatus::degraded, EnclosureEvent::fansDegraded},
        {FanStatus::failed, EnclosureEvent::fansFailed},
    });
    return events.find(status);
}

// There is no plain "ok" here. A supply that was never redundant and one that lost its redundancy
// are separate statuses with separate events.
std::optional<EventId> forPowerSupplies(int status) {
    static constexpr auto events = makeTable<EventId>({
        {PowerSupplyStatus::notRedundant, EnclosureEvent::powerNotRedundant},
        {PowerSupplyStatus::redundant, EnclosureEvent::powerRedundant},
        {PowerSupplyStatus::redundancyLost, EnclosureEvent::powerRedundancyLost},
    });
    return events.find(status);
}

std::optional<EventId> forTemperature(int status) {
    static constexpr auto events = makeTable<EventId>({
        {TempSensorStatus::ok, TemperatureEvent::ok},
        {TempSensorStatus::warning, TemperatureEvent::warning},
        {TempSensorStatus::critical, TemperatureEvent::critical},
    });
    return events.find(status);
}

// Several statuses fold into one event: error and failed both give failed, and rebuilding,
// overheating and notReady all give degraded. Queued encryption and queued rekeying give ok, since
// the volume still works normally until they start. A status added to VolumeStatus raises no event
// until it has a row here.
std::optional<EventId> forVolume(int status) {
    static constexpr auto events = makeTable<EventId>({
        {VolumeStatus::ok, VolumeEvent::ok},
        {VolumeStatus::error, VolumeEvent::failed},
        {VolumeStatus::failed, VolumeEvent::failed},
        {VolumeStatus::diskDisconnected, VolumeEvent::degraded},
        {VolumeStatus::expanding, VolumeEvent::expanding},
        {VolumeStatus::overheating, VolumeEvent::degraded},
        {VolumeStatus::overheated, VolumeEvent::degraded},
        {VolumeStatus::redundancyReduced, VolumeEvent::degraded},
        {VolumeStatus::notConfigured, VolumeEvent::degraded},
        {VolumeStatus::expansionQueued, VolumeEvent::expansionQueued},
        {VolumeStatus::erasing, VolumeEvent::erasing},
        {VolumeStatus::rebuildQueued, VolumeEvent::degraded},
        {VolumeStatus::rebuilding, VolumeEvent::degraded},
        {VolumeStatus::wrongDiskReplaced, VolumeEvent::degraded},
        {VolumeStatus::eraseQueued, VolumeEvent::degraded},
        {VolumeStatus::notReady, VolumeEvent::degraded},
        {VolumeStatus::pathFailed, VolumeEvent::pathFailed},
        {VolumeStatus::cachedDataLost, VolumeEvent::cachedDataLost},
        {VolumeStatus::encryptionKeyMissing, VolumeEvent::encryptionKeyMissing},
        {VolumeStatus::encrypting, VolumeEvent::encrypting},
        {VolumeStatus::rekeying, VolumeEvent::rekeying},
        {VolumeStatus::encryptionQueued, VolumeEvent::ok},
        {VolumeStatus::rekeyQueued, VolumeEvent::ok},
        {VolumeStatus::cacheVolumeDegraded, VolumeEvent::degraded},
        {VolumeStatus::cacheVolumeFlushing, VolumeEvent::degraded},
        {VolumeStatus::parityInitQueued, VolumeEvent::parityInitQueued},
        {VolumeStatus::parityInitRunning, VolumeEvent::parityInitRunning},
    });
    return events.find(status);
}

// The table lists only the events that are not simply degraded. An event missing from it, such as
// expanding or pathFailed, falls back to degraded, so a new volume event is reported as degraded
// unless it gets a row.
Uint16Array volumeOperationalStatus(int status) {
    static constexpr auto unlessDegraded = makeTable<operationalStatus, EventId>({
        {VolumeEvent::ok, operationalStatus::ok},
        {VolumeEvent::failed, operationalStatus::error},
        {VolumeEvent::cachedDataLost, operationalStatus::error},
        {VolumeEvent::encryptionKeyMissing, operationalStatus::error},
    });
    const std::optional<EventId> event = forVolume(status);
    // A status without an event has no known meaning here, so the list is just unknown and the raw
    // code is not added.
    if (!event) {
        return {opstatusToUint16(operationalStatus::unknown)};
    }
    Uint16Array statuses{opstatusToUint16(unlessDegraded.find(event).value_or(operationalStatus::degraded))};
    // The raw status follows only where it adds something. Rebuilding gives degraded and then the
    // rebuilding code, while error gives a single entry because the first one already says it.
    // Queued encryption maps to the ok event, so its list is ok alone.
    if (event != VolumeEvent::ok && status != VolumeStatus::error) {
        statuses.emplace_back(toUint16(status));
    }
    return statuses;
}

std::optional<EventId> forDiskAsFound(int status) {
    static constexpr auto events = makeTable<EventId>({
        {DiskStatus::wornOut, DiskEvent::wornOut},
        {DiskStatus::notAuthenticated, DiskEvent::notAuthenticated},
    });
    // Codes below wornOut are treated as for a changed disk. From wornOut upwards only the two
    // rows above count, so any other high code gives nothing here and does not become degraded.
    return status < DiskStatus::wornOut ? forChangedDisk(status) : events.find(status);
}

// Has no rows for wornOut and notAuthenticated, so it never returns the events of those names;
// forDiskAsFound does.
std::optional<EventId> forChangedDisk(int status) {
    static constexpr auto events = makeTable<EventId>({
        {DiskStatus::ok, DiskEvent::ok},
        {DiskStatus::predictedFailure, DiskEvent::predictedFailure},
        {DiskStatus::failed, DiskEvent::failed},
        {DiskStatus::allPathsFailed, DiskEvent::failed},
        {DiskStatus::erasing, DiskEvent::erasing},
        {DiskStatus::erased, DiskEvent::erased},
        {DiskStatus::rebuilding, DiskEvent::rebuilding},
    });
    const std::optional<EventId> event = events.find(status);
    // From firstExtended upwards an unlisted code still counts as trouble and becomes degraded.
    // Below it, an unlisted code gives no event. Listed codes keep their own event on either side.
    return status >= DiskStatus::firstExtended ? event.value_or(DiskEvent::degraded) : event;
}

// Unlike the volume and disk tables, this one gives the unknown status an event of its own. Its
// wornOut event is the same number that forDiskAsFound gives for a worn-out disk.
std::optional<EventId> forWear(int status) {
    static constexpr auto events = makeTable<EventId>({
        {SSDWearStatus::unknown, DiskEvent::wearUnknown},
        {SSDWearStatus::ok, DiskEvent::wearOk},
        {SSDWearStatus::lifeLow, DiskEvent::lifeLow},
        {SSDWearStatus::lifeVeryLow, DiskEvent::lifeVeryLow},
        {SSDWearStatus::nearlyWornOut, DiskEvent::nearlyWornOut},
        {SSDWearStatus::wornOut, DiskEvent::wornOut},
    });
    return events.find(status);
}

} // namespace ZOT::EventChoice
