// A storage controller and what is attached to it, as the inventory file describes them.
// A member is optional where a missing key has to be told from 0, false or empty.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZOT::Inventory {

struct Path {
    std::string port;
    int status = 0;

    bool operator==(const Path&) const = default;
};

struct Enclosure {
    std::string serialNumber;
    std::string manufacturer;
    std::string model;
    std::string fwVersion;
    int boxNumber = 0;
    std::uint32_t enclosureBoxNumber = 0;
    std::vector<Path> paths;
    int overallStatus = 0;
    int fanStatus = 0;
    int powerSupplyStatus = 0;
    int tempSensorStatus = 0;
    int backplaneSpeed = 0;
    std::uint32_t driveBays = 0;
    int duplexLocation = 0;

    bool operator==(const Enclosure&) const = default;
};

struct DiskStatistics {
    static constexpr auto names = std::to_array<std::string_view>({"AbortedCommands",
                                                                   "BadTargetErrors",
                                                                   "ECCRecoveredReadErrors",
                                                                   "FormatErrors",
                                                                   "HardReadErrors",
                                                                   "HardWriteErrors",
                                                                   "HardwareErrors",
                                                                   "HotPlugCount",
                                                                   "MediaFailures",
                                                                   "NotReadyErrors",
                                                                   "OtherTimeOuts",
                                                                   "SCSIBusFaults",
                                                                   "SectorsRead",
                                                                   "SectorsWritten",
                                                                   "SeekCount",
                                                                   "SeekErrors",
                                                                   "SpinUpErrors",
                                                                   "DRQTimeOuts",
                                                                   "RetryRecoveredReadErrors",
                                                                   "RetryRecoveredWriteErrors",
                                                                   "FailedReadRecovers",
                                                                   "FailedWriteRecovers",
                                                                   "ServiceHours"});

    /// What a drive reports for a counter that it does not keep.
    static constexpr std::uint64_t noValue = UINT64_MAX;

    /// In the order of `names`.
    std::array<std::uint64_t, names.size()> counters{};

    bool operator==(const DiskStatistics&) const = default;
};

struct PhysicalDisk {
    int id = 0;
    std::string serialNumber;
    std::string manufacturer;
    std::string model;
    std::string firmwareRevision;
    int status = 0;
    int configuration = 0;
    bool isActiveSpare = false;
    int lastFailureReason = 0;
    int box = 0;
    int enclosureBoxNumber = 0;
    int bay = 0;
    std::vector<Path> paths;
    std::uint32_t blockSize = 0;
    std::uint64_t totalBlocks = 0;
    std::uint64_t remainingBlocks = 0;
    int interface = 0;
    int placement = 0;
    bool isHotSwappable = false;
    std::uint32_t driveRotationalSpeed = 0;
    std::uint32_t negotiatedWidth = 0;
    std::uint64_t negotiatedSpeed = 0;
    std::uint64_t totalPowerOnHours = 0;
    int encryptionStatus = 0;
    bool sanitizeEraseSupported = false;
    bool cryptoScrambleEraseSupported = false;
    bool blockEraseSupported = false;
    bool overwriteEraseSupported = false;
    int troveCarrierAuthStatus = 0;
    std::string troveCarrierOtherAuthStatus;
    int troveCarrierAppFwRev = 0;
    int troveCarrierBootLoaderFwRev = 0;
    bool supportsGasGauge = false;
    int ssdWearStatus = 0;
    int percentEnduranceUsed = 0;
    int lifeRemaining = 0;
    std::optional<DiskStatistics> diskStatistics;

    bool operator==(const PhysicalDisk&) const = default;
};

struct SpareDisk {
    static constexpr int nothing = -1;

    int id = 0;
    int replaces = nothing;

    bool operator==(const SpareDisk&) const = default;
};

struct LogicalDisk {
    std::string serialNumber;
    std::uint32_t logicalVolumeNumber = 0;
    std::string driveLabel;
    std::string osName;
    int status = 0;
    int tolerance = 0;
    std::uint32_t blockSize = 0;
    std::uint64_t totalBlocks = 0;
    std::uint64_t stripeSize = 0;
    std::uint64_t consumedPhysicalBytes = 0;
    bool deleteable = false;
    int acceleratorStatus = 0;
    int encryptionStatus = 0;
    int percentComplete = 0;
    float rapidParityPercentComplete = 0;
    int ssdTrovePathStatus = 0;
    int logicalVolumeType = 0;
    std::uint16_t relatedLun = 0;
    int cacheVolumeCacheState = 0;
    /// Here and in `spareDisks`, an id may name no disk: the disk was pulled.
    std::vector<int> dataDisks;
    std::vector<SpareDisk> spareDisks;
    bool atLeastOneSpareAvailable = false;

