// Which events the server sends and when, and what their indications and traps carry.
#include "harness/delivery_gate.h"
#include "harness/expectations.h"
#include "server/boot_marker.h"
#include "server/indication_switch.h"
#include "server_fixture.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

namespace ZOT::Testing {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ServerEvents : public Server {
protected:
    std::vector<Host::Instance> subscribeAndWork() {
        subscribe();
        return work();
    }

    json trap(int number, int flags) const {
        return {{"trap", number},
                {"varbinds",
                 {{{"oid", "1.3.6.1.2.1.1.5"}, {"type", 4}, {"length", hostName.size()}, {"value", hostName}},
                  {{"oid", "1.3.6.1.4.1.32473.11.2.11.1"}, {"type", 2}, {"length", 4}, {"value", flags}}}}};
    }

    const std::filesystem::path marker = stateDirectory() / "os-start-up.txt";
};

TEST_F(ServerEvents, WaitForASubscriberAndThenComeInOrder) {
    set("ZOT_HEARTBEAT", "1");
    set("ZOT_TEST_INDICATIONS", "1");
    writeFile(stateDirectory() / "time-interval", "1");
    server().update({{"is_stormkite", true}, {"shutdown_cause", 1}, {"post_err_occurred", true}});
    EXPECT_EQ(call(system, "SendTestIndication EventID=uint32:103"), 0);
    EXPECT_THAT(work(), IsEmpty());
    EXPECT_THAT(traps(), IsEmpty());

    const auto first = subscribeAndWork();
    EXPECT_EQ(eventsOf(first), "4 1 101 100 200 202 101 103 ");
    EXPECT_EQ(eventsOf(work()), "100 101 ");
    for (const Host::Instance& indication : first) {
        const std::string id = indication.at("EventID").string();
        EXPECT_EQ(indication.at("Summary").string().ends_with(indication.at("IndicationIdentifier").string()),
                  id.starts_with("10"))
            << id;
        EXPECT_EQ(valueOf(indication, "EventTime") != "absent", id == "4") << id;
        EXPECT_EQ(valueOf(indication, "VariableNames"), "absent") << id;
    }

    traps();
    ok("unsubscribe");
    work();
    EXPECT_THAT(traps(), IsEmpty());
}

/// sfcb turns indications off before it cleans up at shutdown; OpenPegasus only cleans up.
class Farewell : public Server, public testing::WithParamInterface<Host::Style> {
protected:
    Farewell() : Server(GetParam()) { set("ZOT_LOG", "info"); }

