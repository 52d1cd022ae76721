/*
 * Gives the views the controller tag, device path and log line they share, built from each view's
 * own controller index and class name.
 */
#include "storage/views/view.h"

#include "common/zot_util.h"

namespace ZOT {

std::string View::controllerTag() const {
    return "KVTA" + std::to_string(getControllerIndex());
}

// The class name and device ID tell apart the devices of one host.
CmpiObjectPath View::makeDevicePath(std::string_view deviceId) const {
    return makePath({{"CreationClassName", getClassName()},
                     {"DeviceID", deviceId},
                     {"SystemCreationClassName", computerSystemClassName},
                     {"SystemName", ZOTUtil::getHostName()}});
}

void View::trace(std::string_view operation) const {
    logger().info("%s::%s", getClassName(), operation);
}

} // namespace ZOT
