// Each call to the broker that a piece of work makes fails in turn, on providers that are loaded anew for it.
#include "harness/inventories.h"
#include "harness/machine.h"

#include <gmock/gmock.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace ZOT::Testing {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSubsetOf;
using testing::Not;

/// Disk A is about to fail and disk B to be pulled.
json smallInventory() {
    json controller = makeController("C");
    controller["physical_disks"] = {makeDisk(0, "A"), makeDisk(1, "B")};
    return {
        {"hypervisor_images", {{{"element_name", "H"}, {"last_start_time", "20261201063000.000000+000"}}}},
        {"server", {{"is_stormkite", true}, {"shutdown_cause", 1}}},
        {"controllers", {controller}}};
}

// One piece of work whose calls to the broker are made to fail, with what must go before it and
// what must hold after it.
struct Work {
    // Ends up in the test's name, so it must be unique and hold letters and digits alone.
    std::string name;
    // Requests made before the hook is set, so none of their calls fails.
    Lines before;
    std::function<Host::Reply(Machine&)> run;
    Lines next; ///< Requests that must then be answered as if nothing had failed.
    // What a run without a failure delivers, in this order, the next requests included.
    Lines alerts{};
};

// GoogleTest finds this by its name and the argument's namespace, and would otherwise print the
// bytes of the object.
void PrintTo(const Work& work, std::ostream* stream) {
    *stream << work.name;
}

/// The same request must work afterwards.
Work request(const std::string& name, const std::string& line) {
    return {name, {"subscribe"}, [=](Machine& machine) { return machine.run(line); }, {line}};
}

// Disk A fails, disk B gives way to a new one and the battery fails, all in one cycle. The change
// stays in the inventory until the next attempt puts the small one back.
Host::Reply pollChangedDisks(Machine& machine) {
    json& disks = machine.inventory["controllers"][0]["physical_disks"];
    disks[0]["status"] = 3;
    disks[1] = makeDisk(1, "NEW");
    machine.inventory["controllers"][0]["battery_status"] = 2;
    machine.save();
    return machine.run("call ZOT_AutoStartTroveArray PerformWork");
}

std::vector<Work> allWork() {
    const std::string system = R"( ZOT_TAArraySystem.CreationClassName="ZOT_TAArraySystem",Name="C")";
    const std::string disk = R"( ZOT_TADiskDrive.SystemCreationClassName="ZOT_TAArraySystem",)"
                             R"(CreationClassName="ZOT_TADiskDrive",SystemName="C",DeviceID="M-A")";
    const std::string link =
        R"( ZOT_TAPrimordialPoolStoragePool.Antecedent="ZOT_TAPrimordialPool.InstanceID=\"ZOT_TAPrimordialPool-1\"",)"
        R"(Dependent="ZOT_TAStoragePool.InstanceID=\"ZOT_TAStoragePool-1-1\"")";
    const std::string storageCycle = "call ZOT_AutoStartTroveArray PerformWork";
    const std::string serverCycle = "call ZOT_AutoStartBaseServer PerformWork";
    // The line is copied into the function, which is called long after this one has returned.
    const auto running = [](const std::string& line) {
        return [=](Machine& machine) { return machine.run(line); };
    };
    return {
        {"Load", {}, running("instances ZOT_OperatingSystem Caption LastBootUpTime"), {"names CIM_System"}},
        {"Subscribe", {}, running("subscribe"), {"subscribe", "unsubscribe"}},
        request("Names", "names ZOT_TADiskDrive"),
        request("Instances", "instances ZOT_TADiskDrive OperationalStatus StatusDescriptions"),
        request("Get", "get" + link),
        request("Associators", "associators" + disk + " result=CIM_StorageExtent"),
        request("AssociatorInTheOtherProvider", "associators" + system + " result=ZOT_ComputerSystem"),
        request("AssociatorNames", "associator-names" + disk + " assoc=CIM_Realizes"),
        request("References", "references" + disk + " result=CIM_Realizes"),
        request("ReferenceNames", "reference-names" + disk + " role=PartComponent"),
        request("Identify", "call" + disk + " Identify Duration=uint32:5"),
        request("PostStatus", "call ZOT_ComputerSystem PostStatus ClassName=string:A Status=uint16:6"),
        {"StorageCycle",
         {"subscribe"},
         pollChangedDisks,
         {storageCycle, "instances ZOT_TADiskDrive HealthState", "instances ZOT_ComputerSystem HealthState"},
         {"ZOT_TroveArrayIndication 8 C", "ZOT_TroveArrayDiskDriveIndication 2 M-A"}},
        {"ServerCycle",
         {"subscribe"},
         running(serverCycle),
         {serverCycle},
         {"ZOT_BaseServerIndication 4", "ZOT_BaseServerIndication 1", "ZOT_BaseServerIndication 200"}},
        {"CleanUp",
         {"subscribe"},
         [](Machine& machine) { return machine.host().cleanUp(); },
         {"names CIM_System"},
         {"ZOT_BaseServerIndication 2"}},
    };
}

// How a call fails: the broker returns an error code, or throws.
enum class Manner { status, exception };

/// OpenPegasus's exceptions do not derive from the standard's.
struct ForeignException {};

// What one attempt leaves to compare with the attempt in which nothing failed.
struct Outcome {
    // The broker functions called by the work, in order. The place in this list is the number by
    // which a call is made to fail.
    Lines calls;
    Host::Reply reply;
    // Taken before the next requests run, so it holds what the work itself logged.
    Lines log;
    Lines nextAnswers;
    Lines alerts; ///< Of the work and of the next requests, like the traps.
    Lines traps;
};

