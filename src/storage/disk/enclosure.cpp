#include "storage/disk/enclosure.h"

#include "common/properties.h"
#include "common/table.h"
#include "mra/codes.h"
#include "storage/disk/vanished.h"
#include "storage/model/location_properties.h"
#include "storage/model/package_properties.h"

#include <cstdint>
#include <string>

namespace ZOT {
namespace {

/// Inside the server or outside, as a code and as a word.
struct Placement {
    std::uint16_t code;
    const char* word;
};

/// From a text that names the enclosure's ports. Internal ones have an "I", external ones an "E" or an "X".
Placement placementOf(std::string_view ports) {
    if (ports.find('I') != std::string_view::npos) {
        return {1, "Internal"};
    }
    if (ports.find_first_of("EX") != std::string_view::npos) {
        return {2, "External"};
    }
    return {0, "Unknown"};
}

// The processor publishes no descriptions.
constexpr auto processorStatuses = makeTable<Status>({
    {EnclosureStatus::ok, okStatus({})},
    {EnclosureStatus::degraded, degradedStatus({})},
    {EnclosureStatus::failed, majorFailureStatus({})},
});

void addProcessorStatus(CmpiInstance& instance, const TroveArrayEnclosure& enclosure) {
    const Status status = processorStatuses.find(enclosure.getOverallStatus()).value_or(unknownStatus({}));
    instance.addProperty("HealthState", status.health);
    instance.addProperty("OperationalStatus",
                         Uint16Array{opstatusToUint16(status.code), toUint16(enclosure.getFanStatus()),
                                     toUint16(enclosure.getPowerSupplyStatus()),
                                     toUint16(enclosure.getTempSensorStatus())});
}

} // namespace

CmpiObjectPath ZOT_TAStorageEnclosure::getPath() const {
    return storageEnclosurePath(getControllerIndex(), getEnclosureBoxNumber());
}

CmpiInstance ZOT_TAStorageEnclosure::getInstance() const {
    const TroveArrayEnclosure& enclosure = findEnclosure(Vanished::enclosure);
    const std::string name = pathsToUserStr(enclosure.getPaths(), noBay);

    CmpiInstance instance = instanceWithKeys();
    instance.addProperty("SerialNumber", orNotAvailable(enclosure.getSerialNumber()));
    addToEach(instance, {"ElementName", "Name"}, name);
    instance.addProperty("Manufacturer", orNotAvailable(enclosure.getManufacturer()));
    instance.addProperty("Model", orNotAvailable(enclosure.getModel()));
    addPackageDescription(instance, "Trove Array Enclosure Physical Package");
    instance.addProperty("RemovalConditions", RemovalConditions::notApplicable);
    instance.addProperty("Location", placementOf(name).code);
    return instance;
}

CmpiObjectPath ZOT_TAStorageEnclosureLocation::getPath() const {
    return makePath({{"Name", className}, {"PhysicalPosition", id()}});
}

CmpiInstance ZOT_TAStorageEnclosureLocation::getInstance() const {
    const PhysicalPathList& paths = findEnclosure(Vanished::enclosureLocation).getPaths();

    CmpiInstance instance = instanceWithKeys();
    addLocation(instance, pathsToUserStr(paths, noBay), placementOf(pathsToPortStr(paths)).word,
                LocationKind::enclosure);
    return instance;
}

CmpiObjectPath ZOT_TAStorageEnclosureProcessor::getPath() const {
    return enclosureProcessorPath(getControllerIndex(), getEnclosureBoxNumber());
}

CmpiInstance ZOT_TAStorageEnclosureProcessor::getInstance() const {
    const TroveArrayEnclosure& enclosure = findEnclosure(Vanished::enclosure);

    CmpiInstance instance = instanceWithKeys();
    instance.addProperty("NameFormat", "Other");
    instance.addProperty("ElementName", pathsToUserStr(enclosure.getPaths(), noBay));
    instance.addProperty("IdentifyingDescriptions", StringArray{vendorSpecificName});
    instance.addProperty("OtherIdentifyingInfo", StringArray{pathsToPortStr(enclosure.getPaths()) + ':' +
                                                             std::to_string(enclosure.getBoxNumber())});
    addProcessorStatus(instance, enclosure);
    addEnabledState(instance);
    instance.addProperty("Dedicated", Uint16Array{Dedicated::other});
    instance.addProperty("OtherDedicatedDescriptions", StringArray{"SDE"});
    return instance;
}

CmpiObjectPath ZOT_TAEnclosureFirmware::getPath() const {
    return makePath({{"InstanceID", "KVX:" + withClassName(id())}});
}

CmpiInstance ZOT_TAEnclosureFirmware::getInstance() const {
    constexpr std::string_view title = "Storage Enclosure Processor Firmware";
    const TroveArrayEnclosure& enclosure = findEnclosure(Vanished::enclosure);
    const std::string& model = enclosure.getModel();

    CmpiInstance instance = instanceWithKeys();
    addToEach(instance, {"Caption", "Name", "Description"}, title);
    addUnlessEmpty(instance, "Manufacturer", enclosure.getManufacturer());
    addFirmwareClassification(instance, title);
    addUnlessEmpty(instance, "VersionString", enclosure.getFWVersion());
    addVersionNumbers(instance, enclosure.getFWVersion());
    instance.addProperty("IsEntity", true);
    if (!model.empty()) {
        instance.addProperty("ElementName", model);
        instance.addProperty("TargetTypes", StringArray{model});
    }
    addDeviceIdentityInfo(instance, model);
    return instance;
}

} // namespace ZOT
