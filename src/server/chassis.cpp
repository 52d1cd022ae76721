/*
 * Builds the CIM instance of a chassis and the association that ties it to the computer system.
 * The platform flag of the system data picks one of two shapes: a blade's chassis, filled from the
 * blade data, or the server's own, filled from the system data. The path and the instance test the
 * same flag, and both builders start from the path, so the keys and the properties describe the
 * same chassis.
 */
#include "server/chassis.h"

#include "common/properties.h"
#include "server/ok_status.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace ZOT {
namespace {

enum class PackageType : std::uint16_t { chassis = 3, blade = 16 };
enum class RackMountable : std::uint16_t { yes = 1, no = 2 };

// The bay is the top byte of the value: 0x03000001 shifted right by 24 bits gives "3". The value
// is unsigned, so the result stays within 0 to 255.
std::string bladeBay(std::uint32_t oemInformation) {
    return std::to_string(oemInformation >> 24);
}

void addNames(CmpiInstance& instance, const std::optional<std::string>& productName) {
    // ElementName is set in either case. The class name stands in only when there is no product
    // name; one that is present but empty is used as it is.
    instance.addProperty("ElementName", productName.value_or(instance.getClassName().str()));
    addIfDelivered(instance, "Name", productName);
}

// Wraps the text in a list of one element. Null and empty text both leave the property out, so a
// client never sees a list that holds an empty string.
void addAsListUnlessEmpty(CmpiInstance& instance, const char* name, const std::optional<std::string>& text) {
    if (text && !text->empty()) {
        instance.addProperty(name, StringArray{text});
    }
}

void addChassisType(CmpiInstance& instance, const ComputerSystemMRADataObject& system) {
    const std::optional<int> type = system.getChassisType();
    addIfDelivered(instance, "ChassisPackageType", toUint16(type));
    addIfDelivered(instance, "ChassisTypeDescription", system.getChassisTypeDescription());
    // A missing type equals neither constant, so such a chassis is given as PackageType chassis
    // (3) and RackMountable no (2).
    instance.addProperty("PackageType",
                         type == ChassisType::blade ? PackageType::blade : PackageType::chassis);
    instance.addProperty("RackMountable",
                         type == ChassisType::rackMount ? RackMountable::yes : RackMountable::no);
}

} // namespace

ZOT_ComputerSystemChassis::ZOT_ComputerSystemChassis(const Logger& logger, std::string_view nameSpace,
                                                     ComputerSystemChassisMRADataObject blade,
                                                     ComputerSystemMRADataObject system)
    : CmpiManagedInstance(logger, nameSpace, className), blade_(std::move(blade)),
      system_(std::move(system)) {}

CmpiObjectPath ZOT_ComputerSystemChassis::getPath() const {
    CmpiObjectPath path = makePath({{"CreationClassName", className}});
    if (!system_.get_isStormkite()) {
        // The server has one chassis, so a constant is enough as its key.
        path.addKey("Tag", "1");
    } else if (const auto oemInformation = blade_.getChassisOEMInformation()) {
        // The bay number tells the chassis of the blades apart. Without OEM information the path
        // carries no Tag at all.
        path.addKey("Tag", bladeBay(*oemInformation));
    }
    return path;
}

CmpiInstance ZOT_ComputerSystemChassis::getInstance() const {
    return system_.get_isStormkite() ? bladeInstance() : serverInstance();
}

CmpiInstance ZOT_ComputerSystemChassis::bladeInstance() const {
    CmpiInstance instance(getPath());
    addNames(instance, blade_.getChassisProductName());
    // Reads back what addNames has just set, so it must come after that call. It also takes over
    // the class name when there is no product name.
    instance.addProperty("Description", instance.getProperty("ElementName"));
    addIfDelivered(instance, "Manufacturer", blade_.getManufacturer());
    if (const auto oemInformation = blade_.getChassisOEMInformation()) {
        logger().info("BladeBay=%08x", *oemInformation);
        logger().info("OEMInformation=%s", bladeBay(*oemInformation));
        // Done under the same condition as in getPath, because the path has a Tag only if the OEM
        // information is there.
        instance.addKeyProperty("Tag");
    }
    addIfDelivered(instance, "SerialNumber", blade_.getChassisSerialNumber());
    addIfDelivered(instance, "ProductID", blade_.getChassisSKUNumber());
    addIfDelivered(instance, "Model", blade_.getChassisVersion());
    addIfDelivered(instance, "ChassisPackageType", toUint16(blade_.getChassisType()));
    return instance;
}

CmpiInstance ZOT_ComputerSystemChassis::serverInstance() const {
    CmpiInstance instance(getPath());
    addToEach(instance, {"Caption", "Description"}, "Physical Package for this system");
    addNames(instance, system_.getSystemProductName());
    // The status, health and power values in this method are constants, not readings.
    addOkOperationalStatus(instance, "System is Functional");
    instance.addProperty("Status", "OK");
    instance.addProperty("HealthState", HealthState::ok);
    instance.addKeyProperty("Tag");
    addIfDelivered(instance, "UserTracking", system_.getSystemAssetTag());
    instance.addKeyProperty("CreationClassName");
    addIfDelivered(instance, "Manufacturer", system_.getManufacturer());
    // The same product name also feeds ElementName and Name, but the class name is never put in
    // its place here.
    addIfDelivered(instance, "Model", system_.getSystemProductName());
    addIfDelivered(instance, "ProductID", system_.getSystemProductID());
    addIfDelivered(instance, "SerialNumber", system_.getSystemSerialNumber());
    addAsListUnlessEmpty(instance, "VirtualSerialNumber", system_.getSystemVirtualSerialNumber());
    addAsListUnlessEmpty(instance, "VirtualUUID", system_.getSystemVirtualUUID());
    addIfDelivered(instance, "TPMModule", toUint16(system_.getTPMStatus()));
    addIfDelivered(instance, "Version", system_.getSystemHWVersion());
    instance.addProperty("PoweredOn", true);
    instance.addProperty("RemovalConditions", RemovalConditions::notApplicable);
    addChassisType(instance, system_);
    return instance;
}

ZOT_ComputerSystemPackage::ZOT_ComputerSystemPackage(const Logger& logger, std::string_view nameSpace,
                                                     const ZOT_ComputerSystemChassis& chassis,
                                                     const ZOT_ComputerSystem& computerSystem,
                                                     ComputerSystemMRADataObject system)
    : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_ComputerSystemPackage", {"Antecedent", chassis},
                                     {"Dependent", computerSystem}),
      system_(std::move(system)) {}

// Adds the system's UUID to the two references that the constructor has set up.
CmpiInstance ZOT_ComputerSystemPackage::getInstance() const {
    CmpiInstance instance = instanceWithKeys();
    addIfDelivered(instance, "PlatformGUID", system_.getSystemUUID());
    return instance;
}

} // namespace ZOT
