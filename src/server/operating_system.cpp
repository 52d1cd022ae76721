/*
 * Publishes the host's operating system as a CIM instance. The host's data is held from
 * construction, while the hypervisor's record is consulted in each getInstance, so a caption or
 * boot time found later appears without making the object again. The states and the health are
 * fixed values, not measurements.
 */
#include "server/operating_system.h"

#include "common/properties.h"
#include "common/table.h"
#include "common/zot_util.h"
#include "server/ok_status.h"

#include <utility>

namespace ZOT {
namespace {

enum class OSType : std::uint16_t { unknown = 0, linuxSystem = 36, virtualMachine = 39 };
enum class PrimaryStatus : std::uint16_t { ok = 1 };

// Translates the source's kinds into CIM numbers: hypervisor becomes 39 and linuxSystem 36. A kind
// without a row falls back to 0 in cimOSType.
constexpr auto osTypes = makeTable<OSType>({
    {HostOSType::hypervisor, OSType::virtualMachine},
    {HostOSType::linuxSystem, OSType::linuxSystem},
});

} // namespace

ZOT_OperatingSystem::ZOT_OperatingSystem(const Logger& logger, std::string_view nameSpace,
                                         ComputerSystemMRADataObject data,
                                         std::shared_ptr<const HypervisorRecord> hypervisor)
    : CmpiManagedInstance(logger, nameSpace, className), data_(std::move(data)),
      hypervisor_(std::move(hypervisor)) {}

// A host without a delivered name gets "undefined", so the path has its Name key in either case.
CmpiObjectPath ZOT_OperatingSystem::getPath() const {
    return makePath({{"CreationClassName", className},
                     {"CSCreationClassName", computerSystemClassName},
                     {"CSName", ZOTUtil::getHostName()},
                     {"Name", data_.getHostOSName().value_or("undefined")}});
}

CmpiInstance ZOT_OperatingSystem::getInstance() const {
    // The instance starts from the path, which holds the key values; the addKeyProperty calls
    // below pass only names.
    CmpiInstance instance(getPath());
    instance.addKeyProperty("CSName");
    instance.addKeyProperty("CreationClassName");
    addIfDelivered(instance, "Name", data_.getHostOSName());
    addIfDelivered(instance, "ElementName", data_.getHostOSName());
    instance.addKeyProperty("CSCreationClassName");
    instance.addProperty("OSType", cimOSType(data_));
    instance.addProperty("EnabledState", EnabledState::enabled);
    instance.addProperty("RequestedState", RequestedState::unknown);
    instance.addProperty("Status", "OK");
    instance.addProperty("HealthState", HealthState::ok);
    instance.addProperty("PrimaryStatus", PrimaryStatus::ok);
    addOkOperationalStatus(instance, "Operating System is operating properly");
    addIfDelivered(instance, "Description", data_.getHostOSDescription());
    addIfDelivered(instance, "Version", data_.getHostOSVersion());
    // One copy serves both the caption and the boot time, so they belong to the same look-up even
    // if another thread stores a new identity meanwhile.
    const HypervisorIdentity image = hypervisor_->identity();
    addUnlessEmpty(instance, "Caption", image.getHostOSCaption());
    // An unknown boot time leaves the property out instead of publishing a made-up date.
    if (const auto bootTime = image.getLastBootUpTime()) {
        instance.addProperty("LastBootUpTime", CmpiCpp::makeCmpiDateTime(*bootTime));
    }
    addIfDelivered(instance, "OtherTypeDescription", data_.getOtherTypeDescription());
    // Taken anew at each request, unlike the host's data.
    instance.addProperty("LocalDateTime", CmpiCpp::makeCurrentDateTime());
    return instance;
}

std::uint16_t cimOSType(const ComputerSystemMRADataObject& data) {
    return static_cast<std::uint16_t>(osTypes.find(data.getOSType()).value_or(OSType::unknown));
}

} // namespace ZOT
