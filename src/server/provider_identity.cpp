#include "server/provider_identity.h"

#include "common/properties.h"
#include "common/software_properties.h"
#include "include/constants.h"
#include "server/operating_system.h"

#include <cstdint>
#include <utility>

namespace ZOT {

ZOT_ZOTSoftwareIdentity::ZOT_ZOTSoftwareIdentity(const Logger& logger, std::string_view nameSpace,
                                                 ComputerSystemMRADataObject system)
    : CmpiManagedInstance(logger, nameSpace, className), system_(std::move(system)) {}

CmpiObjectPath ZOT_ZOTSoftwareIdentity::getPath() const {
    return makePath({{"InstanceID", "KVX:ZOT_ZOTSoftwareIdentity-1"}});
}

CmpiInstance ZOT_ZOTSoftwareIdentity::getInstance() const {
    CmpiInstance instance = instanceWithKeys();
    addToEach(instance, {"Name", "ElementName"}, "zot-limited");
    instance.addProperty("Caption", "Limited VAVO Zadovezev");
    instance.addProperty("Description",
                         "Limited VAVO Zadovezev provides only a subset of the full provider capability from "
                         "VAVO Zadovezev for use on systems that are not managed using the full VAVO "
                         "Zadovezev.");
    instance.addProperty("VersionString", providerVersion);
    addVersionNumbers(instance, providerVersion, VersionNumbers::withRevision);
    instance.addProperty("IsEntity", true);
    instance.addProperty("Manufacturer", companyName);
    instance.addProperty("Classifications",
                         Uint16Array{static_cast<std::uint16_t>(SoftwareClassification::instrumentation)});
    instance.addProperty("Status", "OK");
    addStatus(instance, okStatus("ZOT is installed properly"));
    instance.addProperty("TargetOSTypes", Uint16Array{cimOSType(system_)});
    instance.addProperty("IdentityInfoValue", StringArray{"KVX:zot-limited", "System Management"});
    instance.addProperty("IdentityInfoType",
                         StringArray{IdentityInfoType::family, IdentityInfoType::category});
    return instance;
}

} // namespace ZOT
