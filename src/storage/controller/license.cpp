/*
 * Publishes one license of a controller. The object owns its copy of the license, and getInstance
 * turns that into properties. The license's status code is looked up in a table that yields a
 * status and, for some codes, a reason; both go to addStatus together with the code. The table is
 * constant, so the same code gives the same result for every license.
 */
#include "storage/controller/license.h"

#include "common/properties.h"
#include "common/table.h"
#include "mra/codes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace ZOT {
namespace {

struct KeyStatus {
    Status status;
    /// Null where the status says it all.
    const char* reason = nullptr;
};

constexpr Status keyOk = okStatus("License Key Status:OK");
constexpr Status keyDormant{operationalStatus::dormant, HealthState::degraded, "License Key Status:Dormant"};
constexpr Status keyError = criticalFailureStatus("License Key Status:Error");
// Used for each code that the table lacks; it has no reason, so such a code is not passed on as an
// extended status.
constexpr KeyStatus keyUnknown{unknownStatus("License Key Status:Unknown")};

// Several codes share a status and differ in the reason alone. A duplicate feature still counts as
// ok but carries a reason, so clients that look only at the health do not see it.
constexpr auto keyStatuses = makeTable<KeyStatus>({
    {LicenseStatus::ok, {keyOk}},
    {LicenseStatus::duplicateFeature, {keyOk, "Duplicate Feature Name"}},
    {LicenseStatus::expired, {keyDormant, "Key Expired"}},
    {LicenseStatus::hardwareMismatch, {keyError, "Hardware Mismatch"}},
    {LicenseStatus::invalidKey, {keyError, "Invalid Key"}},
    {LicenseStatus::unsupportedKey, {keyError, "Unsupported Key"}},
    {LicenseStatus::serialNumberMismatch, {keyError, "Serial Number Mismatch"}},
});

/// Both arrays always have two elements; without a reason, the second are unset.
void addKeyStatus(CmpiInstance& instance, std::uint16_t code) {
    // An expired key, for example, becomes dormant with its code and "Key Expired". A plain ok has
    // a null reason and gets the default ExtendedStatus, so the test for null must come before the
    // reason is used.
    const auto [status, reason] = keyStatuses.find(code).value_or(keyUnknown);
    addStatus(instance, status, reason != nullptr ? ExtendedStatus{code, reason} : ExtendedStatus{});
}

} // namespace

// The license is taken by value and moved into place, so the caller's object is not referred to
// afterwards.
ZOT_TALicense::ZOT_TALicense(const Logger& logger, std::string_view nameSpace, int licenseIndex,
                             int controllerIndex, TroveArrayLicense license)
    : CmpiManagedInstance(logger, nameSpace, className), licenseIndex_(licenseIndex),
      controllerIndex_(controllerIndex), license_(std::move(license)) {
    // Needs this->, because the parameter of the same name hides the inherited logger() here.
    this->logger().info("Inside ZOT_TALicense constructor ");
}

CmpiObjectPath ZOT_TALicense::getPath() const {
    // Both indexes are needed, as a controller can have several licenses: license 1 of controller
    // 0 is "KVX:ZOT_TAArrayController-0,ZOT_TALicense-1".
    return makePath({{"InstanceID", "KVX:ZOT_TAArrayController-" + std::to_string(controllerIndex_) +
                                        ",ZOT_TALicense-" + std::to_string(licenseIndex_)}});
}

CmpiInstance ZOT_TALicense::getInstance() const {
    logger().info("Inside ZOT_TALicense getInstance ");
    logger().info("Inside ZOT_TALicense IsLicenseSupport true ");
    // The getter returns a number despite its name; 3 becomes "v.3".
    const std::string version = "v." + std::to_string(license_.getVersionString());

    CmpiInstance instance = instanceWithKeys();
    instance.addProperty("Description", "The license details of Trove Array Controller");
    addToEach(instance, {"Name", "Caption"}, license_.getName());
    instance.addProperty("VersionString", version);
    addVersionNumbers(instance, version);
    addKeyStatus(instance, license_.getOperationalStatus());
    instance.addProperty("ValidDaysSinceInstall",
                         static_cast<std::uint32_t>(license_.getValidDaysSinceInstall()));
    // A date of 0 means that none is known, and the property is left off rather than showing a
    // made-up day.
    if (license_.getInstallDate() != 0) {
        instance.addProperty("InstallDate", CmpiCpp::makeCmpiDateTime(license_.getInstallDate()));
    }
    instance.addProperty("IdentityInfoValue", StringArray{"KVX:" + license_.getIdentityInfoValue()});
    instance.addProperty("IdentityInfoType",
                         StringArray{"CIM:SoftwareFamily" + license_.getIdentityInfoType()});
    instance.addProperty("LicenseType", license_.getLicenseType());
    return instance;
}

} // namespace ZOT
