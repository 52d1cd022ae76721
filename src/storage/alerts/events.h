// The events of the six storage senders. Receivers filter on these numbers.
#pragma once

#include "common/indication_db.h"

#include <cstdint>

namespace ZOT {

using EventId = std::uint32_t;

namespace BoardEvent {
// A number means something only within its group: 1 is ok for a board, a volume and a disk, but
// powerNotRedundant for an enclosure. The compiler does not catch a mix-up, because all groups
// share the type EventId.
inline constexpr EventId ok = 1;
inline constexpr EventId failed = 2;
} // namespace BoardEvent

namespace ControllerEvent {
inline constexpr EventId batteryOk = 6;
inline constexpr EventId batteryNotFullyCharged = 7;
inline constexpr EventId batteryFailed = 8;
inline constexpr EventId cacheOk = 9;
inline constexpr EventId cacheTemporarilyDisabled = 10;
inline constexpr EventId cachePermanentlyDisabled = 11;
inline constexpr EventId cacheFailed = 12;
// Has no "ok" partner, unlike the battery, cache and CSP NVRAM events.
inline constexpr EventId selfTestFailed = 14;
inline constexpr EventId cspNvramOk = 15;
inline constexpr EventId cspNvramFailed = 16;
// Not tied to a status: none of the EventChoice functions returns it.
inline constexpr EventId heartbeat = 100;
} // namespace ControllerEvent

namespace VolumeEvent {
inline constexpr EventId ok = 1;
inline constexpr EventId failed = 2;
// Covers many statuses, from a pulled disk to a flushing cache volume. Receivers learn which one
// from the operational status list, and for some statuses from the trap's status code.
inline constexpr EventId degraded = 3;
inline constexpr EventId pathFailed = 4;
inline constexpr EventId expanding = 5;
inline constexpr EventId erasing = 6;
inline constexpr EventId expansionQueued = 7;
inline constexpr EventId cachedDataLost = 8;
inline constexpr EventId encrypting = 9;
inline constexpr EventId encryptionKeyMissing = 10;
inline constexpr EventId parityInitQueued = 11;
inline constexpr EventId parityInitRunning = 12;
inline constexpr EventId rekeying = 13;
} // namespace VolumeEvent

namespace DiskEvent {
inline constexpr EventId ok = 1;
inline constexpr EventId failed = 2;
inline constexpr EventId rebuilding = 3;
inline constexpr EventId predictedFailure = 4;
// Also the fallback of forChangedDisk for extended status codes that have no row of their own.
inline constexpr EventId degraded = 5;
// Reached in two ways, through the disk's own status and through its SSD wear status.
inline constexpr EventId wornOut = 6;
inline constexpr EventId notAuthenticated = 7;
inline constexpr EventId wearOk = 8;
inline constexpr EventId nearlyWornOut = 9;
inline constexpr EventId lifeVeryLow = 10;
inline constexpr EventId lifeLow = 11;
inline constexpr EventId wearUnknown = 12;
inline constexpr EventId erasing = 13;
inline constexpr EventId erased = 14;
} // namespace DiskEvent

namespace EnclosureEvent {
inline constexpr EventId powerNotRedundant = 1;
inline constexpr EventId powerRedundant = 2;
inline constexpr EventId powerRedundancyLost = 3;
inline constexpr EventId fansOk = 4;
inline constexpr EventId fansDegraded = 5;
inline constexpr EventId fansFailed = 6;
} // namespace EnclosureEvent

namespace TemperatureEvent {
// Numbering goes on where EnclosureEvent stops at 6, so the two senders that share EnclosureAlert
// never use the same number for different things.
inline constexpr EventId ok = 7;
inline constexpr EventId warning = 8;
inline constexpr EventId critical = 9;
} // namespace TemperatureEvent

extern const IndicationDB boardEvents;
extern const IndicationDB controllerEvents;
extern const IndicationDB volumeEvents;
extern const IndicationDB diskEvents;
extern const IndicationDB enclosureEvents;
extern const IndicationDB temperatureEvents;

} // namespace ZOT
