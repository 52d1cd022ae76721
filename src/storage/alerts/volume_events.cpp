// What the operator is told about a volume.

#include "storage/alerts/event_causes.h"
#include "storage/alerts/events.h"

namespace ZOT {
namespace {

// Shared by the queued and the running event. The cause names the work itself and, unlike
// requestedOperation, does not say that an administrator asked for it.
constexpr EventCause parityInitialisation = storageCause(ProbableCause::other, "Parity initialisation");

// Each row holds the event, severity, cause, short title, explanation and advice, in that order,
// and each VolumeEvent has one row. The texts must fit every status that EventChoice::forVolume
// folds into the event: ok also stands for queued encryption and rekeying, so its text mentions
// waiting, and the degraded text lists many conditions. Change them together with that table.
// Adjacent string literals are joined as they stand, so each piece needs its trailing space:
// without it "is only " and "disconnected" would run together.
constexpr IndDBRec records[] = {
    {VolumeEvent::ok, Severity::information, faultCleared, "Volume is OK",
     "The volume is working normally. Its encryption or a change of its key may be waiting to start.",
     noActionNeeded},
    {VolumeEvent::failed, Severity::critical,
     storageCause(ProbableCause::underlyingResourceUnavailable, "Volume failure"), "Volume has failed",
     "The volume has failed, and its data cannot be relied on or reached.",
     "Check the volume's disks, cables and enclosures before you pull anything: a disk that is only "
     "disconnected may bring the volume back. Otherwise replace the failed disks and restore from backup."},
    {VolumeEvent::degraded, Severity::major,
     storageCause(ProbableCause::other, "Disk fault, rebuild or other condition of the volume"),
     "Volume is degraded",
     "The volume is not in its normal state, and its data may be at risk. It may have lost a disk or its "
     "redundancy, be rebuilding or waiting to, be too hot, not ready, not configured or about to be erased, "
     "or have a cache volume that is degraded or flushing.",
     "Read the volume's StatusDescriptions for the cause. Replace a failed disk, put back one that was pulled "
     "by mistake, and check the cooling if the volume is hot. Pull no other disk until the volume is OK."},
    {VolumeEvent::pathFailed, Severity::minor, storageCause(ProbableCause::lossOfRedundancy, "Path failure"),
     "Volume has lost a path", "One of the paths from the controller to the volume's disks has failed.",
     "Check the cables between the controller and the enclosure, and the enclosure's I/O modules."},
    {VolumeEvent::expanding, Severity::information, requestedOperation, "Volume is expanding",
     "The volume is being expanded, and may be slower until that is done.",
     "Let the expansion finish. Do not pull the volume's disks meanwhile."},
    {VolumeEvent::erasing, Severity::warning, requestedOperation, "Volume is being erased",
     "The volume is being erased. Its data are being destroyed.",
     "If the erase was planned, let it finish. If not, find out who started it and restore from backup."},
    {VolumeEvent::expansionQueued, Severity::information, requestedOperation, "Volume expansion is queued",
     "The volume is waiting for its expansion to start.", noActionNeeded},
    {VolumeEvent::cachedDataLost, Severity::critical,
     storageCause(ProbableCause::corruptData, "Cached writes lost"), "Volume has lost cached data",
     "Data that were cached for the volume did not reach its disks. Its content may be inconsistent.",
     "Check the cache and its battery or disks. Check the volume's file systems and databases, and restore "
     "what is damaged from backup."},
    {VolumeEvent::encrypting, Severity::information, requestedOperation, "Volume is being encrypted",
     "The volume's data are being encrypted. It may be slower until that is done.",
     "Let the encryption finish, and keep a copy of the key in a safe place."},
    {VolumeEvent::encryptionKeyMissing, Severity::critical,
     storageCause(ProbableCause::securityCredentialMismatch, "Encryption key missing", AlertType::security),
     "Volume's encryption key is missing",
     "The volume is encrypted and the controller does not have its key, so its data cannot be read.",
     "Give the controller the volume's key or its password. Do not delete or recreate the volume."},
    {VolumeEvent::parityInitQueued, Severity::information, parityInitialisation,
     "Volume parity initialisation is queued", "The volume is waiting for its parity to be initialised.",
     "Wait until the volume is OK before you rely on it."},
    {VolumeEvent::parityInitRunning, Severity::information, parityInitialisation,
     "Volume parity is being initialised", "The controller is initialising the volume's parity.",
     "Wait until the volume is OK before you rely on it."},
    {VolumeEvent::rekeying, Severity::information, requestedOperation, "Volume's encryption key is changing",
     "The volume's data are being encrypted with a new key. It may be slower until that is done.",
     "Let the change finish, and keep both the old and the new key until then."},
};

} // namespace

// constinit makes the compiler reject this line unless the table can be set up before any run-time
// initialisation. Other files can therefore use it in their own static objects, as the volume
// sender's profile does, whatever the order in which files are initialised. The extern declaration
// in events.h gives it external linkage; without that include, a const at namespace scope would be
// private to this file and other users would fail to link. The records are constexpr for the same
// reason: they must be constants themselves.
constinit const IndicationDB volumeEvents(records);

} // namespace ZOT
