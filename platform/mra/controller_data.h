#pragma once

#include "mra/changes.h"
#include "mra/codes.h"
#include "mra/physloc.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ZOT {

namespace Inventory {
struct ControllerData;
}

/// What a controller said about itself at one moment. Copies share the values. A getter gives nothing for a
/// value that the controller did not deliver.
class TroveArrayControllerData {
public:
    /// Delivers nothing.
    TroveArrayControllerData();
    explicit TroveArrayControllerData(const Inventory::ControllerData& record);

    const std::optional<std::string>& getControllerSerialNumber() const;
    const std::optional<std::string>& getManufacturer() const;
    const std::optional<std::string>& getModel() const;
    const std::optional<std::string>& getFWVersion() const;
    const std::optional<std::string>& getDriverName() const;
    const std::optional<std::string>& getDriverVersion() const;

    std::optional<physloc_t> getPhysloc() const;
    std::optional<int> getPCISlotNumber() const;
    const std::optional<std::vector<std::string>>& getTAPorts() const;

    std::optional<int> getControllerType() const;
    std::optional<int> getControllerStatus() const;
    std::optional<int> getControllerOperationalStatus() const;
    std::optional<int> getControllerTemperature() const;
    std::optional<int> getQPXSupportedType() const;
    std::optional<int> getRebuildPriority() const;
    std::optional<int> getExpandPriority() const;
    std::optional<std::uint16_t> getNumberOfSASPorts() const;
    std::optional<std::uint16_t> getNumberOfSASInternalPorts() const;
    std::optional<std::uint16_t> getNumberOfSASExternalPorts() const;
    std::optional<std::uint16_t> getNumberOfSCSIBuses() const;

    std::optional<int> getBatteryStatus() const;
    std::optional<int> getSuperCapTemperature() const;
    std::optional<int> getCacheBoardPresent() const;
    std::optional<int> getCacheHasBattery() const;
    std::optional<int> getCacheBackupPowerSource() const;
    const std::optional<std::string>& getCacheSerialNumber() const;
    std::optional<int> getCacheStatus() const;
    std::optional<int> getCacheState() const;
    std::optional<int> getCacheOperationalStatus() const;
    std::optional<int> getCacheModuleTemperature() const;
    std::optional<std::uint32_t> getCacheParityReadErrors() const;
    std::optional<std::uint32_t> getCacheParityWriteErrors() const;
    std::optional<std::uint32_t> getCacheSizeInBytes() const;
    std::optional<std::uint64_t> getExtendedCacheSizeTotal() const;
    std::optional<std::uint16_t> getCacheReadPercent() const;
    std::optional<std::uint16_t> getCacheWritePercent() const;

    bool checkSplitCacheSupported() const;
    std::optional<std::uint32_t> getCacheSizeTotal() const;
    std::optional<std::uint32_t> getSplitReadSize() const;
    std::optional<std::uint32_t> getSplitWriteSize() const;
    std::optional<int> getReadCacheStatus() const;

    /// Up to eight values, none of them 0.
    const std::optional<std::vector<int>>& getEncryptionStatus() const;
    std::optional<int> getEncryptionSelfTestStatus() const;
    std::optional<int> getEncryptionCSPNvramStatus() const;
    std::optional<int> getEncryptCntlrPwdSetStatus() const;
    std::optional<int> getEncryptCryptoOfficerPwdSetStatus() const;
    std::optional<int> getEncryptedCntlrPwdAvailStatus() const;
    std::optional<int> getEncryptFWLockStatus() const;
    std::optional<int> getEncryptLDCreationPolicy() const;
    std::optional<int> getUnencryptLDCreationPolicy() const;

    bool checkHBAModeSupported() const;
    bool checkHBAModeEnabled() const;
    bool checkSanitizeEraseSupported() const;
    bool getSupportsTroveCarrierAuthentication() const;

    /// The `ControllerChange` bits.
    ChangeMask compare(const TroveArrayControllerData& older) const;

    static std::string operationalStatusToStr(int status);
    static std::string qpxToStr(int type);
    static std::string batteryStatusToStr(int status);
    static std::string cacheBoardPresentToStr(int presence);
    static std::string cacheHasBatteryToStr(int presence);
    static std::string cacheStatusToStr(int status);
    static std::string cacheStateToStr(int state);
    static std::string rebuildPriorityToStr(int priority);
    static std::string expandPriorityToStr(int priority);

private:
    std::shared_ptr<const Inventory::ControllerData> record_;
};

} // namespace ZOT
