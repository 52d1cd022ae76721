/*
 * Builds the instance for the firmware of one programmable logic device, and the properties of the
 * association that marks it as current and installed. The device flag picks a set of texts, the
 * product name goes into some of them, and the index is appended wherever several devices must be
 * told apart.
 */
#include "server/cpld_firmware.h"

#include "common/properties.h"
#include "common/software_properties.h"
#include "include/constants.h"
#include "server/ok_status.h"

#include <utility>

namespace ZOT {
namespace {

// The device and category texts get the index appended in getInstance; Description, the status
// text and the classification use theirs without it.
struct DeviceTexts {
    std::string device;
    std::string category;
    std::string classification;
};

/// The leading and the doubled blank are on purpose: clients match on these texts.
DeviceTexts deviceTexts(bool rzChassisCPLD, const std::string& productName) {
    // For product "X1" the device is "RZ-X1 Backplane Programmable Logic Device" here, and "
    // System Programmable Logic Device(X1)" below.
    if (rzChassisCPLD) {
        return {.device = "RZ-" + productName + " Backplane Programmable Logic Device",
                .category = "RZ-Backplane Programmable Logic Device",
                .classification = "RZ-Backplane Programmable Logic Device  Firmware"};
    }
    return {.device = " System Programmable Logic Device(" + productName + ")",
            .category = "System Programmable Logic Device",
            .classification = "System Programmable Logic Device CPLD Firmware"};
}

} // namespace

ZOT_CPLDFirmware::ZOT_CPLDFirmware(const Logger& logger, std::string_view nameSpace, std::string version,
                                   std::uint32_t index, bool rzChassisCPLD, std::string productName)
    : CmpiManagedInstance(logger, nameSpace, className), version_(std::move(version)), index_(index),
      rzChassisCPLD_(rzChassisCPLD), productName_(std::move(productName)) {
    // Logs the members because the string parameters have been moved from by now. The explicit
    // this is needed since the parameter logger hides the method of that name.
    this->logger().info("cpldFirmwareVersion:%s", version_);
    this->logger().info("rzChassisCPLD:%d", rzChassisCPLD_);
    this->logger().info("product name:%s", productName_);
}

CmpiObjectPath ZOT_CPLDFirmware::getPath() const {
    // The index makes the key unique: the first device is "KVX:ZOT_CPLDFirmware:0".
    return makePath({{"InstanceID", numbered("KVX:ZOT_CPLDFirmware")}});
}

CmpiInstance ZOT_CPLDFirmware::getInstance() const {
    const DeviceTexts texts = deviceTexts(rzChassisCPLD_, productName_);
    CmpiInstance instance = instanceWithKeys();
    addToEach(instance, {"Name", "Caption", "ElementName"}, numbered(texts.device));
    instance.addProperty("HealthState", HealthState::ok);
    instance.addProperty("Status", "OK");
    // The health and status values are constants. They say that the firmware is in place, not that
    // the device was tested.
    addOkOperationalStatus(instance, texts.device + " firmware is installed properly");
    instance.addProperty("Description", texts.device);
    addIdentityInfo(instance, productName_, numbered(texts.category));
    // Product "X1" with version "12" reads "X1 System CPLD 12".
    instance.addProperty("VersionString", productName_ + " System CPLD " + version_);
    instance.addProperty("IsEntity", true);
    instance.addProperty("Manufacturer", companyName);
    addFirmwareClassification(instance, texts.classification);
    return instance;
}

std::string ZOT_CPLDFirmware::numbered(const std::string& text) const {
    return text + ":" + std::to_string(index_);
}

CmpiInstance ZOT_CPLDElementFirmwareIdentity::getInstance() const {
    CmpiInstance instance = instanceWithKeys();
    // These values are the same for every device; only the two references differ.
    instance.addProperty("UpgradeCondition", UpgradeCondition::ownerUpgradeable);
    instance.addProperty("ElementSoftwareStatus",
                         Uint16Array{ElementSoftwareStatus::current, ElementSoftwareStatus::installed});
    return instance;
}

} // namespace ZOT
