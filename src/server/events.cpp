/*
 * Holds the wording of the server's alerts: one record for each ServerEvent, with its number,
 * severity, cause, summary, description and advice. Causes and advice that several records share
 * are constants above the table, so a change to one of them alters all of those alerts. The
 * records stand in rising order of their numbers. The count of 12 is written both here and in the
 * header, so a new event needs an enumerator, a record and a higher count in both places.
 */
#include "server/events.h"

#include <string_view>

namespace ZOT {
namespace {

// Serves both the start and the stop record, which is why its text names both. The summary of each
// record says which of the two took place.
constexpr EventCause providerCause{EventCategory::monitoring, AlertType::other, ProbableCause::other,
                                   "Monitoring started or stopped"};
// Shared by the three test records. They differ in severity, from information to critical, but the
// cause marks each of them as a test.
constexpr EventCause testCause{EventCategory::monitoring, AlertType::other, ProbableCause::other, "Test"};
// Used for the boot record only, which has severity information: a boot by itself is not treated
// as a problem.
constexpr EventCause bootCause{EventCategory::server, AlertType::other, ProbableCause::elementReinitialized,
                               "The server was started"};
// Shared by the four shutdown records. These alerts look back: their texts tell of a server that
// is running again and give the cause number that the firmware recorded, without saying what it
// means.
constexpr EventCause shutdownCause{EventCategory::server, AlertType::device, ProbableCause::other,
                                   "The server was shut down"};
// Unlike the shutdown cause, this one names a malfunction of the equipment as the probable cause.
// The record that uses it is still a warning, since the server did start.
constexpr EventCause selfTestCause{EventCategory::server, AlertType::device,
                                   ProbableCause::equipmentMalfunction, "Power-on self-test error"};

// Common to the test records at all three severities, so that even the critical one asks for no
// repair.
constexpr std::string_view testAction = "None. Check that this alert has reached everyone who should get it.";
// Common to all four shutdown records, so it must stay true whatever the cause number is.
constexpr std::string_view shutdownAction =
    "Look in the management processor's log for what led to the shutdown. If it was not planned, check the "
    "server's power and cooling, and that its workloads have come back.";

// A scoped enumeration does not convert to a number by itself, so the records go through this:
// heartbeat becomes 100. It is constexpr because the table is built at compile time.
constexpr std::uint32_t id(ServerEvent event) {
    return static_cast<std::uint32_t>(event);
}

} // namespace

// A summary that ends in "#" is followed by the number of its indication.
constexpr std::array<IndDBRec, 12> serverEventRecords{{
    {id(ServerEvent::providerStarted), Severity::information, providerCause, "Server monitoring has started",
     "The server provider is running, and sends alerts from now on.",
     "None, if a start was expected. Otherwise find out why the host or its object manager restarted."},
    {id(ServerEvent::providerStopped), Severity::information, providerCause, "Server monitoring is stopping",
     "The object manager is shutting down. This server sends no alerts until it runs again.",
     "None, if the stop was planned. Otherwise start the object manager again."},
    {id(ServerEvent::bootCompleted), Severity::information, bootCause, "The operating system has booted",
     "The operating system has finished booting. The event time, if there is one, is when it started.",
     "None, if the boot was planned. Otherwise look in the host's logs for the reason."},
    {id(ServerEvent::heartbeat), Severity::information, heartbeatCause, "Server heartbeat #",
     "The server provider is running, and its alerts are getting through.",
     "None. If the heartbeats stop, check the host, its object manager and the network."},
    {id(ServerEvent::testOk), Severity::information, testCause, "Informational test alert #",
     "This is a test of an informational alert. It says nothing about the server's health.", testAction},
    {id(ServerEvent::testDegraded), Severity::warning, testCause, "Warning test alert #",
     "This is a test of a warning. It says nothing about the server's health.", testAction},
    {id(ServerEvent::testFailed), Severity::critical, testCause, "Critical test alert #",
     "This is a test of a critical alert. It says nothing about the server's health.", testAction},
    {id(ServerEvent::shutdownCause1), Severity::warning, shutdownCause,
     "The server is back after a shutdown (cause 1)",
     "The server is running again. Its firmware recorded cause 1 for the last shutdown.", shutdownAction},
    {id(ServerEvent::shutdownCause2), Severity::warning, shutdownCause,
     "The server is back after a shutdown (cause 2)",
     "The server is running again. Its firmware recorded cause 2 for the last shutdown.", shutdownAction},
    {id(ServerEvent::selfTestError), Severity::warning, selfTestCause, "The power-on self-test found errors",
     "The server has started, but its power-on self-test found errors. This alert lists those that it named.",
     "Look up each error code in the server's service guide, and repair or replace the part that it names."},
    {id(ServerEvent::shutdownCause3), Severity::warning, shutdownCause,
     "The server is back after a shutdown (cause 3)",
     "The server is running again. Its firmware recorded cause 3 for the last shutdown.", shutdownAction},
    {id(ServerEvent::shutdownCause4), Severity::warning, shutdownCause,
     "The server is back after a shutdown (cause 4)",
     "The server is running again. Its firmware recorded cause 4 for the last shutdown.", shutdownAction},
}};

} // namespace ZOT
