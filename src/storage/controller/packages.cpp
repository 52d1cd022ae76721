/*
 * Builds the paths and instances that show a controller board as two packages and as a product.
 * The two packages share the helpers for serial number and board data, so a change to a helper
 * shows in both. The product carries little beyond its keys, which hold the model and firmware
 * version.
 */
#include "storage/controller/packages.h"

#include "common/properties.h"
#include "storage/model/package_properties.h"

#include <optional>
#include <string>

namespace ZOT {
namespace {

// A real serial number fills both SerialNumber and Name, while one that contains "NoSerialNum"
// fills Name alone.
void addSerialNumber(CmpiInstance& instance, const TroveArrayControllerData& data) {
    const std::optional<std::string>& serialNumber = data.getControllerSerialNumber();
    // A board that has no serial number makes one up, which serves only as a name.
    if (serialNumber && serialNumber->find("NoSerialNum") == std::string::npos) {
        instance.addProperty("SerialNumber", *serialNumber);
    }
    addIfDelivered(instance, "Name", serialNumber);
}

void addBoard(CmpiInstance& instance, const TroveArrayControllerData& data) {
    addIfDelivered(instance, "Manufacturer", data.getManufacturer());
    addIfDelivered(instance, "Model", data.getModel());
    addPackageDescription(instance, "Host Based RAID Controller");
    instance.addProperty("RemovalConditions", RemovalConditions::notApplicable);
}

} // namespace

CmpiObjectPath ZOT_TAPhysicalPackage::getPath() const {
    // The other package class uses the same Tag, so CreationClassName is what tells the two paths
    // apart.
    return makePath({{"CreationClassName", className}, {"Tag", systemName()}});
}

CmpiInstance ZOT_TAPhysicalPackage::getInstance() const {
    CmpiInstance instance = instanceWithKeys();
    instance.addProperty("ElementName", controllerElementName(lastData()));
    addSerialNumber(instance, lastData());
    addBoard(instance, lastData());
    return instance;
}

CmpiObjectPath ZOT_TAArrayControllerPhysicalPackage::getPath() const {
    return makePath({{"CreationClassName", className}, {"Tag", systemName()}});
}

CmpiInstance ZOT_TAArrayControllerPhysicalPackage::getInstance() const {
    CmpiInstance instance = instanceWithKeys();
    addSerialNumber(instance, lastData());
    instance.addProperty("ElementName", controllerElementName(lastData()));
    addBoard(instance, lastData());
    return instance;
}

CmpiObjectPath ZOT_TAProduct::getPath() const {
    // A controller that reports no model or firmware version gets "UNKNOWN" there, so these keys
    // always have a value.
    return makePath({{"IdentifyingNumber", indexedName()},
                     {"Name", lastData().getModel().value_or("UNKNOWN")},
                     {"Vendor", "KVE"},
                     {"Version", lastData().getFWVersion().value_or("UNKNOWN")}});
}

CmpiInstance ZOT_TAProduct::getInstance() const {
    CmpiInstance instance(getPath());
    instance.addProperty("ElementName", controllerElementName(lastData()));
    // The keys are added here by hand, after ElementName, because the instance starts from the
    // bare path.
    instance.addKeyProperties();
    return instance;
}

} // namespace ZOT
