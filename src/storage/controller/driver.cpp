/*
 * Publishes the driver of a controller as installed software. The constructor copies the name,
 * version and product out of the controller's data, and getInstance builds every instance from
 * these copies, so later readings do not show. The status is a constant: the object states that
 * the driver is installed and checks nothing.
 */
#include "storage/controller/driver.h"

#include "common/properties.h"
#include "include/constants.h"

#include <algorithm>
#include <cstdint>

namespace ZOT {
namespace {

constexpr Status installedProperly = okStatus("TA Software is installed properly");

/// From the first digit up to the next hyphen: "2.8" of "rel2.8-1".
std::string_view numericPart(std::string_view version) {
    // Without a digit the search yields npos, which min cuts to the length, as removing more than
    // that is undefined; the result is then empty. The prefix has to go before the hyphen is
    // looked for: "v-2.8-1" gives "2.8", while the other order would stop at the first hyphen.
    version.remove_prefix(std::min(version.find_first_of("0123456789"), version.size()));
    return version.substr(0, version.find('-'));
}

} // namespace

ZOT_TASoftwareIdentityDriver::ZOT_TASoftwareIdentityDriver(const Logger& logger, std::string_view nameSpace,
                                                           int controllerIndex,
                                                           const TroveArrayControllerData& data)
    : CmpiManagedInstance(logger, nameSpace, className), controllerIndex_(controllerIndex),
      name_(data.getDriverName().value_or("")), version_(data.getDriverVersion().value_or("")),
      // Run together without a blank: clients match on it.
      product_(data.getManufacturer().value_or("") + data.getModel().value_or("")) {}

CmpiObjectPath ZOT_TASoftwareIdentityDriver::getPath() const {
    // The index keeps the drivers of several controllers apart: for index 2 the ID is
    // "KVX:ZOT_TASoftwareIdentityDriver:2".
    return makePath(
        {{"InstanceID", "KVX:" + std::string(className) + ':' + std::to_string(controllerIndex_)}});
}

CmpiInstance ZOT_TASoftwareIdentityDriver::getInstance() const {
    const std::string caption = "Trove Array Controller Driver " + product_;

    CmpiInstance instance(getPath());
    addToEach(instance, {"Caption", "ElementName"}, caption);
    instance.addProperty("Manufacturer", companyName);
    instance.addProperty("Status", "OK");
    instance.addProperty("Description", installedProperly.description);
    addStatus(instance, installedProperly);
    instance.addProperty("ClassificationDescriptions", StringArray{caption});
    instance.addProperty("Classifications",
                         Uint16Array{static_cast<std::uint16_t>(SoftwareClassification::driver)});
    instance.addProperty("Name", name_);
    addUnlessEmpty(instance, "VersionString", version_);
    addVersionNumbers(instance, numericPart(version_), VersionNumbers::withRevision);
    instance.addKeyProperty("InstanceID");
    addIdentityInfo(instance, "Trove Array Controller Driver.", product_);
    return instance;
}

} // namespace ZOT