class BrokerFaults : public testing::TestWithParam<std::tuple<Work, Manner>>, public Machine {
protected:
    // Runs the work once from a fresh start, with the call of this number failing, counted from 0.
    // Without a number no call fails, since an empty optional equals no index.
    Outcome attempt(std::optional<std::size_t> failingCall) {
        prepare();
        Outcome outcome;
        LogCapture log;
        // Set after the preparation and taken off before the next requests, so that the work's own
        // calls are the ones counted.
        host().setHook([&](std::string_view slot) {
            outcome.calls.emplace_back(slot);
            // The call is already in the list, so its index is the size less one: the first call
            // has index 0.
            return outcome.calls.size() - 1 == failingCall ? fail() : CMPI_RC_OK;
        });
        outcome.reply = work.run(*this);
        host().setHook({});
        outcome.log = log.takeLines();

        addAlerts(outcome.reply, outcome.alerts);
        // An alert that the failure held back may still come with one of these, so their
        // indications are gathered too.
        for (const std::string& line : work.next) {
            const Host::Reply reply = ok(line);
            outcome.nextAnswers.push_back(answerOf(reply));
            addAlerts(reply, outcome.alerts);
        }
        outcome.traps = stateLines("traps.jsonl");
        return outcome;
    }

    /// A rule of the host that a provider breaks on its way out gives another answer than these.
    void expectFailureIsTheBrokers(const Host::Reply& reply) const {
        // An error code must come through unchanged. The exception has no standard base and so no
        // text to pass on, which leaves the general code and message.
        EXPECT_EQ(reply.status, manner == Manner::status ? CMPI_RC_ERROR_SYSTEM : CMPI_RC_ERR_FAILED);
        EXPECT_THAT(reply.message, HasSubstr(manner == Manner::status ? " failed" : "unknown exception"));
    }

    const Work& work = std::get<Work>(GetParam());
    const Manner manner = std::get<Manner>(GetParam());

private:
    void prepare() {
        // The work may have changed the inventory in the last attempt.
        inventory = smallInventory();
        save();
        // Whatever the last attempt left, and no farewell, so that the clean-up delivers nothing.
        run("unsubscribe");
        host().cleanUp();
        // Comes after the clean-up, so that what the providers write on their way out is gone as
        // well.
        std::filesystem::remove_all(stateDirectory());
        for (const std::string& line : work.before) {
            ok(line);
        }
    }

    // A throw may stand as one branch of a conditional, which then has the type of the other.
    CMPIrc fail() const { return manner == Manner::status ? CMPI_RC_ERROR_SYSTEM : throw ForeignException(); }

    static void addAlerts(const Host::Reply& reply, Lines& alerts) {
        for (const Host::Instance& indication : reply.indications) {
            alerts.push_back(alertOf(indication));
        }
    }
};

INSTANTIATE_TEST_SUITE_P(, BrokerFaults,
                         testing::Combine(testing::ValuesIn(allWork()),
                                          testing::Values(Manner::status, Manner::exception)),
                         [](const auto& test) {
                             // Gives names such as StorageCycleByStatus and
                             // StorageCycleByException.
                             const bool byStatus = std::get<Manner>(test.param) == Manner::status;
                             return std::get<Work>(test.param).name + (byStatus ? "ByStatus" : "ByException");
                         });

// A first run without a failure gives the list of calls and the answers to expect. Then the work
// is run again for each call in the list, with that call failing.
TEST_P(BrokerFaults, AreReportedAndLeaveNoTrace) {
    const Outcome sound = attempt(std::nullopt);
    ASSERT_TRUE(sound.reply.ok()) << sound.reply.message;
    // With no calls the loop below would test nothing, and with a log that is not empty here, a
    // log line there would prove nothing.
    ASSERT_THAT(sound.calls, Not(IsEmpty()));
    ASSERT_THAT(sound.log, IsEmpty());
    ASSERT_EQ(sound.alerts, work.alerts);

    // Stops at the first call that breaks a rule, so the report shows that one alone.
    for (std::size_t call = 0; call < sound.calls.size() && !HasFailure(); ++call) {
        SCOPED_TRACE("call " + std::to_string(call) + ", " + sound.calls[call]);
        const Outcome outcome = attempt(call);

        // The work may also get over a failed call and succeed.
        if (!outcome.reply.ok()) {
            expectFailureIsTheBrokers(outcome.reply);
        }
        // A failure may change the answer or the alerts, but not silently: the log must then have
        // a line.
        if (answerOf(outcome.reply) != answerOf(sound.reply) || outcome.alerts != sound.alerts) {
            EXPECT_THAT(outcome.log, Not(IsEmpty())) << answerOf(outcome.reply);
        }
        EXPECT_EQ(outcome.nextAnswers, sound.nextAnswers);
        // A subscribed server keeps one copy of a context for its farewell.
        EXPECT_EQ(Host::ObjectManager::liveObjects(), Host::ObjectManager::keptContexts());
        EXPECT_LE(Host::ObjectManager::keptContexts(), 1U);

        // None comes twice, and only the indication that was on its way may be lost.
        EXPECT_THAT(outcome.alerts, IsSubsetOf(sound.alerts));
        // Of three alerts, two must still come.
        EXPECT_GE(outcome.alerts.size() + 1, sound.alerts.size());
        // No such loss is allowed for traps: the same lines must be there in the same order.
        EXPECT_EQ(outcome.traps, sound.traps);
    }
}

} // namespace
} // namespace ZOT::Testing
