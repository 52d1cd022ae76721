/*
 * Builds and delivers the alert for one volume event, together with its SNMP trap. The event
 * number selects the record and the trap's urgency, while the volume's own status can refine the
 * status code in the trap. sendIndication fills the alert first, then attaches the trap, and
 * delivers last.
 */
#include "storage/alerts/volume_sender.h"

#include "common/table.h"
#include "mra/codes.h"
#include "storage/alerts/sender_parts.h"

#include <optional>

namespace ZOT {
namespace {

const SenderProfile profile{
    .className = "ZOT_TroveArrayStorageVolumeIndication",
    .providerName = storageProviderName,
    .events = volumeEvents,
    .creationLogText = "Creating TroveArray Indication Storage Volume DB",
    .sendLogText = "Send Trove Array Storage Volume indication: %d",
    .oidCount = 7,
};

constexpr std::int32_t trapNumber = 3034;
// Sent where no more exact code is listed, as for encrypting, rekeying and a volume that is
// notReady.
constexpr std::int32_t otherStatus = 1;

// Only the ok event carries TrapFlags::ok. Planned work such as expanding is flagged degraded,
// like a real loss of redundancy. An event without a row here sends no trap.
constexpr auto traps = makeTable<TrapStatus, EventId>({
    {VolumeEvent::ok, {TrapFlags::ok, 2}},
    {VolumeEvent::failed, {TrapFlags::failed, otherStatus}},
    {VolumeEvent::degraded, {TrapFlags::degraded, otherStatus}},
    {VolumeEvent::pathFailed, {TrapFlags::degraded, 15}},
    {VolumeEvent::expanding, {TrapFlags::degraded, 12}},
    {VolumeEvent::erasing, {TrapFlags::degraded, 14}},
    {VolumeEvent::expansionQueued, {TrapFlags::degraded, 13}},
    {VolumeEvent::cachedDataLost, {TrapFlags::failed, 20}},
    {VolumeEvent::encrypting, {TrapFlags::degraded, otherStatus}},
    {VolumeEvent::encryptionKeyMissing, {TrapFlags::failed, 24}},
    {VolumeEvent::parityInitQueued, {TrapFlags::degraded, 18}},
    {VolumeEvent::parityInitRunning, {TrapFlags::degraded, 19}},
    {VolumeEvent::rekeying, {TrapFlags::degraded, otherStatus}},
});

/// The events "failed" and "degraded" stand for several statuses each. The MIB tells these apart.
constexpr auto finerStatuses = makeTable<std::int32_t>({
    {VolumeStatus::failed, 3},
    {VolumeStatus::diskDisconnected, 9},
    {VolumeStatus::overheating, 10},
    {VolumeStatus::overheated, 11},
    {VolumeStatus::redundancyReduced, 5},
    {VolumeStatus::notConfigured, 4},
    {VolumeStatus::rebuildQueued, 6},
    {VolumeStatus::rebuilding, 7},
    {VolumeStatus::wrongDiskReplaced, 8},
    {VolumeStatus::eraseQueued, 16},
});

// The event and volume.status must belong together: the flags come from the first and the status
// code may come from the second.
std::optional<Trap> trapOf(EventId eventId, const VolumeAlert& volume) {
    const std::optional<TrapStatus> row = traps.find(eventId);
    if (!row) {
        return std::nullopt;
    }
    const std::int32_t controller = volume.controllerIndex;
    // The drive index starts at one: volumeNumber 0 becomes 1. The same value goes into the OIDs
    // and the index variable, so they agree.
    const auto drive = static_cast<std::int32_t>(volume.volumeNumber + 1);
    // For controller 2 and drive 1, column 4 gives the parts 3, 2, 3, 1, 1, 4, 2, 1.
    const auto oid = [&](int column) { return enterpriseOid({3, 2, 3, 1, 1, column, controller, drive}); };
    // For the drive status, the finer table wins over the event's row. Rebuilding sends 7 although
    // its event is degraded; notReady is not listed there and falls back to 1; expanding takes 12
    // from its row.
    return Trap{trapNumber,
                {
                    kvcHoTrapFlags(row->flags),
                    sysName(),
                    // The volume's location, although the column is the controller's.
                    {"kvcDaCtrlrHwLocation", controllerLocationOid(controller), volume.location},
                    {"kvcDaLogDrvCtlrIndex", oid(1), controller},
                    {"kcvDaLogDrvIndex", oid(2), drive},
                    {"kvcDaLogDrvStatus", oid(4), finerStatuses.find(volume.status).value_or(row->status)},
                }};
}

// An empty list leaves the property out altogether, so receivers do not see an empty one.
void addStatusList(Alert& alert, const char* name, const Uint16Array& statuses) {
    if (!statuses.empty()) {
        alert.getInstance().addProperty(name, statuses);
    }
}

} // namespace

ZOT_TroveArrayStorageVolumeIndication::ZOT_TroveArrayStorageVolumeIndication(const Logger& logger,
                                                                             std::string_view nameSpace)
    : AlertSender(logger, nameSpace, profile) {}

void ZOT_TroveArrayStorageVolumeIndication::sendIndication(EventId eventId, const VolumeAlert& volume,
                                                           Outbox& outbox) const {
    // If no alert can be begun for the event, nothing is put in the outbox.
    std::optional<Alert> alert = beginAlert(eventId);
    if (!alert) {
        return;
    }
    alert->identify(&Alert::setAlertingElement, volume.alertingElement);
    alert->addRecordFields();
    alert->setHWLogicalLocation(volume.location);

    logger().info("set variable names: %s", volume.failureDescription);
    if (!volume.failureDescription.empty()) {
        alert->addVariables({failureDescriptionVariable(volume.failureDescription)});
    }
    addStatusList(*alert, "DeviceOperationalStatus", volume.operationalStatus);
    addStatusList(*alert, "DeviceOperationalStatusPrevious", volume.previousOperationalStatus);

    logger().info("Trove Array Storage Volume - populating SNMP trap info");
    alert->addTrap(trapOf(eventId, volume));
    // trapOf gives nothing for an event without a row, so the hand-over depends on this test. The
    // alert itself is delivered either way.
    if (alert->hasTrap()) {
        alert->handOverTrap();
        logger().info("Trove Array Storage Volume sending SNMP trap info");
    }
    alert->deliver(outbox);
}

} // namespace ZOT
