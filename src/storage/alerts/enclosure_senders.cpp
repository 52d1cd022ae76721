/*
 * Sends two kinds of enclosure alert, one for fans and power supplies and one for temperature,
 * each through a sender with its own profile and trap table. Both sendIndication methods work
 * alike: they begin the alert, look up the event's trap row, build the trap and pass both to the
 * shared send, which adds the identity, attaches the trap and delivers. The two kinds of trap
 * differ in their variables and in how they number the box.
 */
#include "storage/alerts/enclosure_senders.h"

#include "common/table.h"
#include "storage/alerts/sender_parts.h"

#include <optional>
#include <utility>

namespace ZOT {
namespace {

const SenderProfile enclosureProfile{
    .className = "ZOT_TroveArrayStorageEnclosureIndication",
    .providerName = storageProviderName,
    .events = enclosureEvents,
    .creationLogText = usualCreationLogText,
    .sendLogText = usualSendLogText,
    .oidCount = 11,
};

const SenderProfile temperatureProfile{
    .className = "ZOT_TroveArrayStorageEnclosureTempIndication",
    .providerName = storageProviderName,
    .events = temperatureEvents,
    .creationLogText = usualCreationLogText,
    .sendLogText = usualSendLogText,
    .oidCount = 4,
};

// enclosureTrap also compares with this number to pick the status column, so a further trap number
// in enclosureTraps would get the power supply column.
constexpr std::int32_t fanTrap = 8029;
constexpr std::int32_t powerSupplyTrap = 8031;
constexpr int fanColumn = 7;
constexpr int powerSupplyColumn = 11;

// The status is the value sent in the trap, and its meaning depends on the table: 3 goes with
// failed fans, with a power supply that is not redundant and with a temperature warning.
struct BoxTrap {
    std::int32_t number;
    TrapFlags flags;
    std::int32_t status;
};

// Has a row for each of the six enclosure records. A new event needs a record and a row, or it has
// no trap.
constexpr auto enclosureTraps = makeTable<BoxTrap, EventId>({
    {EnclosureEvent::powerNotRedundant, {powerSupplyTrap, TrapFlags::degraded, 3}},
    {EnclosureEvent::powerRedundant, {powerSupplyTrap, TrapFlags::ok, 2}},
    {EnclosureEvent::powerRedundancyLost, {powerSupplyTrap, TrapFlags::degraded, 3}},
    {EnclosureEvent::fansOk, {fanTrap, TrapFlags::ok, 2}},
    {EnclosureEvent::fansDegraded, {fanTrap, TrapFlags::degraded, 5}},
    {EnclosureEvent::fansFailed, {fanTrap, TrapFlags::failed, 3}},
});

// Here each event has a trap number of its own, while the fan and power events share one number
// per component and differ in flags and status.
constexpr auto temperatureTraps = makeTable<BoxTrap, EventId>({
    {TemperatureEvent::ok, {8011, TrapFlags::ok, 2}},
    {TemperatureEvent::warning, {8010, TrapFlags::degraded, 3}},
    {TemperatureEvent::critical, {8009, TrapFlags::failed, 4}},
});

// boxIndex is 64 bits wide so that the temperature trap can pass the box number without a cast.
Oid boxOid(int column, std::int32_t controllerIndex, std::int64_t boxIndex) {
    return enterpriseOid({8, 2, 1, 1, column, controllerIndex, boxIndex});
}

std::optional<Trap> enclosureTrap(EventId eventId, const EnclosureAlert& enclosure) {
    const std::optional<BoxTrap> row = enclosureTraps.find(eventId);
    if (!row) {
        return std::nullopt;
    }
    // Counts from 1 where the box number counts from 0. The same value ends the OIDs and is sent
    // as the bus index, so the two agree. For box number 0 on controller 2, the fan status has {8,
    // 2, 1, 1, 7, 2, 1}.
    const auto boxIndex = static_cast<std::int32_t>(enclosure.boxNumber + 1);
    const auto oid = [&](int column) { return boxOid(column, enclosure.controllerIndex, boxIndex); };
    // Fans and power supplies report under the same variable name, so only the column in the OID
    // tells a receiver which of them the status is about.
    const int statusColumn = row->number == fanTrap ? fanColumn : powerSupplyColumn;
    return Trap{row->number,
                {
                    kvcHoTrapFlags(row->flags),
                    sysName(),
                    {"kvcSsBoxCntlrHwLocation", oid(18), enclosure.controllerLocation},
                    {"kvcSsBoxCntlrIndex", oid(1), enclosure.controllerIndex},
                    {"kvcSsBoxBusIndex", oid(2), boxIndex},
                    {"kvcSsBoxVendor", oid(6), enclosure.vendor},
                    {"kvcSsBoxModel", oid(4), enclosure.model},
                    {"kvcSsBoxSerialNumber", oid(17), enclosure.serialNumber},
                    {"kvcSsBoxFanorPowerSupplyStatus", oid(statusColumn), row->status},
                    {"kvcSsBoxLocationString", oid(23), enclosure.location},
                }};
}

// Sends just three variables, without the location, model or serial number of the box. The
// controller and the box can be read only from the end of the OID: controller 2 and box number 0
// give {8, 2, 1, 1, 9, 2, 0}.
std::optional<Trap> temperatureTrap(EventId eventId, const EnclosureAlert& enclosure) {
    const std::optional<BoxTrap> row = temperatureTraps.find(eventId);
    if (!row) {
        return std::nullopt;
    }
    // Not the box number + 1, as in the other traps: receivers may rely on it.
    const Oid oid = boxOid(9, enclosure.controllerIndex, enclosure.boxNumber);
    return Trap{row->number,
                {kvcHoTrapFlags(row->flags), sysName(), {"kvcTAEncTempTrapStatus", oid, row->status}}};
}

// The steps common to both senders. The caller builds the trap, since that is where they differ,
// and it is taken by value so that it can be moved into the alert.
void send(Alert& alert, const EnclosureAlert& enclosure, std::optional<Trap> trap, const Logger& logger,
          Outbox& outbox) {
    alert.identify(&Alert::setAlertingElement, enclosure.alertingElement);
    alert.identify(&Alert::setHWLogicalLocation, enclosure.location);
    alert.identify(&Alert::setHWSerialNumber, enclosure.serialNumber, "Trove Array Enclosure:");
    alert.identify(&Alert::setDeviceModel, enclosure.model);
    alert.addRecordFields();
    logger.info("Trove Array Enclosure - populating SNMP trap info");
    // Must precede handOverTrap, which works on the trap added here, and both must precede
    // deliver.
    alert.addTrap(std::move(trap));
    alert.handOverTrap();
    alert.deliver(outbox);
}

} // namespace

ZOT_TroveArrayStorageEnclosureIndication::ZOT_TroveArrayStorageEnclosureIndication(const Logger& logger,
                                                                                   std::string_view nameSpace)
    : AlertSender(logger, nameSpace, enclosureProfile) {}

void ZOT_TroveArrayStorageEnclosureIndication::sendIndication(EventId eventId,
                                                              const EnclosureAlert& enclosure,
                                                              Outbox& outbox) const {
    // If beginAlert yields nothing, no trap is built and the Outbox is left alone.
    if (std::optional<Alert> alert = beginAlert(eventId)) {
        send(*alert, enclosure, enclosureTrap(eventId, enclosure), logger(), outbox);
    }
}

ZOT_TroveArrayStorageEnclosureTempIndication::ZOT_TroveArrayStorageEnclosureTempIndication(
    const Logger& logger, std::string_view nameSpace)
    : AlertSender(logger, nameSpace, temperatureProfile) {}

void ZOT_TroveArrayStorageEnclosureTempIndication::sendIndication(EventId eventId,
                                                                  const EnclosureAlert& enclosure,
                                                                  Outbox& outbox) const {
    // Differs from the other sender only in the trap function; the profile given to the
    // constructor selects the temperature records.
    if (std::optional<Alert> alert = beginAlert(eventId)) {
        send(*alert, enclosure, temperatureTrap(eventId, enclosure), logger(), outbox);
    }
}

} // namespace ZOT