    bool saidFarewell() {
        LogCapture log;
        const bool delivered = eventsOf(stop()) == "2 ";
        EXPECT_EQ(delivered, testing::Value(log.takeMessages(), Contains("Sending indication 2")));
        return delivered;
    }
};

INSTANTIATE_TEST_SUITE_P(, Farewell, testing::ValuesIn(bothStyles),
                         [](const auto& style) { return nameOf(style.param); });

TEST_P(Farewell, ComesOnlyAtATerminatingCleanUpWithASubscriber) {
    subscribe();
    EXPECT_EQ(eventsOf(work()), "1 ");
    EXPECT_FALSE(std::filesystem::exists(stateDirectory() / "os-start-up.txt"));
    EXPECT_THAT(host().cleanUp({.terminating = false}).indications, IsEmpty());
    EXPECT_TRUE(saidFarewell());

    work();
    EXPECT_FALSE(saidFarewell()) << "nobody subscribed";

    subscribe();
    ok("unsubscribe");
    work();
    EXPECT_FALSE(saidFarewell()) << "indications were turned off before the shutdown";

    subscribe();
    ok("unsubscribe");
    EXPECT_FALSE(saidFarewell()) << "the shutdown came straight after the last subscription went";
}

TEST_P(Farewell, ComesAfterOneOfTwoSubscriptionsWentButNotAfterBoth) {
    ok("subscribe a");
    ok("subscribe b");
    EXPECT_EQ(eventsOf(poll()), "1 ");
    ok("unsubscribe a");
    EXPECT_TRUE(saidFarewell()) << "b is left";

    ok("subscribe a");
    ok("subscribe b");
    poll();
    ok("unsubscribe b");
    ok("unsubscribe a");
    EXPECT_FALSE(saidFarewell()) << "both went";
}

TEST_P(Farewell, ComesAfterASubscriptionWasSwitchedOffAndOnAndWithAFilterLeft) {
    ok("subscribe a");
    ok("subscribe b");
    ok("suspend a");
    EXPECT_EQ(eventsOf(poll()), GetParam() == Host::Style::sfcb ? "" : "1 ")
        << "sfcb switches the provider's indications off for every subscriber";
    ok("resume a");
    ok("unsubscribe b");
    EXPECT_TRUE(saidFarewell()) << "a is on again";

    ok("subscribe a");
    ok("suspend a");
    poll();
    EXPECT_FALSE(saidFarewell()) << "a is off";

    ok("subscribe a");
    ok("subscribe b filter=a");
    ok("unsubscribe a");
    EXPECT_TRUE(saidFarewell()) << "b is left";

    ok("subscribe a");
    ok("subscribe b filter=a");
    ok("unsubscribe a");
    ok("unsubscribe b");
    ok("subscribe c");
    EXPECT_TRUE(saidFarewell()) << "c came after the filter went";
}

TEST_P(Farewell, ComesToASubscriptionMadeSwitchedOffOnlyOnceAnotherSwitchedIndicationsOnUnderSfcb) {
    ok("subscribe a state=4");
    EXPECT_THAT(poll(), IsEmpty());
    EXPECT_FALSE(saidFarewell()) << "a is off";

    ok("subscribe a state=4");
    ok("subscribe b");
    ok("unsubscribe b");
    EXPECT_EQ(saidFarewell(), GetParam() == Host::Style::sfcb)
        << "sfcb delivers to a whatever its state, and b left the provider on";
}

TEST_P(Farewell, KeepsOneCopyOfAContextAndReleasesItAtTheCleanUp) {
    subscribe();
    ok("unsubscribe");
    subscribe();
    EXPECT_EQ(Host::ObjectManager::keptContexts(), 1);
    EXPECT_TRUE(saidFarewell());
    EXPECT_EQ(Host::ObjectManager::keptContexts(), 0);
    EXPECT_EQ(Host::ObjectManager::liveObjects(), 0);
}

/// OpenPegasus clears its subscriptions right after the clean-ups at its stop, and a farewell whose clean-up
/// waited 100 ms after handing it over won that race in every stop. sfcb's delivery returns once the
/// listeners have had it, so there the wait would buy nothing.
TEST_P(Farewell, HasAHeadStartOnlyWhereTheBrokerTookItAndMayNotHaveMatchedItYet) {
    using Clock = std::chrono::steady_clock;
    constexpr auto headStart = 100ms;
    const bool byPegasus = GetParam() == Host::Style::pegasus;
    struct Case {
        std::string what;
        Lines calls;
        CMPIrc delivery;
        bool handedOver;
        bool waits;
    };
    for (const Case& ending : std::vector<Case>{
             {"a subscriber", {"subscribe"}, CMPI_RC_OK, true, byPegasus},
             {"the broker refused the farewell", {"subscribe"}, CMPI_RC_ERR_FAILED, true, false},
             {"nobody subscribed", {"poll"}, CMPI_RC_OK, false, false},
             {"the last subscription went", {"subscribe", "poll", "unsubscribe"}, CMPI_RC_OK, false, false},
         }) {
        for (const std::string& call : ending.calls) {
            ok(call);
        }
        std::optional<Clock::time_point> delivered;
        host().setHook([&](std::string_view slot) {
            if (slot != "deliverIndication") {
                return CMPI_RC_OK;
            }
            delivered = Clock::now();
            return ending.delivery;
        });
        const Clock::time_point began = Clock::now();
        const std::vector<Host::Instance> indications =
            host().cleanUp({.provider = "ZOTBaseServer"}).indications;
        const Clock::time_point returned = Clock::now();
        host().setHook({});
        stop();

        const bool farewell = ending.handedOver && ending.delivery == CMPI_RC_OK;
        EXPECT_EQ(eventsOf(indications), farewell ? "2 " : "") << ending.what;
        ASSERT_EQ(delivered.has_value(), ending.handedOver) << ending.what;
        const Clock::time_point handedOver = delivered.value_or(began);
        if (ending.waits) {
            EXPECT_GE(returned - handedOver, headStart) << ending.what;
        } else {
            EXPECT_LT(returned - handedOver, headStart) << ending.what;
        }
    }
}

/// What the object managers' calls make of the switch. OpenPegasus calls deActivateFilter for each
/// subscription that goes, and disableIndications after the last. sfcb activates a filter for each
/// subscription but deactivates it only with its last; it calls disableIndications before the last filter's
/// deActivateFilter, and to begin its shutdown. Only enableIndications switches indications on.
TEST(IndicationSwitch, TellsWhetherIndicationsAreWantedAndWhetherTheFarewellIsDue) {
    enum Call { activate, enable, disable, deActivate, request };
    struct Case {
        std::vector<Call> calls;
        bool on;
        bool farewell;
    };
    for (const auto& [calls, on, farewell] : std::vector<Case>{
             {{}, false, false},
             {{activate, enable}, true, true},
             {{activate, enable, deActivate}, true, true},
             {{activate, enable, deActivate, request}, true, true},
             {{activate, enable, deActivate, request, disable}, false, true},
             {{activate, enable, deActivate, disable}, false, false},
             {{activate, enable, disable}, false, true},
             {{activate, enable, disable, deActivate}, false, false},
             {{activate, enable, disable, request}, false, false},
             {{activate, enable, disable, deActivate, disable}, false, false},
             {{activate, enable, disable, enable}, true, true},
             // sfcb: one of two filters goes, and the shutdown follows, or the last filter goes.
             {{request, request, activate, enable, request, request, activate, request, deActivate, disable},
              false,
              true},
             {{activate, enable, activate, deActivate, disable, deActivate}, false, false},
             // OpenPegasus: one of two subscriptions goes, then the other.
             {{activate, enable, activate, deActivate}, true, true},
             {{activate, enable, activate, deActivate, request, deActivate, disable}, false, false},
             // A subscription switched off and on. sfcb: of a and b, a goes off, a poll, a comes on, b goes,
             // and the shutdown; the same without the poll; a alone goes off, a poll, and the shutdown.
             {{request, request, activate, enable, request, request, activate, disable, request, enable,
               deActivate, disable},
              false,
              true},
             {{request, request, activate, enable, request, request, activate, disable, enable, deActivate,
               disable},
              false,
              true},
             {{request, request, activate, enable, disable, request, disable}, false, false},
             // sfcb: a goes off, b goes, c comes, a comes on, c goes, and the shutdown: a is left.
             {{activate, enable, activate, disable, deActivate, activate, enable, deActivate, disable},
              false,
              true},
             // OpenPegasus: the same as the first, then a alone goes off, a poll, and it comes on again.
             {{activate, enable, activate, deActivate, request, activate, deActivate}, true, true},
             {{activate, enable, deActivate, disable, request}, false, false},
             {{activate, enable, deActivate, disable, request, activate, enable}, true, true},
             // Two subscriptions of one filter. sfcb: the first goes, and the shutdown; both go, and the
             // shutdown; both go, c comes with a filter of its own, and the shutdown.
             {{request, request, activate, enable, request, request, activate, disable}, false, true},
             {{request, request, activate, enable, request, request, activate, disable, deActivate, disable},
              false,
              false},
             {{request, request, activate, enable, request, request, activate, disable, deActivate, request,
               request, activate, enable, disable},
              false,
              true},
             // OpenPegasus calls the same as for two filters, above: both go, and c comes.
             {{activate, enable, activate, deActivate, deActivate, disable, activate, enable}, true, true},
             // sfcb activates the filter of a subscription made or restored switched off, and enables
             // nothing: a alone, and the shutdown; a is switched on; a is removed; b comes on, for both.
             {{request, request, activate}, false, false},
             {{request, request, activate, disable}, false, false},
             {{request, request, activate, enable}, true, true},
             {{request, request, activate, disable, deActivate}, false, false},
             {{request, request, activate, request, request, activate, enable}, true, true},
             // sfcb: a goes off, b is made off, and the shutdown.
             {{request, request, activate, enable, disable, request, request, activate, disable},
              false,
              false},
             // OpenPegasus makes nothing of a subscription made switched off, as the first case, but at its
             // start activates the filters that it restores before it enables them.
             {{activate}, false, false},
             {{activate, activate, enable}, true, true},
         }) {
        IndicationSwitch indications;
        std::string sequence;
        for (const Call call : calls) {
            switch (call) {
            case activate:
                indications.noteFilterActivated();
                break;
            case enable:
                indications.turnOn();
                break;
            case disable:
                indications.turnOff();
                break;
            case deActivate:
                indications.noteFilterGone();
                break;
            case request:
                indications.noteCall();
                break;
            }
            sequence += std::to_string(call);
        }
        EXPECT_EQ(indications.isOn(), on) << sequence;
        EXPECT_EQ(indications.isOnAtCleanup(), farewell) << sequence;
    }
}

TEST_F(ServerEvents, TheBootEventIsSentOncePerHost) {
    server()["is_stormkite"] = true;
    const auto first = subscribeAndWork();
    EXPECT_EQ(eventsOf(first), "4 1 ");
    expectAmongProperties(first.at(0), R"(
        string AlertingManagedElement = ""
        uint16 AlertingElementFormat = 2
        string ProviderName = "ZOTBaseServer"
        datetime EventTime = 20261201063000.000000+000
        string[] IndicationOIDs = {"-1"})");
    EXPECT_EQ(readFile(marker),
              "OS boot completed Indication is sent.\n This file is used for sending boot up indication. "
              "Do not delete this file manually. \n20261201063000.000000+000");
    stop();
    EXPECT_EQ(eventsOf(subscribeAndWork()), "1 ");

    std::filesystem::remove(marker);
    restartWith({{"hypervisor_images", json::array()}});
    const auto withoutBootTime = subscribeAndWork();
    EXPECT_EQ(eventsOf(withoutBootTime), "4 1 ");
    EXPECT_THAT(valuesOf(withoutBootTime, "EventTime"), testing::Each("absent"));
}

/// sfcb ends a provider process that has not finished its stop after about 5 s, such as one whose delivery a
/// listener holds. The death test's process ends so in the boot event's delivery, once it has raised it.
using ServerEventsDeathTest = ServerEvents;

TEST_F(ServerEventsDeathTest, TheBootEventGoesOutOnceWhenItsProcessEndsBeforeHandingItOver) {
    server()["is_stormkite"] = true;
    save();
    const auto endInTheFirstDelivery = [this] {
        set("ZOT_LOG", "info");
        subscribe();
        host().setHook([](std::string_view slot) {
            if (slot == "deliverIndication") {
                ::kill(::getpid(), SIGKILL);
            }
            return CMPI_RC_OK;
        });
        work();
    };
    EXPECT_EXIT(endInTheFirstDelivery(), testing::KilledBySignal(SIGKILL), "Sending indication 4\n");
    EXPECT_FALSE(std::filesystem::exists(marker));

    EXPECT_EQ(eventsOf(subscribeAndWork()), "4 1 ");
    EXPECT_TRUE(std::filesystem::exists(marker));
    EXPECT_THAT(traps(), IsEmpty()) << "event 4 has no trap";
}

/// Two polls on threads of their own, whose deliveries wait at the gate.
class HeldDelivery : public ServerEvents {
public:
    ~HeldDelivery() override {
        gate.open();
        for (const std::future<Host::Reply>* poll : {&first, &second}) {
            if (poll->valid()) {
                poll->wait();
            }
        }
        host().setHook({});
    }

protected:
    std::future<Host::Reply> pollInTheBackground() {
        return std::async(std::launch::async, [this] { return run(performWork); });
    }

