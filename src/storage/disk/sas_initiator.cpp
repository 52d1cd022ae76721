/*
 * Builds the keys and properties of the controller's SAS ports and of their protocol endpoints.
 * Both classes take the text of their own key from portIdentity, but the port puts it under
 * DeviceID and the endpoint under Name. The getInstance methods start from those keys and then add
 * what is published for a port or an endpoint.
 */
#include "storage/disk/sas_initiator.h"

#include "common/properties.h"
#include "storage/model/port_properties.h"

#include <optional>

namespace ZOT {

std::string InitiatorElement::portIdentity() const {
    // Unlike SystemName, this takes an empty serial number as it is.
    const std::optional<std::string>& serialNumber = lastData().getControllerSerialNumber();
    // For port "1I" of controller 1, a serial number "S" gives "S:1I", and an empty one gives
    // ":1I". With no serial number a port object gets "ZOT_TAISASPort:1:1I". The class name makes
    // that text differ between a port and its endpoint; with a serial number it is the same for
    // both, and CreationClassName in the path keeps them apart.
    const std::string owner = serialNumber
                                  ? *serialNumber
                                  : std::string(getClassName()) + ':' + std::to_string(getControllerIndex());
    return owner + ':' + portName_;
}

CmpiObjectPath ZOT_TAISASPort::getPath() const {
    return makeScopedPath({"DeviceID", portIdentity()});
}

CmpiInstance ZOT_TAISASPort::getInstance() const {
    CmpiInstance instance = instanceWithKeys();
    addSasPortProperties(instance, "Port:" + getPortName(), "Controller port is operating properly",
                         Health::between);
    return instance;
}

CmpiObjectPath ZOT_TAISASSCSIProtocolEndpoint::getPath() const {
    return makeScopedPath({"Name", portIdentity()});
}

CmpiInstance ZOT_TAISASSCSIProtocolEndpoint::getInstance() const {
    CmpiInstance instance = instanceWithKeys();
    addToEach(instance, {"ElementName", "Caption"}, "Protocol Endpoint for Port:" + getPortName());
    addScsiEndpointProperties(instance, ScsiRole::initiator);
    return instance;
}

} // namespace ZOT
