// What the operator is told about a disk.

#include "storage/alerts/event_causes.h"
#include "storage/alerts/events.h"

namespace ZOT {
namespace {

// Shared by the four records that grade falling endurance, from lifeLow (warning) through
// lifeVeryLow (minor) and nearlyWornOut (major) to wornOut (critical). A predicted failure has the
// same probable cause but its own description, so the operator can tell the two apart.
constexpr EventCause wear = storageCause(ProbableCause::thresholdCrossed, "Solid-state wear");

// Each row ties an event to its severity, cause, title, explanation and advice. The texts depend
// on the trap table of the disk sender. The advice for wearOk mentions the failure trap because
// that table gives wearOk the same row as a disk that is wearing out, so a change there needs a
// change here. The text for degraded lists several conditions because one event stands for all of
// them. The rebuilding event has a record here but no trap row, so its alert goes out without a
// trap.
constexpr IndDBRec records[] = {
    {DiskEvent::ok, Severity::information, faultCleared, "Disk is OK", "The disk is working normally.",
     noActionNeeded},
    {DiskEvent::failed, Severity::critical, storageCause(ProbableCause::diskFailure, "Disk failure"),
     "Disk has failed",
     "The disk has failed, or all paths to it have. Volumes that use it have lost redundancy or have failed.",
     "Replace the disk in the bay that this alert names. If several disks failed at once, check their cables "
     "and enclosure first."},
    {DiskEvent::rebuilding, Severity::information, storageCause(ProbableCause::other, "Rebuild"),
     "Disk is rebuilding",
     "The controller is rebuilding data onto the disk. Its volumes lack their full redundancy until that is "
     "done.",
     "Let the rebuild finish. Pull no disk of these volumes meanwhile."},
    {DiskEvent::predictedFailure, Severity::major,
     storageCause(ProbableCause::thresholdCrossed, "Predicted disk failure"), "Disk is predicted to fail",
     "The disk still works, but it is expected to fail soon.",
     "Check that your backup is current and that the disk's volumes are OK and redundant, then replace the "
     "disk."},
    {DiskEvent::degraded, Severity::minor, storageCause(ProbableCause::other, "Condition of the disk"),
     "Disk needs attention",
     "The disk has not failed, but it is not in its normal state. It may be worn out, have lost one of its "
     "paths, have failed authentication, be queued for erasing, or be degraded in another way.",
     "Read the last of the disk drive's StatusDescriptions. Check the cables for a failed path, make sure that "
     "a queued erase was planned, and replace a disk that is worn out or not authenticated. If the cause is "
     "unknown, check that your backup is current and ask support."},
    {DiskEvent::wornOut, Severity::critical, wear, "Solid-state disk is worn out",
     "The solid-state disk has used up its write endurance and may fail at any time.",
     "Check that your backup is current and that the disk's volumes are OK and redundant, then replace the "
     "disk now."},
    {DiskEvent::notAuthenticated, Severity::minor,
     storageCause(ProbableCause::other, "Authentication failure"), "Disk could not be authenticated",
     "The controller could not authenticate the disk or its carrier. The carrier's lamps may not be right.",
     "Check that the disk and its carrier are supported parts, and replace them if they are not."},
    {DiskEvent::wearOk, Severity::information, faultCleared, "Solid-state disk's wear is OK",
     "The solid-state disk reports that its wear is within the normal range.",
     "No action is needed, although the SNMP trap for this event reads as a predicted failure."},
    {DiskEvent::nearlyWornOut, Severity::major, wear, "Solid-state disk is nearly worn out",
     "The solid-state disk has almost used up its write endurance.",
     "Replace the disk as soon as you can. Check its mirror too: disks that share writes wear out together."},
    {DiskEvent::lifeVeryLow, Severity::minor, wear, "Solid-state disk has very little life left",
     "The remaining write endurance of the solid-state disk is very low.",
     "Replace the disk at the next maintenance."},
    {DiskEvent::lifeLow, Severity::warning, wear, "Solid-state disk has little life left",
     "The remaining write endurance of the solid-state disk is low.",
     "Order a replacement and plan when to fit it."},
    {DiskEvent::wearUnknown, Severity::information, storageCause(ProbableCause::unknown, "Wear not reported"),
     "Solid-state disk's wear is unknown",
     "The controller cannot tell how worn the solid-state disk is, so it cannot warn before it wears out.",
     "A new disk may need some use before it reports its wear. If it stays unknown, check the firmware of the "
     "disk and the controller."},
    {DiskEvent::erasing, Severity::warning, requestedOperation, "Disk is being erased",
     "The disk is being securely erased. Its data are being destroyed.",
     "If the erase was planned, leave the disk in its bay until it is done. If not, find out who started it."},
    {DiskEvent::erased, Severity::information, requestedOperation, "Disk has been erased",
     "The secure erase of the disk is complete.", "Remove the disk, or enable it again to reuse it."},
};

} // namespace

// With constinit, the build fails unless the table can be initialized at compile time. It is
// therefore ready before dynamic initialization starts in other files, and the sender's profile
// can refer to it whatever the order of those files. A const object at namespace scope has
// internal linkage unless an extern declaration comes first, so other files can use it only with
// such a declaration in view here.
constinit const IndicationDB diskEvents(records);

} // namespace ZOT
