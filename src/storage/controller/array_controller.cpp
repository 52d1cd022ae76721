/*
 * Publishes one array controller as a CMPI instance, built afresh from the last data read at each
 * call. getInstance takes a single reference to that data, starts the instance from the path, and
 * then passes both to one helper per topic, each of which adds its own group of properties. Most
 * values are passed on as delivered, with codes narrowed to 16 bits on the way. Two capability
 * flags, for split cache and for HBA mode, decide which further properties appear. The helpers
 * keep no state and do not depend on one another's results.
 */
#include "storage/controller/array_controller.h"

#include "common/properties.h"
#include "storage/model/statuses.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ZOT {
namespace {

// Fills the encryption list when the controller delivers one without entries.
constexpr std::uint16_t noEncryptionStatus = 0;

/// The controller's own codes are passed on as they are.
void addCode(CmpiInstance& instance, const char* name, std::optional<int> code) {
    // The optional is converted as a whole, so a missing code reaches addIfDelivered without a
    // default such as 0 being put in its place here.
    addIfDelivered(instance, name, toUint16(code));
}

void addCacheModule(CmpiInstance& instance, const TroveArrayControllerData& data) {
    addCode(instance, "BatteryStatus", data.getBatteryStatus());
    addCode(instance, "CacheBoardPresent", data.getCacheBoardPresent());
    addCode(instance, "CacheHasBattery", data.getCacheHasBattery());
    addIfDelivered(instance, "CacheParityReadErrors", data.getCacheParityReadErrors());
    addIfDelivered(instance, "CacheParityWriteErrors", data.getCacheParityWriteErrors());
    addIfDelivered(instance, "CacheSerialNumber", data.getCacheSerialNumber());
}

// CacheSizeTotal is set in both branches but from different getters: getCacheSizeTotal with a
// split cache, getCacheSizeInBytes without. A split cache is described by its write and read
// sizes, any other by percentages. IsSplitCacheSupported is added only when true, so clients must
// take its absence as a no.
void addCacheSizes(CmpiInstance& instance, const TroveArrayControllerData& data) {
    addIfDelivered(instance, "ExtendedCacheSizeTotal", data.getExtendedCacheSizeTotal());
    if (data.checkSplitCacheSupported()) {
        instance.addProperty("IsSplitCacheSupported", true);
        addIfDelivered(instance, "SplitWriteSize", data.getSplitWriteSize());
        addIfDelivered(instance, "SplitReadSize", data.getSplitReadSize());
        addIfDelivered(instance, "CacheSizeTotal", data.getCacheSizeTotal());
        addCode(instance, "ReadCacheStatus", data.getReadCacheStatus());
    } else {
        addIfDelivered(instance, "CacheReadPercent", data.getCacheReadPercent());
        addIfDelivered(instance, "CacheWritePercent", data.getCacheWritePercent());
        addIfDelivered(instance, "CacheSizeTotal", data.getCacheSizeInBytes());
    }
}

void addTemperatures(CmpiInstance& instance, const TroveArrayControllerData& data) {
    addIfDelivered(instance, "ControllerTemperature", data.getControllerTemperature());
    addIfDelivered(instance, "CacheModuleTemperature", data.getCacheModuleTemperature());
    addIfDelivered(instance, "SuperCapTemperature", data.getSuperCapTemperature());
}

void addPortCounts(CmpiInstance& instance, const TroveArrayControllerData& data) {
    addIfDelivered(instance, "NumberOfPorts", data.getNumberOfSASPorts());
    addIfDelivered(instance, "NumberOfInternalPorts", data.getNumberOfSASInternalPorts());
    addIfDelivered(instance, "NumberOfExternalPorts", data.getNumberOfSASExternalPorts());
}

// These are the plain codes, with no text or health derived from them. ControllerStatus is also
// the code that the device-attach port turns into a status of its own, whereas the controller's
// status in getInstance comes from getControllerOperationalStatus.
void addStatesOfParts(CmpiInstance& instance, const TroveArrayControllerData& data) {
    addCode(instance, "AcceleratorBackupPowerSource", data.getCacheBackupPowerSource());
    addCode(instance, "CacheStatus", data.getCacheStatus());
    addCode(instance, "CacheState", data.getCacheState());
    addCode(instance, "ControllerStatus", data.getControllerStatus());
    addCode(instance, "CacheOperationalStatus", data.getCacheOperationalStatus());
}

Uint16Array encryptionStatusList(const std::vector<int>& codes) {
    Uint16Array list;
    for (const int code : codes) {
        list.emplace_back(toUint16(code));
    }
    // A delivered list is never published empty: no codes give {0}, while codes 3 and 1 give {3,
    // 1} in that order.
    return list.empty() ? Uint16Array{noEncryptionStatus} : list;
}

void addEncryption(CmpiInstance& instance, const TroveArrayControllerData& data) {
    // Two cases are kept apart: with no list delivered the property is left off, with an empty one
    // it is published as {0}. The const reference also keeps the optional alive for the whole
    // block if the getter returns it by value.
    if (const std::optional<std::vector<int>>& codes = data.getEncryptionStatus()) {
        instance.addProperty("EncryptionStatus", encryptionStatusList(*codes));
    }
    addCode(instance, "EncryptSelfTestStatus", data.getEncryptionSelfTestStatus());
    addCode(instance, "EncryptCSPNvramStatus", data.getEncryptionCSPNvramStatus());
    addCode(instance, "EncryptCntlrPwdSetStatus", data.getEncryptCntlrPwdSetStatus());
    addCode(instance, "EncryptCryptoOfficerPwdSetStatus", data.getEncryptCryptoOfficerPwdSetStatus());
    addCode(instance, "EncryptedCntlrPwdAvailStatus", data.getEncryptedCntlrPwdAvailStatus());
    addCode(instance, "EncryptFWLockStatus", data.getEncryptFWLockStatus());
    addCode(instance, "UnencryptedLogicalDrvCreationPolicy", data.getUnencryptLDCreationPolicy());
    addCode(instance, "EncryptedLogicalDrvCreationPolicy", data.getEncryptLDCreationPolicy());
}

// Support for HBA mode is published as true or false, unlike that for split cache.
// IsHBAModeEnabled appears only beside a true, so an unsupported mode is not reported as merely
// switched off.
void addModes(CmpiInstance& instance, const TroveArrayControllerData& data) {
    instance.addProperty("IsHBAModeSupported", data.checkHBAModeSupported());
    if (data.checkHBAModeSupported()) {
        instance.addProperty("IsHBAModeEnabled", data.checkHBAModeEnabled());
    }
    instance.addProperty("IsSanitizeEraseSupported", data.checkSanitizeEraseSupported());
}

} // namespace

