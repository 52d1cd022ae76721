/*
 * Publishes the host's side of a controller: a port and the SCSI endpoint on it. Both are derived
 * from the controller's last data and use the same serial number or indexed name as their key
 * value, under DeviceID for the port and Name for the endpoint.
 */
#include "storage/controller/host_port.h"

#include "common/properties.h"
#include "common/table.h"
#include "mra/codes.h"
#include "storage/model/port_properties.h"

#include <optional>

namespace ZOT {
namespace {

// Any code without a row here is published as "Array port Unknown" by getInstance.
constexpr auto portStatuses = makeTable<Status>({
    {ControllerStatus::ok, okStatus("Array port is operating properly")},
    {ControllerStatus::failed, majorFailureStatus("Array port Failed")},
});

// Slot 0 stands for a controller on the board: 0 gives embedded, 3 gives inSlot, and -1 or no slot
// at all gives other.
PortType portType(std::optional<int> slot) {
    if (!slot || *slot < 0) {
        return PortType::other;
    }
    return *slot == 0 ? PortType::embedded : PortType::inSlot;
}

} // namespace

CmpiObjectPath ZOT_TADAPort::getPath() const {
    return makeScopedPath({"DeviceID", serialOrIndexedName()});
}

CmpiInstance ZOT_TADAPort::getInstance() const {
    const TroveArrayControllerData& data = lastData();

    CmpiInstance instance = instanceWithKeys();
    instance.addProperty("ElementName", controllerDisplayName(data));
    instance.addProperty("PortType", portType(data.getPCISlotNumber()));
    addStatus(instance,
              portStatuses.find(data.getControllerStatus()).value_or(unknownStatus("Array port Unknown")));
    addEnabledState(instance);
    instance.addProperty("UsageRestriction", UsageRestriction::frontEndOnly);
    return instance;
}

CmpiObjectPath ZOT_TASCSIProtocolEndpoint::getPath() const {
    return makeScopedPath({"Name", serialOrIndexedName()});
}

CmpiInstance ZOT_TASCSIProtocolEndpoint::getInstance() const {
    CmpiInstance instance = instanceWithKeys();
    instance.addProperty("ElementName", controllerElementName(lastData()));
    // The controller is the target on this link, and the host the side that sends it commands.
    addScsiEndpointProperties(instance, ScsiRole::target, "PCI");
    return instance;
}

} // namespace ZOT