    DeliveryGate gate;
    std::future<Host::Reply> first;
    std::future<Host::Reply> second;
};

TEST_F(HeldDelivery, TheBootEventIsMarkedOnceHandedOverAndRaisedByNoOtherCycleMeanwhile) {
    server().update({{"is_stormkite", true}, {"shutdown_cause", 1}, {"post_err_occurred", true}});
    subscribe();
    host().setHook([this](std::string_view slot) { return gate.pass(slot); });
    first = pollInTheBackground();
    ASSERT_TRUE(gate.awaitDeliveries(1));
    EXPECT_FALSE(std::filesystem::exists(marker)) << "written while the boot event waits";

    // The second cycle has run once it has taken the queued test event.
    EXPECT_EQ(call(system, "SendTestIndication EventID=uint32:102"), 0);
    second = pollInTheBackground();
    const auto deadline = std::chrono::steady_clock::now() + answerTime;
    while (call(system, "SendTestIndication EventID=uint32:103") != 0) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the second cycle did not run";
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_FALSE(std::filesystem::exists(marker)) << "written while the boot event waits";

    gate.letThrough(1);
    ASSERT_TRUE(gate.awaitDeliveries(2));
    EXPECT_TRUE(std::filesystem::exists(marker)) << "not written when the boot event was handed over";

    gate.open();
    EXPECT_EQ(eventsOf(first.get().indications), "4 1 200 202 ");
    EXPECT_EQ(eventsOf(second.get().indications), "102 ");
    EXPECT_EQ(eventsOf(work()), "103 ");
}

TEST_F(ServerEvents, TheMarkerIsLoggedAsWrittenOnlyWhenItIs) {
    set("ZOT_LOG", "info");
    const Logger logger("test");
    LogCapture log;
    writeBootMarker(logger, "T");

    std::filesystem::remove(marker);
    std::filesystem::create_symlink("/dev/full", marker);
    writeBootMarker(logger, "T");

    std::filesystem::remove_all(stateDirectory());
    writeFile(stateDirectory(), "");
    writeBootMarker(logger, "T");
    EXPECT_THAT(log.takeMessages(),
                ElementsAre("write operation sucessfull,BootUpTime: T File name: " + marker.string(),
                            "write operation failed,BootUpTime: T File name: " + marker.string(),
                            "Error opening File " + marker.string()));
}

TEST_F(ServerEvents, EachShutdownCauseHasItsEventAndSomeATrap) {
    struct Case {
        int cause;
        std::string events;
        std::vector<json> traps;
    };
    for (const Case& test : std::vector<Case>{{1, "1 200 ", {trap(6025, 8)}},
                                              {2, "1 201 ", {trap(6026, 8)}},
                                              {3, "1 203 ", {}},
                                              {4, "1 204 ", {}},
                                              {5, "1 ", {}}}) {
        restartWith({{"server", {{"shutdown_cause", test.cause}}}});
        EXPECT_EQ(eventsOf(subscribeAndWork()), test.events);
        EXPECT_EQ(traps(), test.traps) << test.cause;
    }
}

TEST_F(ServerEvents, SelfTestErrorsArePairedWithTheirMessagesOrWithNone) {
    server().update(
        {{"post_err_occurred", true}, {"post_error_codes", {5, 217}}, {"post_error_messages", {"A"}}});
    const auto indications = subscribeAndWork();
    EXPECT_EQ(valueOf(indications.at(0), "VariableNames"), "absent");
    const Lines properties = describe(indications.at(1));
    EXPECT_THAT(Lines(properties.end() - 7, properties.end()),
                ElementsAre(R"(string[] VariableNames = {"POST Error Code", "POST Error String", )"
                            R"("POST Error Code", "POST Error String"})",
                            "uint16[] VariableTypes = {3, 1, 3, 1}",
                            R"(string[] VariableValues = {"5", "A", "217", ""})", "sint32 TrapID = 6027",
                            R"(string sysName = ")" + hostName + '"', "sint32 kvcHoTrapFlags = 8",
                            R"(string[] IndicationOIDs = {"1.3.6.1.4.1.32473.0.6027", "", "", ""})"));
    EXPECT_THAT(traps(), ElementsAre(trap(6027, 8)));
}

