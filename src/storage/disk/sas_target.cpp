/*
 * Builds the keys and properties of the ports and endpoints that stand for the paths to a disk,
 * and matches them with the controller's side. Both classes share the key text of pathIdentity.
 * The path status comes from the copy each object holds, so these getInstance methods do not look
 * the disk up and do not fail when it has vanished.
 */
#include "storage/disk/sas_target.h"

#include "common/properties.h"
#include "storage/model/port_properties.h"

#include <cstdint>

namespace ZOT {

std::string TargetElement::pathIdentity() const {
    // Without a serial number the disk is named by port and place, otherwise by model and serial
    // number. The path index at the end is needed because two paths to one disk share the model
    // and serial number: they end in ":0" and ":1".
    const std::string disk =
        getSerialNumber().empty() ? getPort() + ':' + label().place() : label().modelAndSerial();
    return disk + ':' + std::to_string(pathIndex_);
}

CmpiObjectPath ZOT_TATSASPort::getPath() const {
    return makeScopedPath({"DeviceID", pathIdentity()});
}

CmpiInstance ZOT_TATSASPort::getInstance() const {
    CmpiInstance instance = instanceWithKeys();
    addSasPortProperties(instance, "Port " + std::to_string(getPathIndex()),
                         "Target port is operating properly", Health::first);
    return instance;
}

CmpiObjectPath ZOT_TATSASSCSIProtocolEndpoint::getPath() const {
    return makeScopedPath({"Name", pathIdentity()});
}

CmpiInstance ZOT_TATSASSCSIProtocolEndpoint::getInstance() const {
    CmpiInstance instance = instanceWithKeys();
    addToEach(instance, {"ElementName", "Caption"},
              "Protocol Endpoint for " + std::to_string(getPathIndex()));
    addScsiEndpointProperties(instance, ScsiRole::target);
    // The same status appears as State in ZOT_TASCSIInitiatorTargetLogicalUnitPath, there with 32
    // bits and here with 16.
    instance.addProperty("Path", toUint16(getPathStatus()));
    return instance;
}

bool initiatorEndpointMatches(const ZOT_TATSASSCSIProtocolEndpoint& target,
                              const ZOT_TAISASSCSIProtocolEndpoint& initiator) {
    // The controller index is compared as well because two controllers can have ports of the same
    // name. A target on port "1I" of controller 1 matches the initiator "1I" of controller 1, but
    // not that of controller 2.
    return target.getControllerIndex() == initiator.getControllerIndex() &&
           target.getPort() == initiator.getPortName();
}

CmpiInstance ZOT_TASCSIInitiatorTargetLogicalUnitPath::getInstance() const {
    CmpiInstance instance = instanceWithKeys();
    // Read from the target endpoint, since the status belongs to the path and not to the initiator
    // or the extent.
    instance.addProperty("State", static_cast<std::uint32_t>(target_.getPathStatus()));
    return instance;
}

} // namespace ZOT
