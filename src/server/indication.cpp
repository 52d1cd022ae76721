/*
 * Turns a server event into an alert and, for the events in the trap table, into a trap as well.
 * sendIndication starts the alert, adds the fields and variables that suit the event, attaches the
 * trap, and only then hands the trap over and delivers the alert to the outbox.
 */
#include "server/indication.h"

#include "alerts/trap.h"
#include "common/table.h"
#include "include/constants.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ZOT {
namespace {

constexpr SenderProfile profile{
    .className = "ZOT_BaseServerIndication",
    .providerName = serverProviderName,
    .events = IndicationDB(serverEventRecords),
    .creationLogText = "Creating BaseServer Indication DB",
    .sendLogText = "Send base server indication: %d",
    .oidCount = 4,
    .listsVariableOids = false,
};

struct TrapChoice {
    std::int32_t number;
    TrapFlags flags;
};

// The three test events share this number and differ only in their flags; trapOf also compares
// against it to add the test text.
constexpr std::int32_t testTrap = 11003;

// An event without a row here, such as heartbeat or bootCompleted, is sent without a trap.
constexpr auto traps = makeTable<TrapChoice, ServerEvent>({
    {ServerEvent::testOk, {testTrap, TrapFlags::ok}},
    {ServerEvent::testDegraded, {testTrap, TrapFlags::degraded}},
    {ServerEvent::testFailed, {testTrap, TrapFlags::failed}},
    {ServerEvent::shutdownCause1, {6025, TrapFlags::ok}},
    {ServerEvent::shutdownCause2, {6026, TrapFlags::ok}},
    {ServerEvent::selfTestError, {6027, TrapFlags::ok}},
});

// Looks the event up and builds the variables in order. For example, testDegraded gives trap 11003
// with the system name, the degraded flags and the test text, while shutdownCause1 gives 6025 with
// the first two only.
std::optional<Trap> trapOf(ServerEvent event) {
    const std::optional<TrapChoice> choice = traps.find(event);
    if (!choice) {
        return std::nullopt;
    }
    // The storage traps have these two the other way round; receivers read them by position.
    Trap trap{choice->number, {sysName(), kvcHoTrapFlags(choice->flags)}};
    if (trap.number == testTrap) {
        trap.variables.push_back({"kvcHoGenericData", enterpriseOid({11, 2, 8, 1, 0}), "KV Test Trap"});
    }
    return trap;
}

Alert::Summary summaryOf(ServerEvent event) {
    return event == ServerEvent::heartbeat || isTestEvent(event) ? Alert::Summary::numbered
                                                                 : Alert::Summary::plain;
}

// Pairs codes and messages by position, with the codes setting the length. Three codes and two
// messages give six variables, the last an empty string; messages beyond the last code are
// dropped.
std::vector<AlertVariable> selfTestVariables(const BootReport& boot) {
    std::vector<AlertVariable> variables;
    for (std::size_t place = 0; place < boot.postErrorCodes.size(); ++place) {
        const bool hasMessage = place < boot.postErrorMessages.size();
        variables.push_back(
            {"POST Error Code", VariableType::uint8, std::to_string(boot.postErrorCodes[place])});
        variables.push_back(
            {"POST Error String", VariableType::string, hasMessage ? boot.postErrorMessages[place] : ""});
    }
    return variables;
}

} // namespace

BaseServerIndication::BaseServerIndication(const Logger& logger, std::string_view nameSpace)
    : AlertSender(logger, nameSpace, profile) {}

void BaseServerIndication::sendIndication(ServerEvent event, std::string_view alertingElement,
                                          const BootReport& boot, Outbox& outbox) const {
    // Without an alert there is nothing to fill, so neither an indication nor a trap goes out.
    std::optional<Alert> alert = beginAlert(static_cast<std::uint32_t>(event));
    if (!alert) {
        return;
    }
    alert->setAlertingElement(alertingElement);
    alert->addRecordFields(summaryOf(event));
    if (event == ServerEvent::selfTestError) {
        alert->addVariables(selfTestVariables(boot));
    }
    // The time is added only to bootCompleted, and only when the hypervisor's start time is known;
    // otherwise the event is sent without this step.
    if (const auto bootTime = boot.hypervisor.getLastBootUpTime();
        bootTime && event == ServerEvent::bootCompleted) {
        alert->getInstance().addProperty("EventTime", CmpiCpp::makeCmpiDateTime(*bootTime));
    }
    alert->addTrap(trapOf(event));
    logger().info("Sending indication %d", event);
    logger().info("mp_event_gen return value = %d", Alert::mp_event_gen());
    alert->handOverTrap();
    alert->deliver(outbox);
}

} // namespace ZOT
