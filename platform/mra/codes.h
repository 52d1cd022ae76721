// The codes that controllers report. They are plain numbers because any other may turn up too, and is passed
// on.
#pragma once

namespace ZOT {

namespace ControllerType {
inline constexpr int scsi = 1;
inline constexpr int sas = 2;
inline constexpr int sata = 3;
} // namespace ControllerType

/// Of the board alone.
namespace ControllerStatus {
inline constexpr int ok = 2;
inline constexpr int failed = 3;
} // namespace ControllerStatus

/// Of the board with its cache and battery.
namespace ControllerOperationalStatus {
inline constexpr int ok = 1;
inline constexpr int degraded = 2;
inline constexpr int failed = 3;
inline constexpr int unknown = 4;
} // namespace ControllerOperationalStatus

namespace BatteryStatus {
inline constexpr int ok = 1;
inline constexpr int failed = 2;
inline constexpr int notFullyCharged = 3;
} // namespace BatteryStatus

/// For `getCacheBoardPresent` and `getCacheHasBattery`.
namespace CachePart {
inline constexpr int present = 1;
inline constexpr int absent = 2;
} // namespace CachePart

namespace CacheStatus {
inline constexpr int ok = 1;
inline constexpr int temporarilyDisabled = 2;
inline constexpr int permanentlyDisabled = 3;
inline constexpr int failed = 4;
} // namespace CacheStatus

/// For `getEncryptionSelfTestStatus` and `getEncryptionCSPNvramStatus`.
namespace EncryptionCheck {
inline constexpr int ok = 1;
inline constexpr int failed = 3;
} // namespace EncryptionCheck

namespace LicenseStatus {
inline constexpr int ok = 2;
inline constexpr int duplicateFeature = 0x8000;
inline constexpr int expired = 0x8002;
inline constexpr int hardwareMismatch = 0x8003;
inline constexpr int invalidKey = 0x8004;
inline constexpr int unsupportedKey = 0x8005;
inline constexpr int serialNumberMismatch = 0x8006;
} // namespace LicenseStatus

namespace EnclosureStatus {
inline constexpr int ok = 2;
inline constexpr int degraded = 3;
inline constexpr int failed = 6;
} // namespace EnclosureStatus

namespace FanStatus {
inline constexpr int ok = 0x8001;
inline constexpr int degraded = 0x8002;
inline constexpr int failed = 0x8003;
} // namespace FanStatus

namespace PowerSupplyStatus {
inline constexpr int notRedundant = 0x8005;
inline constexpr int redundant = 0x8006;
inline constexpr int redundancyLost = 0x8007;
} // namespace PowerSupplyStatus

namespace TempSensorStatus {
inline constexpr int ok = 0x8009;
inline constexpr int warning = 0x800A;
inline constexpr int critical = 0x800B;
} // namespace TempSensorStatus

namespace DuplexLocation {
inline constexpr int none = 0;
inline constexpr int top = 1;
inline constexpr int bottom = 2;
} // namespace DuplexLocation

namespace DiskStatus {
inline constexpr int ok = 1;
inline constexpr int predictedFailure = 2;
inline constexpr int failed = 3;
inline constexpr int allPathsFailed = 4;
/// From here upwards, a status is an extended one.
inline constexpr int firstExtended = 0x8000;
inline constexpr int eraseQueued = 0x8000;
inline constexpr int erasing = 0x8001;
inline constexpr int erased = 0x8002;
inline constexpr int onePathFailed = 0x8003;
inline constexpr int degraded = 0x8004;
inline constexpr int rebuilding = 0x8005;
inline constexpr int wornOut = 0x8006;
inline constexpr int notAuthenticated = 0x8007;
} // namespace DiskStatus

namespace DiskConfiguration {
inline constexpr int unassigned = 1;
inline constexpr int data = 2;
inline constexpr int spare = 3;
} // namespace DiskConfiguration

namespace DiskInterface {
inline constexpr int sata = 2;
inline constexpr int sas = 3;
} // namespace DiskInterface

namespace SSDWearStatus {
inline constexpr int unknown = 0;
inline constexpr int ok = 1;
inline constexpr int lifeLow = 2;
inline constexpr int lifeVeryLow = 3;
inline constexpr int nearlyWornOut = 4;
inline constexpr int wornOut = 5;
} // namespace SSDWearStatus

namespace CarrierAuthStatus {
inline constexpr int authenticated = 2;
inline constexpr int other = 3;
} // namespace CarrierAuthStatus

namespace VolumeStatus {
inline constexpr int ok = 2;
inline constexpr int error = 3;
inline constexpr int failed = 4;
inline constexpr int diskDisconnected = 0x8000;
inline constexpr int expanding = 0x8001;
inline constexpr int overheating = 0x8002;
inline constexpr int overheated = 0x8003;
inline constexpr int redundancyReduced = 0x8004;
inline constexpr int notConfigured = 0x8005;
inline constexpr int expansionQueued = 0x8006;
inline constexpr int erasing = 0x8007;
inline constexpr int rebuildQueued = 0x8008;
inline constexpr int rebuilding = 0x8009;
inline constexpr int wrongDiskReplaced = 0x800A;
inline constexpr int eraseQueued = 0x800B;
inline constexpr int notReady = 0x800C;
inline constexpr int pathFailed = 0x800D;
inline constexpr int cachedDataLost = 0x800E;
inline constexpr int encryptionKeyMissing = 0x8010;
inline constexpr int encrypting = 0x8011;
inline constexpr int rekeying = 0x8012;
inline constexpr int encryptionQueued = 0x8013;
inline constexpr int rekeyQueued = 0x8014;
inline constexpr int cacheVolumeDegraded = 0x8015;
inline constexpr int cacheVolumeFlushing = 0x8016;
inline constexpr int parityInitQueued = 0x8017;
inline constexpr int parityInitRunning = 0x8018;
} // namespace VolumeStatus

/// The `getRelatedLUN` of a cache volume is the number of the cached volume that it serves.
namespace VolumeType {
inline constexpr int plain = 1;
inline constexpr int cache = 2;
inline constexpr int cached = 3;
} // namespace VolumeType

namespace Tolerance {
inline constexpr int raid0 = 1;
inline constexpr int raid1 = 2;
inline constexpr int raid10 = 3;
inline constexpr int raid4 = 4;
inline constexpr int raid5 = 5;
inline constexpr int raid51 = 6;
inline constexpr int raid6 = 7;
inline constexpr int raid50 = 8;
inline constexpr int raid60 = 9;
inline constexpr int raid1Triple = 10;
inline constexpr int raid10Triple = 11;
} // namespace Tolerance

} // namespace ZOT
