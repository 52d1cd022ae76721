#include "server/system_firmware.h"

#include "common/properties.h"
#include "common/software_properties.h"
#include "server/ok_status.h"

#include <string>
#include <utility>

namespace ZOT {
namespace {

void addClassification(CmpiInstance& instance, const SFWMRADataObject& image) {
    switch (image.getSFWBootIndicator().value_or(BootIndicator::bios)) {
    case BootIndicator::bios:
        return addFirmwareClassification(instance, "System Firmware", SoftwareClassification::bios);
    case BootIndicator::uefi:
        return addFirmwareClassification(instance, "Unified Extensible Firmware Interface(UEFI)");
    default:
        // One unset element each.
        instance.addProperty("Classifications", Uint16Array(1));
        instance.addProperty("ClassificationDescriptions", StringArray(1));
    }
}

} // namespace

ZOT_SystemFirmware::ZOT_SystemFirmware(const Logger& logger, std::string_view nameSpace,
                                       SFWMRADataObject image, int index)
    : CmpiManagedInstance(logger, nameSpace, className), image_(std::move(image)), index_(index) {}

CmpiObjectPath ZOT_SystemFirmware::getPath() const {
    logger().info("getPath()");
    return makePath({{"InstanceID", "KVX:ZOT_SystemFirmware:" + std::to_string(index_)}});
}

CmpiInstance ZOT_SystemFirmware::getInstance() const {
    logger().info("getInstance()");
    CmpiInstance instance = instanceWithKeys();
    instance.addProperty("HealthState", HealthState::ok);
    instance.addProperty("Manufacturer", "KVE");
    instance.addProperty("IsEntity", true);
    addClassification(instance, image_);
    addOkOperationalStatus(instance, "System Firmware Status: OK");
    addIfDelivered(instance, "Caption", image_.getSFWCaption());
    if (const auto& name = image_.getSFWElementName()) {
        addToEach(instance, {"Name", "ElementName", "Description"}, *name);
    }
    if (const auto& version = image_.getSFWVersion()) {
        instance.addProperty("VersionString", *version);
        addVersionNumbers(instance, image_.getSFWMajminVersion().value_or(""));
    }
    if (const auto& family = image_.getSFWIdentityInfo()) {
        instance.addProperty("IdentityInfoValue", StringArray{family});
        instance.addProperty("IdentityInfoType", StringArray{IdentityInfoType::family});
    }
    if (const auto releaseDate = image_.getSFWReleaseDate()) {
        instance.addProperty("ReleaseDate", CmpiCpp::makeCmpiDateTime(*releaseDate));
    }
    return instance;
}

CmpiObjectPath SystemFirmwareAssociation::getPath() const {
    logger().info("getPath()");
    return CmpiManagedInstanceAssociation::getPath();
}

CmpiInstance SystemFirmwareAssociation::getInstance() const {
    logger().info("getInstance()");
    return instanceWithKeys();
}

auto SystemFirmwareAssociation::getAssociatedPath(const CmpiObjectPath& path, const CmpiName& role) const
    -> std::vector<AssociatedPath> {
    logger().info("getAssociatedPath()");
    return CmpiManagedInstanceAssociation::getAssociatedPath(path, role);
}

CmpiInstance ZOT_SystemElementFirmwareIdentity::getInstance() const {
    CmpiInstance instance = SystemFirmwareAssociation::getInstance();
    instance.addProperty("UpgradeCondition", UpgradeCondition::ownerUpgradeable);
    instance.addProperty("ElementSoftwareStatus", Uint16Array{ElementSoftwareStatus::installed,
                                                              active_ ? ElementSoftwareStatus::current
                                                                      : ElementSoftwareStatus::fallBack});
    return instance;
}

} // namespace ZOT
