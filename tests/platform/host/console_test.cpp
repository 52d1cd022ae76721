// The zot-host program: its command line, its line protocol and its exit statuses.
#include "harness/host_process.h"
#include "harness/machine.h"
#include "host/terminal.h"

#include <gmock/gmock.h>

#include <csignal>
#include <map>

#include <unistd.h>

namespace ZOT::Testing {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Event identifiers are compared as text, because eventIds and plainEventIds both return the
// EventID property as a string.
constexpr const char* providerStarted = "1";
constexpr const char* providerStopped = "2";
constexpr const char* diskFailed = "4";

// Returns one identifier per indication in the order of the reply, and none for an empty array.
// Each lookup goes through at(), so an answer that lacks a key throws and fails the test instead
// of passing for one without events.
Lines eventIds(const json& reply) {
    Lines ids;
    for (const json& indication : reply.at("indications")) {
        ids.push_back(indication.at("properties").at("EventID").at("value"));
    }
    return ids;
}

// Does for the plain output what eventIds does for JSON. The blank after the name keeps out longer
// names that begin alike. The value is what stands between the first and the last quote: in a line
// of four blanks and EventID = "1" the quotes are at 14 and 16, so start is 15, the length 1 and
// the result 1.
Lines plainEventIds(const Lines& output) {
    Lines ids;
    for (const std::string& line : output) {
        if (line.starts_with("    EventID ")) {
            const std::size_t start = line.find('"') + 1;
            ids.push_back(line.substr(start, line.rfind('"') - start));
        }
    }
    return ids;
}

class Console : public testing::Test, public Machine {
protected:
    // gtest makes a new fixture for each test, so a stored inventory is there before a body runs.
    // A test that changes the inventory afterwards has to call save() again.
    Console() { save(); }
};

TEST_F(Console, PrintsAnInstanceForPeople) {
    const auto [status, output, errors] =
        runHost({"instances", "ZOT_AutoStartTroveArray", "WorkerPollInterval"});
    EXPECT_EQ(status, 0);
    // The path is compared by its end alone, which leaves open what precedes the namespace. The
    // empty last element is the blank line after the instance.
    EXPECT_THAT(output,
                ElementsAre(EndsWith(R"(/root/kvx:ZOT_AutoStartTroveArray.ProviderName="ZOTTroveArray")"),
                            "    WorkerPollInterval = 30", ""));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Console, TellsAFailedCommandFromAUsageErrorInOneLine) {
    // Exit status 1 stands for a known command whose request failed, and 2 for a command line that
    // was refused. The number inside a message is the status of the reply and not that of the
    // process: an unknown class has status 5 there and still ends the program with 1.
    const std::tuple<Lines, int, const char*> cases[] = {
        {{"names", "ZOT_None"}, 1, "zot-host: unknown class root/kvx:ZOT_None (status 5)"},
        {{"get", "A.K="}, 1, "malformed path"},
        {{"get", R"(ZOT_AutoStartBaseServer.ProviderName="a b")"}, 1, "(status 6)"},
        {{"fetch"}, 2, "unknown command fetch"},
        {{"watch", "closely"}, 2, "usage: watch"},
        {{"--yaml", "classes"}, 2, "--yaml"},
        {{"--like", "wmi", "classes"}, 2, "--like"},
    };
    for (const auto& [arguments, status, message] : cases) {
        const HostProcess::Ending ending = runHost(arguments);
        EXPECT_EQ(ending.exitStatus, status) << message;
        EXPECT_THAT(ending.output, IsEmpty());
        // The single matcher also demands that there is exactly one line of errors.
        EXPECT_THAT(ending.errors, ElementsAre(HasSubstr(message)));
    }
}

TEST_F(Console, WarnsOnceOfALogLevelThatNamesNone) {
    set("ZOT_LOG", "debug");
    // A poll has both providers log.
    for (const Lines& arguments : {Lines{"classes"}, Lines{"poll"}}) {
        const HostProcess::Ending ending = runHost(arguments);
        EXPECT_EQ(ending.exitStatus, 0);
        // One expected element means that a second warning, from a provider that reads the same
        // variable, fails the test.
        EXPECT_THAT(ending.errors,
                    ElementsAre("zot-host: ZOT_LOG is \"debug\", which is none of error, warn and "
                                "info; logging at warn"));
    }
}

TEST_F(Console, ShowsWhatAClientOfEitherObjectManagerSees) {
    // With --json a whole answer is one line of output, so the first line is parsed alone. An
    // answer without results makes at(0) throw.
    const auto firstOf = [](const Lines& arguments) {
        const HostProcess::Ending ending = runHost(arguments);
        EXPECT_EQ(ending.exitStatus, 0) << testing::PrintToString(ending.errors);
        return json::parse(ending.output.at(0)).at("results").at(0);
    };
    const auto propertiesOf = [&](const Lines& arguments) { return firstOf(arguments).at("properties"); };
    EXPECT_EQ(propertiesOf({"--json", "instances", "ZOT_TAPrimordialPool"}).at("Primordial"),
              R"({"type": "boolean", "value": true})"_json);
    // The key stays in the path alone.
    const json listed = firstOf({"--json", "instances", "ZOT_TAPrimordialPool", "ElementName"});
    EXPECT_THAT(listed.at("path").get<std::string>(),
                EndsWith(R"(:ZOT_TAPrimordialPool.InstanceID="ZOT_TAPrimordialPool-1")"));
    EXPECT_EQ(
        listed.at("properties"),
        R"({"ElementName": {"type": "string", "value": "Trove Array in Slot 3: Primordial Pool"}})"_json);

    // A licence's status has a second, unset element.
    const Lines licence{"--json", "instances", "ZOT_TALicense", "OperationalStatus"};
    // Without --like the unset element is left out, while under pegasus it comes as 0. The same
    // array therefore has one element here and two below.
    EXPECT_EQ(propertiesOf(licence).at("OperationalStatus").at("value"), json::array({2}));
    Lines likePegasus = licence;
    // The options stand before the command, so the pair goes to the front of the copied line.
    likePegasus.insert(likePegasus.begin(), {"--like", "pegasus"});
    EXPECT_EQ(propertiesOf(likePegasus).at("OperationalStatus").at("value"), json::array({2, 0}));
}

TEST_F(Console, AnswersEachLineAtOnceAndGoesOnAfterAFailure) {
    HostProcess process({"--json"});
    // The empty line and the line of blanks get no answer, so the first line read back belongs to
    // the get.
    process.write("\n  \nget \"open\n");
    // A command that cannot be parsed still gets an answer of the full shape, with empty arrays,
    // and the program keeps reading.
    EXPECT_EQ(json::parse(process.readLine()),
              R"({"status": 4, "message": "a quote is not closed", "results": [], "indications": []})"_json);
    process.write("classes\n");
    EXPECT_THAT(json::parse(process.readLine())["results"].get<Lines>(),
                Contains("root/kvx:ZOT_TADiskDrive"));

    // Without a line end the command is complete only when finish() ends the input.
    process.write("subscribe");
    const auto [status, output, errors] = process.finish();
    // The failed get decides the exit status, although the later commands succeeded.
    EXPECT_EQ(status, 1);
    ASSERT_EQ(output.size(), 2) << "the last line needs no end";
    EXPECT_THAT(json::parse(output[0])["results"], IsEmpty());
    EXPECT_THAT(eventIds(json::parse(output[1])), ElementsAre(providerStopped));
}

TEST_F(Console, ShowsPeopleOnlyTheIndicationsOfAPollAndAtTheEndThoseOfTheCleanUp) {
    EXPECT_THAT(runHost({"poll"}).output, IsEmpty());

    // Without a command in its arguments the program reads commands from its input, the second
    // argument here.
    const auto [status, output, errors] = runHost({}, "subscribe\npoll\n");
    EXPECT_EQ(status, 0);
    EXPECT_THAT(plainEventIds(output), ElementsAre(providerStarted, providerStopped));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Console, SaysFarewellAtTheEndToASubscriptionSwitchedOffAndOnAgain) {
    for (const Host::Style style : bothStyles) {
        const auto [status, output, errors] =
            runHost({"--json", "--like", nameOf(style)},
                    "subscribe a\nsubscribe b\nsuspend a\npoll\nresume a\nunsubscribe b\n");
        EXPECT_EQ(status, 0) << testing::PrintToString(errors);
        // The six commands give one answer each, and the clean-up at the end of input gives the
        // seventh.
        ASSERT_EQ(output.size(), 7) << nameOf(style);
        // No command may bring the farewell early, neither the suspend nor the removal of b while
        // a is on.
        for (std::size_t line = 0; line < 6; ++line) {
            EXPECT_THAT(eventIds(json::parse(output[line])), Not(Contains(providerStopped))) << line;
        }
        EXPECT_THAT(eventIds(json::parse(output[6])), ElementsAre(providerStopped)) << nameOf(style);
    }
}

/// sfcb enables for each new subscription that is on, and OpenPegasus for the first that is on.
TEST_F(Console, GivesNothingOnceEverySubscriptionIsSwitchedOff) {
    for (const Host::Style style : bothStyles) {
        const auto [status, output, errors] = runHost(
            {"--json", "--like", nameOf(style)}, "subscribe a\nsuspend a\nsubscribe b\nsuspend b\npoll\n");
        EXPECT_EQ(status, 0) << testing::PrintToString(errors);
        // Five commands give five answers. A sixth line would be a farewell, for which no
        // subscription is switched on any more.
        ASSERT_EQ(output.size(), 5) << nameOf(style) << ": nothing at the end";
        EXPECT_THAT(eventIds(json::parse(output[4])), IsEmpty()) << nameOf(style);
    }
}

/// sfcb activates the filter of a subscription made switched off, and OpenPegasus calls nothing for it.
TEST_F(Console, GivesASubscriptionSwitchedOffFromTheStartNothing) {
    // The first pass leaves a failed disk in the inventory, so the second style has to start again
    // from this copy.
    const json healthy = inventory;
    for (const Host::Style style : bothStyles) {
        SCOPED_TRACE(nameOf(style));
        inventory = healthy;
        save();
        HostProcess process({"--json", "--like", nameOf(style)});
        // Sends one command and waits for its answer, so a change to the inventory made after
        // ask() returns cannot affect that command.
        const auto ask = [&](const std::string& command) {
            process.write(command + '\n');
            return json::parse(process.readLine());
        };
        ask("subscribe a state=4");
        EXPECT_THAT(eventIds(ask("poll")), IsEmpty()) << "the server's first poll";

        // The process is already running, and sees the failed disk only because the file is
        // written again before the next poll.
        inventory["controllers"][0]["physical_disks"][3]["status"] = 2;
        save();
        EXPECT_THAT(eventIds(ask("poll")), IsEmpty()) << "a failed disk";

        const auto [status, output, errors] = process.finish();
        EXPECT_EQ(status, 0);
        EXPECT_THAT(output, IsEmpty()) << "the end of input";
        EXPECT_THAT(errors, IsEmpty());
    }
}

TEST_F(Console, PollsTheInventoryAsItIsNow) {
    HostProcess process({"--json"});
    const auto ask = [&](const std::string& command) {
        process.write(command + '\n');
        return json::parse(process.readLine());
    };
    ask("subscribe");
    const json first = ask("poll");
    // A poll returns one number for each of the two providers.
    EXPECT_EQ(first["results"], "[0, 0]"_json);
    EXPECT_THAT(eventIds(first), ElementsAre(providerStarted));

    // Writes raw text and leaves the inventory member as it was, so the save() below puts a valid
    // file back.
    writeInventory(R"({"controllers": 1})");
    const json refused = ask("poll");
    EXPECT_EQ(refused["status"], 1);
    EXPECT_THAT(refused["message"].get<std::string>(), HasSubstr("inventory.json: /controllers: expected"));

    inventory["controllers"][0]["physical_disks"][3]["status"] = 2;
    save();
    // The refused poll cost nothing but its own answer: the start is not announced again, and the
    // disk's failure is reported by the next good poll.
    EXPECT_THAT(eventIds(ask("poll")), ElementsAre(diskFailed));

    const auto [status, output, errors] = process.finish();
    // One refused poll is enough for exit status 1, though the polls before and after it
    // succeeded.
    EXPECT_EQ(status, 1);
    ASSERT_EQ(output.size(), 1) << "what the shutdown delivered is one last answer";
    EXPECT_THAT(eventIds(json::parse(output[0])), ElementsAre(providerStopped));
}

// The server provider has no stagger, so its first poll comes at once.
TEST_F(Console, WatchesUntilInterruptedAndThenPrintsTheIndicationOfTheCleanUp) {
    HostProcess process({"--json", "watch"});
    // Reading this line first makes sure that the signal comes after the first poll and not during
    // the start.
    EXPECT_THAT(eventIds(json::parse(process.readLine())), ElementsAre(providerStarted));

    const auto [status, output, errors] = process.interrupt(SIGTERM);
    EXPECT_EQ(status, 0);
    // Further answers may come before the signal takes effect, so only the last line is examined,
    // and back() needs at least one.
    ASSERT_FALSE(output.empty());
    EXPECT_THAT(eventIds(json::parse(output.back())), ElementsAre(providerStopped));
}

TEST_F(Console, CleansUpAfterAnInterruptWhileItWaitsForInput) {
    HostProcess process({});
    process.write("subscribe\nnames ZOT_AutoStartBaseServer\n");
    // Waits for output, so that the signal finds a program that has begun on its commands. The
    // input stays open, which leaves it waiting for more.
    process.readLine();

    const auto [status, output, errors] = process.interrupt(SIGINT);
    EXPECT_EQ(status, 0);
    EXPECT_THAT(plainEventIds(output), ElementsAre(providerStopped));
}

TEST(TerminalDeathTest, TakesAClosedInputForAnEmptyOne) {
    // EXPECT_EXIT runs this in a child process, so the test program keeps its own input. The exit
    // status carries the result, 0 for no line. If the alarm ends the child, it dies by a signal,
    // which ExitedWithCode does not accept.
    const auto readClosedInput = [] {
        ::alarm(10); // Ends a hang.
        ::close(STDIN_FILENO);
        ::_exit(Host::Terminal().readLine() ? 1 : 0);
    };
    EXPECT_EXIT(readClosedInput(), testing::ExitedWithCode(0), "");
}

TEST(BuiltLibraries, TakeTheRequestsThatHaveNoCommandAlsoAfterARestart) {
    Machine machine;
    const Host::Instance start = machine.only("ZOT_AutoStartBaseServer");
    machine.stop();
    // The reference is taken after stop(), so that the requests go to the host that runs from then
    // on.
    Host::ObjectManager& host = machine.host();
    for (const Host::Reply& reply :
         {host.create(start), host.modify(start), host.remove(start.path),
          host.query(start.path, "SELECT * FROM ZOT_AutoStartBaseServer", "WQL")}) {
        EXPECT_EQ(reply.status, CMPI_RC_ERR_NOT_SUPPORTED) << reply.message;
    }
}

/// sfcb switches indications for each registration: the storage provider has six indication classes, each
/// registered, and the filter covers them all. It deactivates a filter once, and with the last filter
/// disables the first registration alone.
TEST(BuiltLibraries, HaveSfcbSwitchTheStorageProviderForEachIndicationClassAndDeactivateAFilterOnce) {
    Machine machine;
    // The providers' calls are counted from their log lines, which are written at info.
    machine.set("ZOT_LOG", "info");
    LogCapture log;
    using Calls = std::map<std::string, int>;
    // Runs one command and counts the storage provider's calls by name. Whole lines are compared,
    // so deActivateFilter is never counted as activateFilter too.
    const auto callsOf = [&](const std::string& line) {
        machine.ok(line);
        Calls calls;
        for (const std::string& logged : log.takeLines()) {
            for (const char* call : {"authorizeFilter", "mustPoll", "activateFilter", "deActivateFilter",
                                     "enableIndications", "disableIndications"}) {
                calls[call] += logged == std::string("info ZOTTroveArray: ") + call ? 1 : 0;
            }
        }
        // The counting above also makes entries of 0, which would make the map differ from the
        // expected ones.
        std::erase_if(calls, [](const auto& entry) { return entry.second == 0; });
        return calls;
    };
    const Calls subscribed{{"authorizeFilter", 6}, {"mustPoll", 6}, {"activateFilter", 6}};
    Calls first = subscribed;
    first["enableIndications"] = 6;
    EXPECT_EQ(callsOf("subscribe a"), first);
    // Sharing the filter of a spares no call: b is authorized and activated for all six classes.
    // Nothing is enabled, since a has done so.
    EXPECT_EQ(callsOf("subscribe b filter=a"), subscribed);
    EXPECT_EQ(callsOf("subscribe c"), subscribed);
    // One suspend turns the provider off for b and c as well, so suspending c next changes
    // nothing.
    EXPECT_EQ(callsOf("suspend a"), (Calls{{"disableIndications", 6}}));
    EXPECT_EQ(callsOf("suspend c"), Calls{});
    EXPECT_EQ(callsOf("resume a"), (Calls{{"enableIndications", 6}}));
    // The filter of a is still used by b, and is deactivated only when b goes.
    EXPECT_EQ(callsOf("unsubscribe a"), Calls{});
    EXPECT_EQ(callsOf("unsubscribe b"), (Calls{{"deActivateFilter", 1}}));
    const Calls last{{"disableIndications", 1}, {"deActivateFilter", 1}};
    EXPECT_EQ(callsOf("unsubscribe c"), last);

    // The five that are still on stay so.
    Calls again = subscribed;
    // Removing c disabled one registration of six, so d has just that one to enable.
    again["enableIndications"] = 1;
    EXPECT_EQ(callsOf("subscribe d"), again);
    EXPECT_EQ(callsOf("suspend d"), (Calls{{"disableIndications", 6}}));
    EXPECT_EQ(callsOf("subscribe e"), first) << "d is off";
    EXPECT_EQ(callsOf("suspend e"), (Calls{{"disableIndications", 6}}));
    // The filter of d remains, so this is not the last removal and nothing is disabled.
    EXPECT_EQ(callsOf("unsubscribe e"), (Calls{{"deActivateFilter", 1}}));
    EXPECT_EQ(callsOf("unsubscribe d"), last) << "also while it is off";
    EXPECT_EQ(callsOf("subscribe f state=4"), subscribed);
    EXPECT_EQ(callsOf("resume f"), (Calls{{"enableIndications", 6}}));
}

} // namespace
} // namespace ZOT::Testing