TEST_F(ServerEvents, OneTestEventWaitsAtATime) {
    subscribeAndWork();
    for (const auto& [id, flags] : {std::pair("101", 8), std::pair("102", 12), std::pair("103", 16)}) {
        EXPECT_EQ(call(system, std::string("SendTestIndication TestIndicationID=uint32:") + id), 0);
        EXPECT_EQ(call(system, "SendTestIndication EventID=uint32:102"), 3);
        const auto indications = work();
        EXPECT_EQ(eventsOf(indications), std::string(id) + ' ');
        expectAmongProperties(indications.at(0), R"(
            string kvcHoGenericData = "KV Test Trap"
            string[] IndicationOIDs = {"1.3.6.1.4.1.32473.0.11003", "", "", ""})");
        json expected = trap(11003, flags);
        expected["varbinds"].push_back({{"oid", "1.3.6.1.4.1.32473.11.2.8.1.0"},
                                        {"type", 4},
                                        {"length", 12},
                                        {"value", "KV Test Trap"}});
        EXPECT_THAT(traps(), ElementsAre(expected));
    }
}

TEST_F(ServerEvents, ACycleLogsItsStepsInOrder) {
    set("ZOT_LOG", "info");
    LogCapture log;
    subscribeAndWork();
    call(system, "SendTestIndication EventID=uint32:102");
    log.takeLines();
    work();
    const Lines messages = log.takeMessages();
    EXPECT_THAT(Lines(messages.begin() + 1, messages.end() - 1),
                ElementsAre("::_backgroundWorker", "Creating BaseServerIndication object", "cxtor",
                            "Creating BaseServer Indication DB", "Done creating BaseServerIndication object",
                            " _EVval in day is 0", testing::StartsWith("TimeInterval is NOT configured "),
                            "Send base server indication: 102", "Sending indication 102",
                            "mp_event_gen return value = 0",
                            "calling sentSnmpTrapPassThrough pass the trap 11003 to eKM",
                            "Sent snmp trap to eKM 11003", "dxtor"));
    stop();
}

} // namespace
} // namespace ZOT::Testing
