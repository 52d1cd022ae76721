#include "storage/views/controller_views.h"

#include "common/properties.h"
#include "common/table.h"
#include "mra/codes.h"
#include "storage/model/statuses.h"

#include <optional>

namespace ZOT {
namespace {

std::string locationPart(std::optional<int> slot) {
    if (!slot || *slot < 0) {
        return "";
    }
    return *slot == 0 ? " : Embedded" : " : Slot " + std::to_string(*slot);
}

} // namespace

KVVC_TAController::KVVC_TAController(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                                     TroveArrayController& controller)
    : View(logger, nameSpace, className, controllerIndex, controller) {
    controller.setConsumedPossibleSignificantDiskVectorChangeCount(
        controller.getPossibleSignificantDiskVectorChangeCount());
}

CmpiObjectPath KVVC_TAController::getPath() const {
    return makePath({{"CreationClassName", className}, {"Name", "vmwController" + controllerTag()}});
}

CmpiInstance KVVC_TAController::getInstance() const {
    trace("getInstance");
    const TroveArrayControllerData data = getController().getTAData();

    CmpiInstance instance = instanceWithKeys();
    instance.addProperty("ElementName", data.getManufacturer().value_or("") + data.getModel().value_or("") +
                                            " Controller" + locationPart(data.getPCISlotNumber()) + " : " +
                                            controllerTag());
    instance.addProperty("HealthState", _getHealthState(data));
    return instance;
}

bool KVVC_TAController::needsRescan() {
    TroveArrayController& controller = getController();
    const TroveArrayController::Ticket ticket = controller.getPossibleSignificantDiskVectorChangeCount();
    if (ticket == controller.getConsumedPossibleSignificantDiskVectorChangeCount()) {
        return false;
    }
    logger().info("Internal controller %d needs rescan.\n", getControllerIndex());
    controller.setConsumedPossibleSignificantDiskVectorChangeCount(ticket);
    return true;
}

HealthState KVVC_TAController::_getHealthState(const TroveArrayControllerData& data) const {
    trace("_getHealthState");
    const std::optional<int> code = data.getControllerOperationalStatus();
    if (code) {
        logger().info("controller operational status %d", *code);
    }
    const HealthState health = controllerHealth(code);
    logger().info("controller health state %d", health);
    return health;
}

CmpiObjectPath KVVC_TAControllerFirmware::getPath() const {
    return makePath({{"InstanceID", "KVX:" + identity()}});
}

CmpiInstance KVVC_TAControllerFirmware::getInstance() const {
    trace("getInstance");
    const TroveArrayControllerData data = getController().getTAData();

    CmpiInstance instance = instanceWithKeys();
    instance.addProperty("ElementName", identity());
    addToEach(instance, {"Caption", "Name"}, identity() + " Firmware");
    addIfDelivered(instance, "VersionString", data.getFWVersion());
    addIfDelivered(instance, "Manufacturer", data.getManufacturer());
    return instance;
}

CmpiObjectPath KVVC_TABattery::getPath() const {
    return makeDevicePath(deviceId());
}

CmpiInstance KVVC_TABattery::getInstance() const {
    trace("getInstance");
    const State state = _getHealthState();

    CmpiInstance instance = instanceWithKeys();
    instance.addProperty("ElementName", deviceId());
    instance.addProperty("HealthState", state.health);
    instance.addProperty("BatteryStatus", state.charge);
    return instance;
}

KVVC_TABattery::State KVVC_TABattery::_getHealthState() const {
    constexpr auto states = makeTable<State>({
        {BatteryStatus::ok, {HealthState::ok, Charge::full}},
        {BatteryStatus::failed, {HealthState::majorFailure, Charge::unknown}},
        {BatteryStatus::notFullyCharged, {HealthState::degraded, Charge::partial}},
    });

    trace("_getHealthState");
    const std::optional<int> code = getController().getTAData().getBatteryStatus();
    if (code) {
        logger().info("Battery status %d", *code);
    }
    const State state = states.find(code).value_or(State{HealthState::unknown, Charge::unknown});
    logger().info("Battery health state %d", state.health);
    logger().info("Battery charge status %d", state.charge);
    return state;
}

} // namespace ZOT
