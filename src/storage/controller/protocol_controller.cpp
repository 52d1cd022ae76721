/*
 * Builds the path and instance of a controller's protocol side, which combine its identity and
 * name with fixed values.
 */
#include "storage/controller/protocol_controller.h"

#include "common/properties.h"

#include <cstdint>

namespace ZOT {

CmpiObjectPath ZOT_TASCSIProtocolController::getPath() const {
    return makeScopedPath({"DeviceID", serialOrIndexedName()});
}

CmpiInstance ZOT_TASCSIProtocolController::getInstance() const {
    CmpiInstance instance = instanceWithKeys();
    instance.addProperty("ElementName", controllerDisplayName(lastData()));
    instance.addProperty("MaxUnitsControlled", std::uint32_t{32});
    // The status is a constant and does not follow the controller's own state.
    addStatus(instance, okStatus("Array protocol controller is operating properly"));
    addEnabledState(instance);
    return instance;
}

} // namespace ZOT