// The path depends on nothing but the data and the index, so equal inputs name the same controller
// wherever this function is used.
CmpiObjectPath ZOT_TAArrayController::getPath() const {
    return arrayControllerPath(lastData(), getControllerIndex());
}

CmpiInstance ZOT_TAArrayController::getInstance() const {
    const TroveArrayControllerData& data = lastData();
    const std::string elementName = controllerElementName(data);

    CmpiInstance instance(getPath());
    instance.addKeyProperty("CreationClassName");
    instance.addProperty("ElementName", elementName);
    // Only the name of the key is given here; its value has to come from the path that the
    // instance was made with.
    instance.addKeyProperty("Name");
    addVendorSpecificName(instance, elementName);
    addControllerStatus(instance, "Array controller", data.getControllerOperationalStatus());
    addEnabledState(instance);
    // The array system publishes storage and blockServer here. The controller itself is marked as
    // not dedicated, which lets clients tell the two apart.
    instance.addProperty("Dedicated", Uint16Array{Dedicated::notDedicated});
    addCode(instance, "QPXSupported", data.getQPXSupportedType());
    addCode(instance, "RebuildPriority", data.getRebuildPriority());
    addCacheModule(instance, data);
    addCacheSizes(instance, data);
    addTemperatures(instance, data);
    addCode(instance, "ExpandPriority", data.getExpandPriority());
    addPortCounts(instance, data);
    addStatesOfParts(instance, data);
    addEncryption(instance, data);
    addModes(instance, data);
    return instance;
}

} // namespace ZOT
