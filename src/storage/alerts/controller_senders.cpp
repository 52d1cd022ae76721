#include "storage/alerts/controller_senders.h"

#include "common/table.h"
#include "storage/alerts/sender_parts.h"

#include <array>
#include <optional>

namespace ZOT {
namespace {

const SenderProfile controllerProfile{
    .className = "ZOT_TroveArrayIndication",
    .providerName = storageProviderName,
    .events = controllerEvents,
    .creationLogText = usualCreationLogText,
    .sendLogText = usualSendLogText,
    .oidCount = 10,
};

const SenderProfile boardProfile{
    .className = "ZOT_TroveArrayCntlrIndication",
    .providerName = storageProviderName,
    .events = boardEvents,
    .creationLogText = usualCreationLogText,
    .sendLogText = usualSendLogText,
    .oidCount = 5,
};

constexpr std::int32_t boardTrapNumber = 3015;
constexpr std::int32_t cacheTrapNumber = 3038;
constexpr std::int32_t batteryTrapNumber = 3040;

constexpr auto boardTraps = makeTable<TrapStatus, EventId>({
    {BoardEvent::ok, {TrapFlags::ok, 2}},
    {BoardEvent::failed, {TrapFlags::failed, 3}},
});

constexpr auto cacheTraps = makeTable<TrapStatus, EventId>({
    {ControllerEvent::cacheOk, {TrapFlags::ok, 3}},
    {ControllerEvent::cacheTemporarilyDisabled, {TrapFlags::ok, 4}},
    {ControllerEvent::cachePermanentlyDisabled, {TrapFlags::degraded, 5}},
    {ControllerEvent::cacheFailed, {TrapFlags::failed, 9}},
});

/// The MIB's reason for a disabled cache.
std::int32_t cacheErrorCode(EventId eventId, std::uint16_t cacheState) {
    constexpr std::int32_t otherReason = 1;
    constexpr std::int32_t noReason = 2;
    constexpr std::array byCacheState{2, 2, 15, 12, 4,  6,  9,  5,  5,  13, 10,
                                      3, 8, 17, 2,  21, 25, 26, 27, 28, 29};
    if (eventId == ControllerEvent::cacheOk || eventId == ControllerEvent::cacheFailed) {
        return noReason;
    }
    return cacheState < byCacheState.size() ? byCacheState[cacheState] : otherReason;
}

Oid acceleratorOid(int column, const ControllerAlert& controller) {
    return enterpriseOid({3, 2, 2, 2, 1, column, controller.controllerIndex});
}

Trap acceleratorTrap(std::int32_t number, TrapFlags flags, const ControllerAlert& controller) {
    const std::int32_t index = controller.controllerIndex;
    const auto kibibytes = static_cast<std::int32_t>(controller.cacheSizeInBytes / 1024);
    return {number,
            {
                kvcHoTrapFlags(flags),
                sysName(),
                {"kvcDaCtrlrHwLocation", controllerLocationOid(index), controller.location},
                {"kvcDaCtrlrModel", controllerOid(2, index), "27"}, // For every model, on purpose.
                {"kcvDaAccelCtrlrIndex", acceleratorOid(1, controller), index},
                {"kvcDaAccelSerialNumber", acceleratorOid(11, controller), controller.cacheSerialNumber},
                {"kvcDaAccelTotalMemory", acceleratorOid(12, controller), kibibytes},
            }};
}

std::optional<Trap> controllerTrap(EventId eventId, const ControllerAlert& controller) {
    if (eventId == ControllerEvent::batteryFailed) {
        return acceleratorTrap(batteryTrapNumber, TrapFlags::failed, controller);
    }
    const std::optional<TrapStatus> row = cacheTraps.find(eventId);
    if (!row) {
        return std::nullopt;
    }
    Trap trap = acceleratorTrap(cacheTrapNumber, row->flags, controller);
    trap.variables.push_back({"kccDaAccelStatus", acceleratorOid(2, controller), row->status});
    trap.variables.push_back(
        {"kvcDaAccelErrCode", acceleratorOid(5, controller), cacheErrorCode(eventId, controller.cacheState)});
    return trap;
}

std::optional<Trap> boardTrap(EventId eventId, const ControllerAlert& controller) {
    const std::optional<TrapStatus> row = boardTraps.find(eventId);
    if (!row) {
        return std::nullopt;
    }
    return Trap{
        boardTrapNumber,
        {
            kvcHoTrapFlags(row->flags),
            sysName(),
            {"kvcDaCtrlrSlot", controllerOid(5, controller.controllerIndex), controller.pciSlotNumber},
            {"kvcDaCtrlrBoardStatus", controllerOid(10, controller.controllerIndex), row->status},
        }};
}

void describe(Alert& alert, const ControllerAlert& controller, Alert::Summary summary, const Logger& logger) {
    constexpr std::string_view label = "Trove Array Controller:";
    alert.identify(&Alert::setAlertingElement, controller.alertingElement);
    alert.identify(&Alert::setHWLogicalLocation, controller.location);
    alert.identify(&Alert::setHWFirmwareVersion, controller.firmwareVersion, label);
    alert.identify(&Alert::setHWManufacturer, controller.manufacturer);
    alert.identify(&Alert::setHWSerialNumber, controller.serialNumber, label);
    alert.identify(&Alert::setDeviceModel, controller.model);
    alert.addRecordFields(summary);

    logger.info("set variable properties: Description: %s CacheSizeTotal: %d CacheSerialNumber: %s",
                controller.failureDescription, controller.cacheSizeInBytes, controller.cacheSerialNumber);
    if (!controller.failureDescription.empty()) {
        alert.addVariables({
            failureDescriptionVariable(controller.failureDescription),
            {"CacheSizeTotal", VariableType::uint32, std::to_string(controller.cacheSizeInBytes)},
            {"CacheSerialNumber", VariableType::string, controller.cacheSerialNumber},
        });
    }
}

} // namespace

ZOT_TroveArrayIndication::ZOT_TroveArrayIndication(const Logger& logger, std::string_view nameSpace)
    : AlertSender(logger, nameSpace, controllerProfile) {}

void ZOT_TroveArrayIndication::sendIndication(EventId eventId, const ControllerAlert& controller,
                                              Outbox& outbox) const {
    if (std::optional<Alert> alert = beginAlert(eventId)) {
        const bool isHeartbeat = eventId == ControllerEvent::heartbeat;
        describe(*alert, controller, isHeartbeat ? Alert::Summary::numbered : Alert::Summary::plain,
                 logger());
        alert->addTrap(controllerTrap(eventId, controller));
        alert->handOverTrap();
        alert->deliver(outbox);
    }
}

void ZOT_TroveArrayIndication::sendHeartbeat(Outbox& outbox) const {
    sendIndication(ControllerEvent::heartbeat, {}, outbox);
}

ZOT_TroveArrayCntlrIndication::ZOT_TroveArrayCntlrIndication(const Logger& logger, std::string_view nameSpace)
    : AlertSender(logger, nameSpace, boardProfile) {}

void ZOT_TroveArrayCntlrIndication::sendIndication(EventId eventId, const ControllerAlert& controller,
                                                   Outbox& outbox) const {
    if (std::optional<Alert> alert = beginAlert(eventId)) {
        describe(*alert, controller, Alert::Summary::plain, logger());
        alert->addTrap(boardTrap(eventId, controller));
        alert->handOverTrap();
        alert->deliver(outbox);
    }
}

} // namespace ZOT