    bool operator==(const LogicalDisk&) const = default;
};

struct License {
    std::string name;
    std::uint8_t version = 0;
    bool supported = false;
    std::uint16_t operationalStatus = 0;
    std::uint16_t licenseType = 0;
    std::int32_t installDate = 0;
    std::int32_t validDaysSinceInstall = 0;
    std::string identityInfoType;
    std::string identityInfoValue;

    bool operator==(const License&) const = default;
};

struct Physloc {
    std::uint8_t type = 0;
    std::uint8_t slot = 0;

    bool operator==(const Physloc&) const = default;
};

/// What a controller says about itself.
struct ControllerData {
    std::optional<std::string> controllerSerialNumber;
    std::optional<std::string> manufacturer;
    std::optional<std::string> model;
    std::optional<std::string> fwVersion;
    std::optional<std::string> driverName;
    std::optional<std::string> driverVersion;
    std::optional<Physloc> physloc;
    std::optional<int> pciSlotNumber;
    std::optional<std::vector<std::string>> taPorts;
    std::optional<int> controllerType;
    std::optional<int> controllerStatus;
    std::optional<int> controllerOperationalStatus;
    std::optional<int> controllerTemperature;
    std::optional<int> qpxSupportedType;
    std::optional<int> rebuildPriority;
    std::optional<int> expandPriority;
    std::optional<std::uint16_t> numberOfSasPorts;
    std::optional<std::uint16_t> numberOfSasInternalPorts;
    std::optional<std::uint16_t> numberOfSasExternalPorts;
    std::optional<std::uint16_t> numberOfScsiBuses;
    std::optional<int> batteryStatus;
    std::optional<int> superCapTemperature;
    std::optional<int> cacheBoardPresent;
    std::optional<int> cacheHasBattery;
    std::optional<int> cacheBackupPowerSource;
    std::optional<std::string> cacheSerialNumber;
    std::optional<int> cacheStatus;
    std::optional<int> cacheState;
    std::optional<int> cacheOperationalStatus;
    std::optional<int> cacheModuleTemperature;
    std::optional<std::uint32_t> cacheParityReadErrors;
    std::optional<std::uint32_t> cacheParityWriteErrors;
    std::optional<std::uint32_t> cacheSizeInBytes;
    std::optional<std::uint64_t> extendedCacheSizeTotal;
    std::optional<std::uint16_t> cacheReadPercent;
    std::optional<std::uint16_t> cacheWritePercent;
    bool splitCacheSupported = false;
    std::optional<std::uint32_t> cacheSizeTotal;
    std::optional<std::uint32_t> splitReadSize;
    std::optional<std::uint32_t> splitWriteSize;
    std::optional<int> readCacheStatus;
    std::optional<std::vector<int>> encryptionStatus;
    std::optional<int> encryptionSelfTestStatus;
    std::optional<int> encryptionCspNvramStatus;
    std::optional<int> encryptCntlrPwdSetStatus;
    std::optional<int> encryptCryptoOfficerPwdSetStatus;
    std::optional<int> encryptedCntlrPwdAvailStatus;
    std::optional<int> encryptFwLockStatus;
    std::optional<int> encryptLdCreationPolicy;
    std::optional<int> unencryptLdCreationPolicy;
    bool hbaModeSupported = false;
    bool hbaModeEnabled = false;
    bool sanitizeEraseSupported = false;
    bool supportsTroveCarrierAuthentication = false;

    bool operator==(const ControllerData&) const = default;
};

struct Controller {
    ControllerData data;
    bool identifyFails = false;
    std::vector<License> licenses;
    std::vector<Enclosure> enclosures;
    std::vector<PhysicalDisk> physicalDisks;
    std::vector<LogicalDisk> logicalDisks;

    bool operator==(const Controller&) const = default;
};

} // namespace ZOT::Inventory
