/*
 * Hands out the values of a licence record through a shared copy that nothing here can change.
 */
#include "mra/license.h"

#include "inventory/controller.h"

namespace ZOT {

// The record is copied once here, and copies of this object then share it. References returned by
// the string getters stay valid while one of these objects still holds the record.
TroveArrayLicense::TroveArrayLicense(const Inventory::License& record)
    : record_(std::make_shared<const Inventory::License>(record)) {}

const std::string& TroveArrayLicense::getName() const {
    return record_->name;
}

std::uint8_t TroveArrayLicense::getVersionString() const {
    return record_->version;
}

bool TroveArrayLicense::IsLicenseSupport() const {
    return record_->supported;
}

std::uint16_t TroveArrayLicense::getOperationalStatus() const {
    return record_->operationalStatus;
}

std::uint16_t TroveArrayLicense::getLicenseType() const {
    return record_->licenseType;
}

std::int32_t TroveArrayLicense::getInstallDate() const {
    return record_->installDate;
}

std::int32_t TroveArrayLicense::getValidDaysSinceInstall() const {
    return record_->validDaysSinceInstall;
}

const std::string& TroveArrayLicense::getIdentityInfoType() const {
    return record_->identityInfoType;
}

const std::string& TroveArrayLicense::getIdentityInfoValue() const {
    return record_->identityInfoValue;
}

} // namespace ZOT
