#include "storage/model/port_properties.h"

namespace ZOT {

void addSasPortProperties(CmpiInstance& instance, std::string_view name, std::string_view statusDescription,
                          Health place) {
    instance.addProperty("PortType", PortType::sas);
    addToEach(instance, {"ElementName", "Caption"}, name);
    addStatus(instance, okStatus(statusDescription), place);
    addEnabledState(instance);
    instance.addProperty("UsageRestriction", UsageRestriction::notRestricted);
}

void addScsiEndpointProperties(CmpiInstance& instance, ScsiRole role, std::string_view otherConnectionType) {
    constexpr std::uint16_t otherType = 1;
    instance.addProperty("ProtocolIFType", otherType);
    instance.addProperty("OtherTypeDescription", "SCSI");
    if (!otherConnectionType.empty()) {
        instance.addProperty("ConnectionType", otherType);
        instance.addProperty("OtherConnectionType", otherConnectionType);
    }
    instance.addProperty("Role", role);
    addStatus(instance, okStatus("Endpoint is operating properly"));
    addEnabledState(instance);
}

} // namespace ZOT
