// What the operator is told about a controller.

#include "storage/alerts/event_causes.h"
#include "storage/alerts/events.h"

namespace ZOT {
namespace {

constexpr EventCause cacheFault = storageCause(ProbableCause::equipmentMalfunction, "Cache fault");
constexpr EventCause encryptionFault =
    storageCause(ProbableCause::protectionMechanismFailure, "Encryption hardware fault", AlertType::security);

constexpr IndDBRec boardRecords[] = {
    {BoardEvent::ok, Severity::information, faultCleared, "Array controller is OK",
     "The array controller is working normally.", noActionNeeded},
    {BoardEvent::failed, Severity::critical, storageCause(ProbableCause::adapterError, "Controller failure"),
     "Array controller has failed", "The array controller has failed. Its volumes may be out of reach.",
     "Check which volumes can still be reached. Power the server off and reseat the controller; replace it if "
     "it fails again. Leave the disks in their bays."},
};

constexpr IndDBRec controllerRecords[] = {
    {ControllerEvent::batteryOk, Severity::information, faultCleared, "Cache battery is OK",
     "The battery of the controller's cache is charged and working.", noActionNeeded},
    {ControllerEvent::batteryNotFullyCharged, Severity::warning,
     storageCause(ProbableCause::powerProblem, "Battery charge low"), "Cache battery is not fully charged",
     "The battery of the controller's cache is not fully charged. Writes may be slower until it is.",
     "Let the battery charge. Replace it if it is still not charged after a day."},
    {ControllerEvent::batteryFailed, Severity::major,
     storageCause(ProbableCause::batteryFailure, "Battery failure"), "Cache battery has failed",
     "The battery of the controller's cache has failed and cannot keep cached writes through a power loss.",
     "Replace the cache battery. Shut the server down cleanly before you remove its power."},
    {ControllerEvent::cacheOk, Severity::information, faultCleared, "Controller cache is OK",
     "The controller's cache is working normally.", noActionNeeded},
    {ControllerEvent::cacheTemporarilyDisabled, Severity::warning,
     storageCause(ProbableCause::performanceDegraded, "Cache turned off for the time being"),
     "Controller cache is temporarily disabled",
     "The controller has turned its cache off for the time being. Its volumes may be slower.",
     "The cache comes back by itself once the cause has passed. If it stays off, check the cache battery and "
     "give support the controller's cache state."},
    {ControllerEvent::cachePermanentlyDisabled, Severity::major, cacheFault,
     "Controller cache is permanently disabled",
     "The controller has turned its cache off and will not turn it on again. Its volumes may be slower.",
     "Check the cache module and its battery, and replace the faulty part. Give support the controller's "
     "cache state."},
    {ControllerEvent::cacheFailed, Severity::critical, cacheFault, "Controller cache has failed",
     "The controller's cache has failed. Writes that it still held may be lost.",
     "Check the file systems on the controller's volumes, and replace the cache module."},
    {ControllerEvent::selfTestFailed, Severity::critical, encryptionFault,
     "Controller encryption self-test has failed",
     "The controller's encryption has failed its self-test. Encrypted volumes may be out of reach.",
     "Make sure that you hold a copy of the encryption keys, then restart the server. Replace the controller "
     "if the test fails again."},
    {ControllerEvent::cspNvramOk, Severity::information, faultCleared, "Controller key memory is OK",
     "The memory in which the controller keeps its encryption keys (CSP NVRAM) is working normally.",
     noActionNeeded},
    {ControllerEvent::cspNvramFailed, Severity::critical, encryptionFault, "Controller key memory has failed",
     "The memory in which the controller keeps its encryption keys (CSP NVRAM) has failed. Encrypted volumes "
     "may not unlock after a restart.",
     "Before any restart, back up the encrypted volumes and make sure that you hold a copy of the keys. Then "
     "replace the controller."},
    {ControllerEvent::heartbeat, Severity::information, heartbeatCause, "Storage provider heartbeat #",
     "The storage provider is running and its alerts reach you. This says nothing about the hardware's "
     "health.",
     "No action is needed. If heartbeats stop, check the object manager on the host."},
};

} // namespace

constinit const IndicationDB boardEvents(boardRecords);
constinit const IndicationDB controllerEvents(controllerRecords);

} // namespace ZOT
