/*
 * Adds the properties that SAS ports and SCSI endpoints have in common to an instance that already
 * carries its keys. The status is a fixed OK with a text, not a measured one.
 */
#include "storage/disk/sas_properties.h"

namespace ZOT {
namespace {

constexpr std::uint16_t sasPortType = 94;
constexpr std::uint16_t usageNotRestricted = 4;
constexpr std::uint16_t otherProtocol = 1;

} // namespace

// The caller's name goes into both ElementName and Caption. The place is handed on to addStatus,
// so each kind of port can choose its own.
void addSasPortProperties(CmpiInstance& instance, std::string_view name, std::string_view statusDescription,
                          Health place) {
    instance.addProperty("PortType", sasPortType);
    addToEach(instance, {"ElementName", "Caption"}, name);
    addStatus(instance, okStatus(statusDescription), place);
    addEnabledState(instance);
    instance.addProperty("UsageRestriction", usageNotRestricted);
}

void addScsiEndpointProperties(CmpiInstance& instance, std::string_view name, ScsiRole role) {
    addToEach(instance, {"ElementName", "Caption"}, name);
    // The type is given as "other", so OtherTypeDescription has to name the protocol in text.
    instance.addProperty("ProtocolIFType", otherProtocol);
    instance.addProperty("OtherTypeDescription", "SCSI");
    // The one value that differs by side: 2 for an initiator, 3 for a target.
    instance.addProperty("Role", role);
    addStatus(instance, okStatus("Endpoint is operating properly"));
    addEnabledState(instance);
}

} // namespace ZOT
