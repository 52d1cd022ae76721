/*
 * Publishes the firmware of a controller from the last data read, so a new version shows as soon
 * as that data has it. The status is a fixed ok and does not reflect any check.
 */
#include "storage/controller/firmware.h"

#include "common/properties.h"

#include <optional>
#include <string>

namespace ZOT {

CmpiObjectPath ZOT_TAFirmware::getPath() const {
    return makePath({{"InstanceID", "KVX:" + indexedName()}});
}

CmpiInstance ZOT_TAFirmware::getInstance() const {
    constexpr std::string_view title = "Array Controller Firmware";
    const TroveArrayControllerData& data = lastData();

    CmpiInstance instance = instanceWithKeys();
    addToEach(instance, {"Caption", "Name", "Description"}, title);
    instance.addProperty("IsEntity", true);
    addIfDelivered(instance, "Manufacturer", data.getManufacturer());
    addFirmwareClassification(instance, title);
    addStatus(instance, okStatus("Array Firmware Status: OK"), Health::last);
    // Without a version, both the string and the numbers derived from it are left off, so the two
    // cannot disagree.
    if (const std::optional<std::string>& version = data.getFWVersion()) {
        instance.addProperty("VersionString", *version);
        addVersionNumbers(instance, *version);
    }
    // The model serves as the element name, the target type and the identity, and all three are
    // missing together if it was not delivered.
    if (const std::optional<std::string>& model = data.getModel()) {
        instance.addProperty("ElementName", *model);
        instance.addProperty("TargetTypes", StringArray{*model});
        addIdentityInfo(instance, *model, "Storage Controller");
    }
    return instance;
}

} // namespace ZOT
