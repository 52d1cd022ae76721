#include "mra/controller_data.h"

#include "inventory/controller.h"
#include "mra/difference.h"

namespace ZOT {

using Record = Inventory::ControllerData;

TroveArrayControllerData::TroveArrayControllerData() : TroveArrayControllerData(Record()) {}

TroveArrayControllerData::TroveArrayControllerData(const Record& record)
    : record_(std::make_shared<const Record>(record)) {}

ChangeMask TroveArrayControllerData::compare(const TroveArrayControllerData& older) const {
    Difference difference(*older.record_, *record_);
    difference.note(&Record::controllerOperationalStatus, ControllerChange::operationalStatus);
    difference.note(&Record::fwVersion, ControllerChange::fwVersion);
    difference.note(&Record::manufacturer, ControllerChange::manufacturer);
    difference.note(&Record::model, ControllerChange::model);
    difference.note(&Record::qpxSupportedType, ControllerChange::qpxSupportedType);
    difference.note(&Record::batteryStatus, ControllerChange::batteryStatus);
    difference.note(&Record::cacheBoardPresent, ControllerChange::cacheBoardPresent);
    difference.note(&Record::cacheHasBattery, ControllerChange::cacheHasBattery);
    difference.note(&Record::cacheState, ControllerChange::cacheState);
    difference.note(&Record::cacheParityReadErrors, ControllerChange::cacheParityReadErrors);
    difference.note(&Record::cacheParityWriteErrors, ControllerChange::cacheParityWriteErrors);
    difference.note(&Record::rebuildPriority, ControllerChange::rebuildPriority);
    difference.note(&Record::expandPriority, ControllerChange::expandPriority);
    difference.note(&Record::numberOfSasPorts, ControllerChange::numberOfSASPorts);
    difference.note(&Record::cacheStatus, ControllerChange::cacheStatus);
    difference.note(&Record::numberOfScsiBuses, ControllerChange::numberOfSCSIBuses);
    difference.note(&Record::encryptionSelfTestStatus, ControllerChange::encryptionSelfTestStatus);
    difference.note(&Record::encryptionCspNvramStatus, ControllerChange::encryptionCSPNvramStatus);
    return difference.mask(ControllerChange::other);
}

std::optional<physloc_t> TroveArrayControllerData::getPhysloc() const {
    if (!record_->physloc) {
        return std::nullopt;
    }
    return physloc_t{{record_->physloc->type, 0, record_->physloc->slot}};
}

const std::optional<std::string>& TroveArrayControllerData::getControllerSerialNumber() const {
    return record_->controllerSerialNumber;
}

const std::optional<std::string>& TroveArrayControllerData::getManufacturer() const {
    return record_->manufacturer;
}

const std::optional<std::string>& TroveArrayControllerData::getModel() const {
    return record_->model;
}

const std::optional<std::string>& TroveArrayControllerData::getFWVersion() const {
    return record_->fwVersion;
}

const std::optional<std::string>& TroveArrayControllerData::getDriverName() const {
    return record_->driverName;
}

const std::optional<std::string>& TroveArrayControllerData::getDriverVersion() const {
    return record_->driverVersion;
}

std::optional<int> TroveArrayControllerData::getPCISlotNumber() const {
    return record_->pciSlotNumber;
}

const std::optional<std::vector<std::string>>& TroveArrayControllerData::getTAPorts() const {
    return record_->taPorts;
}

std::optional<int> TroveArrayControllerData::getControllerType() const {
    return record_->controllerType;
}

std::optional<int> TroveArrayControllerData::getControllerStatus() const {
    return record_->controllerStatus;
}

std::optional<int> TroveArrayControllerData::getControllerOperationalStatus() const {
    return record_->controllerOperationalStatus;
}

std::optional<int> TroveArrayControllerData::getControllerTemperature() const {
    return record_->controllerTemperature;
}

std::optional<int> TroveArrayControllerData::getQPXSupportedType() const {
    return record_->qpxSupportedType;
}

std::optional<int> TroveArrayControllerData::getRebuildPriority() const {
    return record_->rebuildPriority;
}

std::optional<int> TroveArrayControllerData::getExpandPriority() const {
    return record_->expandPriority;
}

std::optional<std::uint16_t> TroveArrayControllerData::getNumberOfSASPorts() const {
    return record_->numberOfSasPorts;
}

std::optional<std::uint16_t> TroveArrayControllerData::getNumberOfSASInternalPorts() const {
    return record_->numberOfSasInternalPorts;
}

std::optional<std::uint16_t> TroveArrayControllerData::getNumberOfSASExternalPorts() const {
    return record_->numberOfSasExternalPorts;
}

std::optional<std::uint16_t> TroveArrayControllerData::getNumberOfSCSIBuses() const {
    return record_->numberOfScsiBuses;
}

std::optional<int> TroveArrayControllerData::getBatteryStatus() const {
    return record_->batteryStatus;
}

std::optional<int> TroveArrayControllerData::getSuperCapTemperature() const {
    return record_->superCapTemperature;
}

std::optional<int> TroveArrayControllerData::getCacheBoardPresent() const {
    return record_->cacheBoardPresent;
}

std::optional<int> TroveArrayControllerData::getCacheHasBattery() const {
    return record_->cacheHasBattery;
}

std::optional<int> TroveArrayControllerData::getCacheBackupPowerSource() const {
    return record_->cacheBackupPowerSource;
}

const std::optional<std::string>& TroveArrayControllerData::getCacheSerialNumber() const {
    return record_->cacheSerialNumber;
}

std::optional<int> TroveArrayControllerData::getCacheStatus() const {
    return record_->cacheStatus;
}

std::optional<int> TroveArrayControllerData::getCacheState() const {
    return record_->cacheState;
}

std::optional<int> TroveArrayControllerData::getCacheOperationalStatus() const {
    return record_->cacheOperationalStatus;
}

std::optional<int> TroveArrayControllerData::getCacheModuleTemperature() const {
    return record_->cacheModuleTemperature;
}

std::optional<std::uint32_t> TroveArrayControllerData::getCacheParityReadErrors() const {
    return record_->cacheParityReadErrors;
}

std::optional<std::uint32_t> TroveArrayControllerData::getCacheParityWriteErrors() const {
    return record_->cacheParityWriteErrors;
}

std::optional<std::uint32_t> TroveArrayControllerData::getCacheSizeInBytes() const {
    return record_->cacheSizeInBytes;
}

std::optional<std::uint64_t> TroveArrayControllerData::getExtendedCacheSizeTotal() const {
    return record_->extendedCacheSizeTotal;
}

std::optional<std::uint16_t> TroveArrayControllerData::getCacheReadPercent() const {
    return record_->cacheReadPercent;
}

std::optional<std::uint16_t> TroveArrayControllerData::getCacheWritePercent() const {
    return record_->cacheWritePercent;
}

bool TroveArrayControllerData::checkSplitCacheSupported() const {
    return record_->splitCacheSupported;
}

std::optional<std::uint32_t> TroveArrayControllerData::getCacheSizeTotal() const {
    return record_->cacheSizeTotal;
}

std::optional<std::uint32_t> TroveArrayControllerData::getSplitReadSize() const {
    return record_->splitReadSize;
}

std::optional<std::uint32_t> TroveArrayControllerData::getSplitWriteSize() const {
    return record_->splitWriteSize;
}

std::optional<int> TroveArrayControllerData::getReadCacheStatus() const {
    return record_->readCacheStatus;
}

const std::optional<std::vector<int>>& TroveArrayControllerData::getEncryptionStatus() const {
    return record_->encryptionStatus;
}

std::optional<int> TroveArrayControllerData::getEncryptionSelfTestStatus() const {
    return record_->encryptionSelfTestStatus;
}

std::optional<int> TroveArrayControllerData::getEncryptionCSPNvramStatus() const {
    return record_->encryptionCspNvramStatus;
}

std::optional<int> TroveArrayControllerData::getEncryptCntlrPwdSetStatus() const {
    return record_->encryptCntlrPwdSetStatus;
}

std::optional<int> TroveArrayControllerData::getEncryptCryptoOfficerPwdSetStatus() const {
    return record_->encryptCryptoOfficerPwdSetStatus;
}

std::optional<int> TroveArrayControllerData::getEncryptedCntlrPwdAvailStatus() const {
    return record_->encryptedCntlrPwdAvailStatus;
}

std::optional<int> TroveArrayControllerData::getEncryptFWLockStatus() const {
    return record_->encryptFwLockStatus;
}

std::optional<int> TroveArrayControllerData::getEncryptLDCreationPolicy() const {
    return record_->encryptLdCreationPolicy;
}

std::optional<int> TroveArrayControllerData::getUnencryptLDCreationPolicy() const {
    return record_->unencryptLdCreationPolicy;
}

bool TroveArrayControllerData::checkHBAModeSupported() const {
    return record_->hbaModeSupported;
}

bool TroveArrayControllerData::checkHBAModeEnabled() const {
    return record_->hbaModeEnabled;
}

bool TroveArrayControllerData::checkSanitizeEraseSupported() const {
    return record_->sanitizeEraseSupported;
}

bool TroveArrayControllerData::getSupportsTroveCarrierAuthentication() const {
    return record_->supportsTroveCarrierAuthentication;
}

} // namespace ZOT
