// What the operator is told about an enclosure.

#include "storage/alerts/event_causes.h"
#include "storage/alerts/events.h"

namespace ZOT {
namespace {

// Shared by the degraded and the failed fans; their severities, minor and critical, tell the two
// apart.
constexpr EventCause fanFailure = storageCause(ProbableCause::fanFailure, "Fan failure");
// Passes the environmental alert type explicitly, which the fan and power causes do not.
constexpr EventCause heat =
    storageCause(ProbableCause::temperatureUnacceptable, "Temperature too high", AlertType::environmental);

// powerNotRedundant and powerRedundancyLost go out with the same trap number, flags and status.
// Only these records separate them: a warning about an enclosure that runs without a spare supply,
// and a major alert about one whose supply or feed has failed. Merging their texts would remove
// that distinction.
constexpr IndDBRec enclosureRecords[] = {
    {EnclosureEvent::powerNotRedundant, Severity::warning,
     storageCause(ProbableCause::lossOfRedundancy, "No redundant power supply"),
     "Enclosure power is not redundant",
     "The enclosure has power but no redundant supply: one fault would take its disks offline.",
     "If the enclosure is meant to have redundant power, fit and connect its second power supply."},
    {EnclosureEvent::powerRedundant, Severity::information, faultCleared, "Enclosure power is redundant",
     "The enclosure's power supplies are working and redundant.", noActionNeeded},
    {EnclosureEvent::powerRedundancyLost, Severity::major,
     storageCause(ProbableCause::powerSupplyFailure, "Power supply or its feed failed"),
     "Enclosure has lost power redundancy",
     "One of the enclosure's power supplies has failed or lost its feed. Another fault would take its disks "
     "offline.",
     "Check the power cords and feeds of the enclosure, and replace the supply if it has failed."},
    {EnclosureEvent::fansOk, Severity::information, faultCleared, "Enclosure fans are OK",
     "The enclosure's fans are working normally.", noActionNeeded},
    {EnclosureEvent::fansDegraded, Severity::minor, fanFailure, "Enclosure fans are degraded",
     "The enclosure is still cooled, but not all of its fans are working properly.",
     "Reseat or replace the faulty fan before another one fails."},
    {EnclosureEvent::fansFailed, Severity::critical, fanFailure, "Enclosure fans have failed",
     "The enclosure's cooling has failed, and its disks may overheat.",
     "Replace the failed fans now. If you cannot and the temperature rises, stop using the enclosure's "
     "volumes and power it off."},
};

// The ok row does not use faultCleared as it stands. It takes over the cause and description but
// sets the environmental type, so that the all-clear has the same alert type as the two heat
// alerts that it ends.
constexpr IndDBRec temperatureRecords[] = {
    {TemperatureEvent::ok, Severity::information,
     storageCause(faultCleared.probableCause, faultCleared.description, AlertType::environmental),
     "Enclosure temperature is OK", "The temperature of the enclosure is in its normal range.",
     noActionNeeded},
    {TemperatureEvent::warning, Severity::major, heat, "Enclosure is too warm",
     "The temperature of the enclosure is above its normal range.",
     "Check the room's cooling and the enclosure's fans, and that nothing blocks its airflow."},
    {TemperatureEvent::critical, Severity::critical, heat, "Enclosure is overheated",
     "The temperature of the enclosure is critical. Its disks may be damaged or shut down.",
     "Restore the cooling now. If you cannot, stop using the enclosure's volumes and power it off."},
};

} // namespace

// Constant initialization makes both tables ready before the dynamic initialization of other
// files, so the profiles of the enclosure senders can refer to them whatever the order of the
// files.
constinit const IndicationDB enclosureEvents(enclosureRecords);
// Kept apart from the enclosure events because a separate sender, with a class name and profile of
// its own, reports the temperature.
constinit const IndicationDB temperatureEvents(temperatureRecords);

} // namespace ZOT
