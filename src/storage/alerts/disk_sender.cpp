/*
 * Turns a disk event and the disk's data into an alert that may carry an SNMP trap. sendIndication
 * lets the base class begin the alert, adds the disk's identity and variables, then the trap, and
 * delivers the result to the Outbox. Constant tables supply the trap: the event picks the row, but
 * two statuses behind a degraded event have rows of their own. When a sound disk merely loses or
 * regains a path, the alert is dropped before delivery.
 */
#include "storage/alerts/disk_sender.h"

#include "common/table.h"
#include "mra/codes.h"
#include "storage/alerts/sender_parts.h"

#include <optional>

namespace ZOT {
namespace {

const SenderProfile profile{
    .className = "ZOT_TroveArrayDiskDriveIndication",
    .providerName = storageProviderName,
    .events = diskEvents,
    .creationLogText = usualCreationLogText,
    .sendLogText = usualSendLogText,
    .oidCount = 15,
};

constexpr std::int32_t statusTrap = 3046;
// Also decides the contents of the trap: trapOf appends the wear status to traps with this number.
constexpr std::int32_t wearTrap = 3049;

struct DiskTrap {
    std::int32_t number;
    TrapFlags flags;
    std::int32_t status;
    // Rows that leave this out send a failure code of 0, even if the disk has one.
    bool hasFailureCode = false;
};

constexpr DiskTrap okTrap{statusTrap, TrapFlags::ok, 2};
constexpr DiskTrap wearingTrap{wearTrap, TrapFlags::failed, 4};

// An event without a row gets no trap. That is the case for rebuilding, which is still delivered
// as an alert.
constexpr auto traps = makeTable<DiskTrap, EventId>({
    {DiskEvent::ok, okTrap},
    {DiskEvent::failed, {statusTrap, TrapFlags::failed, 3, true}},
    {DiskEvent::predictedFailure, {statusTrap, TrapFlags::degraded, 4}},
    {DiskEvent::degraded, {statusTrap, TrapFlags::degraded, 1, true}},
    {DiskEvent::wornOut, {wearTrap, TrapFlags::degraded, 8}},
    {DiskEvent::notAuthenticated, {statusTrap, TrapFlags::failed, 9}},
    {DiskEvent::wearOk, wearingTrap}, // Odd, but receivers may rely on it.
    {DiskEvent::nearlyWornOut, wearingTrap},
    {DiskEvent::lifeVeryLow, wearingTrap},
    {DiskEvent::lifeLow, wearingTrap},
    {DiskEvent::wearUnknown, okTrap},
    {DiskEvent::erasing, {statusTrap, TrapFlags::degraded, 5}},
    {DiskEvent::erased, {statusTrap, TrapFlags::degraded, 6}},
});

/// The event "degraded" stands for several statuses. These have a trap of their own.
constexpr auto finerTraps = makeTable<DiskTrap>({
    {DiskStatus::eraseQueued, {statusTrap, TrapFlags::degraded, 7, true}},
    {DiskStatus::onePathFailed, okTrap},
});

constexpr std::int32_t otherDriveType = 1;
constexpr auto driveTypes = makeTable<std::int32_t>({{DiskInterface::sata, 3}, {DiskInterface::sas, 4}});

// True for ok after onePathFailed, and for degraded when the status went from ok to onePathFailed.
// A step from another fault to onePathFailed gives false, so that alert is sent, with the finer
// trap for onePathFailed.
bool onlyAPathCameOrWent(EventId eventId, const DiskAlert& disk) {
    if (eventId == DiskEvent::ok) {
        return disk.oldStatus == DiskStatus::onePathFailed;
    }
    return eventId == DiskEvent::degraded && disk.oldStatus == DiskStatus::ok &&
           disk.newStatus == DiskStatus::onePathFailed;
}

std::optional<DiskTrap> chooseTrap(EventId eventId, const DiskAlert& disk) {
    // The finer row counts only for a degraded event. In a wear event newStatus holds a wear
    // value, which could equal the number of an unrelated disk status. Degraded with eraseQueued
    // thus sends status 7, and degraded with a status not listed there falls back to status 1.
    const std::optional<DiskTrap> finer = finerTraps.find(disk.newStatus);
    return eventId == DiskEvent::degraded && finer ? finer : traps.find(eventId);
}

std::optional<Trap> trapOf(EventId eventId, const DiskAlert& disk) {
    const std::optional<DiskTrap> row = chooseTrap(eventId, disk);
    if (!row) {
        return std::nullopt;
    }
    // The column comes before the two indexes: column 37 for drive 5 of controller 1 gives {3, 2,
    // 5, 1, 1, 37, 1, 5}.
    const auto oid = [&](int column) {
        return enterpriseOid({3, 2, 5, 1, 1, column, disk.controllerIndex, disk.driveIndex});
    };
    // An interface other than SATA or SAS is sent as drive type 1. Both branches of the failure
    // code are uint16_t, so the choice does not promote the value to int.
    Trap trap{
        row->number,
        {
            kvcHoTrapFlags(row->flags),
            sysName(),
            {"kvcDaCntlrHwLocation", controllerLocationOid(disk.controllerIndex), disk.controllerLocation},
            {"kvcDaPhyDrvCntlrIndex", oid(1), disk.controllerIndex},
            {"kvcDaPhyDrvIndex", oid(2), disk.driveIndex},
            {"kvcDaPhyDrvLocationString", oid(64), disk.logicalLocation},
            {"kvcDaPhyDrvType", oid(60), driveTypes.find(disk.driveInterface).value_or(otherDriveType)},
            {"kvcDaPhyDrvModel", oid(3), disk.model},
            {"kvcDaPhyDrvFWRev", oid(4), disk.firmwareRevision},
            {"kvcDaPhyDrvSerialNum", oid(51), disk.serialNumber},
            {"kvcDaPhyDrvFailureCode", oid(55), row->hasFailureCode ? disk.failureCode : std::uint16_t{0}},
            {"kvcDaPhyDrvStatus", oid(37), row->status},
            {"kvcDaPhyDrvBusNumber", oid(50), disk.busNumber},
        }};
    // Tests the trap number, not the event: wearUnknown uses the status trap and so carries no
    // wear status. In the events that pass, newStatus is a wear value.
    if (row->number == wearTrap) {
        trap.variables.push_back({"kvcDaPhyDrvSSDWearStatus", oid(73), std::int32_t{disk.newStatus}});
    }
    return trap;
}

void identify(Alert& alert, const DiskAlert& disk) {
    alert.identify(&Alert::setAlertingElement, disk.alertingElement);
    alert.identify(&Alert::setHWFirmwareVersion, disk.firmwareRevision, "Trove Array Physical Drive:");
    alert.identify(&Alert::setHWLogicalLocation, disk.logicalLocation);
    alert.identify(&Alert::setHWPhysicalLocation, disk.physicalLocation);
    alert.identify(&Alert::setDeviceControllerLogicalLocation, disk.controllerLocation);
    // A serial number that contains this placeholder is kept out of the alert's identity, though
    // the trap still carries it as it stands.
    if (disk.serialNumber.find("NoSerialNum") == std::string::npos) {
        alert.identify(&Alert::setHWSerialNumber, disk.serialNumber, "Trove Array Physical Disk:");
    }
    alert.identify(&Alert::setDeviceModel, disk.model);
}

} // namespace

ZOT_TroveArrayDiskDriveIndication::ZOT_TroveArrayDiskDriveIndication(const Logger& logger,
                                                                     std::string_view nameSpace)
    : AlertSender(logger, nameSpace, profile) {}

void ZOT_TroveArrayDiskDriveIndication::sendIndication(EventId eventId, const DiskAlert& disk,
                                                       Outbox& outbox) const {
    std::optional<Alert> alert = beginAlert(eventId);
    if (!alert) {
        return;
    }
    identify(*alert, disk);
    alert->addRecordFields();

    logger().info("set variable properties: Description: %s Drive Interface: %d", disk.failureDescription,
                  disk.driveInterface);
    // The three variables stand or fall together: without a current description, the interface and
    // the last description are left out too.
    if (!disk.failureDescription.empty()) {
        alert->addVariables({
            failureDescriptionVariable(disk.failureDescription),
            {"DriveInterface", VariableType::uint16, std::to_string(disk.driveInterface)},
            {"LastFailureDescription", VariableType::string, disk.lastFailureDescription},
        });
    }

    logger().info("Trove Array Disk Drive populating SNMP trap info");
    // Returning here discards the local alert, so neither a trap nor the alert reaches the Outbox.
    if (onlyAPathCameOrWent(eventId, disk)) {
        return;
    }
    alert->addTrap(trapOf(eventId, disk));
    // Only the handover depends on the trap; the alert is delivered with or without one.
    if (alert->hasTrap()) {
        logger().info("Trove Array Disk Drive sending SNMP trap info");
        alert->handOverTrap();
    }
    alert->deliver(outbox);
}

} // namespace ZOT
