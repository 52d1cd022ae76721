#include "harness/delivery_gate.h"
#include "harness/inventories.h"
#include "harness/machine.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string_view>
#include <thread>
#include <vector>

namespace ZOT::Testing {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

json threeDisks() {
    json inventory = exampleInventory();
    json& controller = inventory["controllers"] = {makeController("C")};
    for (const int id : {0, 1, 2}) {
        controller[0]["physical_disks"].push_back(makeDisk(id, "D" + std::to_string(id)));
    }
    return inventory;
}

/// One controller with three disks, subscribed to, whose first poll is over, and one of whose disks a client
/// has asked for.
class SlowListener : public testing::TestWithParam<Host::Style>, public Machine {
public:
    ~SlowListener() override {
        gate.open();
        host().setHook({});
    }

protected:
    SlowListener() : Machine(threeDisks(), GetParam()) {
        subscribe();
        poll();
        disk = names("ZOT_TADiskDrive");
        ok("get " + disk.at(0));
        arraySystem = names("ZOT_TAArraySystem").at(0);
        for (const Host::Instance& autoStart : host().autoStartInstances().instances) {
            if (autoStart.path.className == "ZOT_AutoStartTroveArray") {
                storageAutoStart = autoStart;
            }
        }
        host().setHook([this](std::string_view slot) { return gate.pass(slot); });
    }

    void failDisk(std::size_t index) {
        inventory["controllers"][0]["physical_disks"][index]["status"] = 3;
        save();
    }

    /// Fails the first disk and runs the storage provider's cycle on a thread of its own. False unless the
    /// cycle's alert comes to wait at the gate.
    bool holdAnAlert(std::future<Host::Reply>& cycle) {
        failDisk(0);
        cycle = pollStorage();
        return gate.awaitDeliveries(1);
    }

    /// Runs the storage provider's cycle on a thread of its own.
    std::future<Host::Reply> pollStorage() {
        return std::async(std::launch::async, [this] { return host().performWork(storageAutoStart); });
    }

    /// The request, on a thread of its own.
    std::future<Host::Reply> ask(const std::string& line) {
        return std::async(std::launch::async, [this, line] { return run(line); });
    }

    /// A request that makes an up-call waits for the delivery in flight under sfcb, which lets a provider
    /// make one at a time, and only there.
    static void expectToWaitOnlyUnderSfcb(const std::future<Host::Reply>& reply) {
        if (GetParam() == Host::Style::sfcb) {
            EXPECT_EQ(reply.wait_for(200ms), std::future_status::timeout);
        } else {
            EXPECT_EQ(reply.wait_for(answerTime), std::future_status::ready);
        }
    }

    /// The request's reply, or nothing if it did not come in time.
    std::optional<Host::Reply> answerOf(const std::string& line) {
        std::future<Host::Reply> reply = ask(line);
        if (reply.wait_for(answerTime) != std::future_status::ready) {
            gate.open();
            return std::nullopt;
        }
        return reply.get();
    }

    std::string healthOf(std::size_t index) {
        const std::optional<Host::Reply> reply = answerOf("get " + disk.at(index));
        return reply && reply->ok() ? valueOf(reply->instances.at(0), "HealthState") : "no answer";
    }

    DeliveryGate gate;
    Lines disk;
    std::string arraySystem;
    Host::Instance storageAutoStart;
};

/// The serial numbers of the disks that the alerts name, in the order delivered.
Lines failedDisks(const Host::Reply& reply) {
    Lines disks;
    for (const Host::Instance& indication : reply.indications) {
        EXPECT_EQ(valueOf(indication, "EventID"), R"("2")");
        disks.push_back(valueOf(indication, "HWSerialNumber"));
    }
    return disks;
}

TEST_P(SlowListener, HoldsUpNoRequestNorTheNextPollWhileAPollsAlertsWait) {
    constexpr const char* failed = "25";
    std::future<Host::Reply> first;
    std::future<Host::Reply> second;
    const DeliveryGate::OpenAtExit opener(gate);
    ASSERT_TRUE(holdAnAlert(first));
    const std::thread::id firstPoller = gate.deliveries().at(0);

    EXPECT_EQ(healthOf(0), failed);

    failDisk(1);
    second = pollStorage();
    for (auto deadline = std::chrono::steady_clock::now() + answerTime;
         healthOf(1) != failed && std::chrono::steady_clock::now() < deadline;) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(healthOf(1), failed);
    EXPECT_EQ(gate.deliveries().size(), 1U) << "the second poll delivered before the first was done";

    gate.open();
    const Host::Reply firstReply = first.get();
    const Host::Reply secondReply = second.get();
    EXPECT_TRUE(firstReply.ok()) << firstReply.message;
    EXPECT_TRUE(secondReply.ok()) << secondReply.message;
    EXPECT_THAT(failedDisks(firstReply), ElementsAre(R"("Trove Array Physical Disk:D0")"));
    EXPECT_THAT(failedDisks(secondReply), ElementsAre(R"("Trove Array Physical Disk:D1")"));
    const std::vector<std::thread::id> deliveries = gate.deliveries();
    ASSERT_EQ(deliveries.size(), 2U);
    EXPECT_EQ(deliveries.front(), firstPoller);
    EXPECT_THAT(poll(), IsEmpty());
}

TEST_P(SlowListener, HasARequestWaitOnlyForTheUpCallsThatItMakesItself) {
    // The computer system is the server provider's, asked for by an up-call.
    const std::string request = "associators " + arraySystem + " result=CIM_ComputerSystem";
    std::future<Host::Reply> cycle;
    std::future<Host::Reply> associators;
    const DeliveryGate::OpenAtExit opener(gate);
    ASSERT_TRUE(holdAnAlert(cycle));

    associators = ask(request);
    expectToWaitOnlyUnderSfcb(associators);
    EXPECT_NE(healthOf(2), "no answer");

    gate.open();
    const Host::Reply answer = associators.get();
    Lines classes;
    for (const Host::Instance& instance : answer.instances) {
        classes.push_back(instance.path.className);
    }
    EXPECT_THAT(classes, Contains("ZOT_ComputerSystem")) << answer.message;
    EXPECT_TRUE(cycle.get().ok());
}

TEST_P(SlowListener, AnswersTheFirstRequestOfAClassAtOnce) {
    // No request has handed back these classes yet. Under sfcb, a first fetch of one would hold every
    // instance of the process while it waited for the delivery, the disk's included.
    const Lines requests{"instances ZOT_TAArrayController", "get " + arraySystem, "references " + disk.at(1),
                         "associators " + disk.at(1)};
    std::future<Host::Reply> cycle;
    const DeliveryGate::OpenAtExit opener(gate);
    ASSERT_TRUE(holdAnAlert(cycle));

    for (const std::string& request : requests) {
        SCOPED_TRACE(request);
        std::future<Host::Reply> answer = ask(request);
        EXPECT_EQ(healthOf(0), "25");
        ASSERT_EQ(answer.wait_for(answerTime), std::future_status::ready);
        const Host::Reply reply = answer.get();
        EXPECT_TRUE(reply.ok()) << reply.message;
        EXPECT_THAT(reply.instances, testing::Not(IsEmpty()));
    }

    gate.open();
    EXPECT_TRUE(cycle.get().ok());
}

TEST_P(SlowListener, AnswersFiltersThatNameAnAncestorWithoutAskingTheBroker) {
    const Lines requests{"associators " + disk.at(1) + " assoc=CIM_Dependency",
                         "associators " + disk.at(1) + " result=CIM_LogicalDevice",
                         "associator-names " + arraySystem + " result=CIM_ManagedElement",
                         "associators " + arraySystem + " assoc=CIM_Component result=CIM_LogicalDevice",
                         "references " + disk.at(1) + " result=CIM_Dependency",
                         "reference-names " + arraySystem + " result=CIM_Dependency"};
    std::atomic<int> questions = 0;
    host().setHook([this, &questions](std::string_view slot) {
        questions += static_cast<int>(slot == "classPathIsA");
        return gate.pass(slot);
    });
    std::vector<Lines> before;
    for (const std::string& request : requests) {
        before.push_back(paths(request));
        EXPECT_THAT(before.back(), testing::Not(IsEmpty())) << request;
    }
    std::future<Host::Reply> cycle;
    const DeliveryGate::OpenAtExit opener(gate);
    ASSERT_TRUE(holdAnAlert(cycle));

    for (std::size_t index = 0; index < requests.size(); ++index) {
        const std::optional<Host::Reply> reply = answerOf(requests[index]);
        ASSERT_TRUE(reply) << requests[index] << " waited for the delivery";
        EXPECT_EQ(pathsOf(*reply), before[index]) << requests[index];
    }
    EXPECT_EQ(questions, 0);

    gate.open();
    EXPECT_TRUE(cycle.get().ok());
}

TEST_P(SlowListener, HasAnEnumerationThroughAnAncestorWaitOnlyUnderSfcb) {
    std::future<Host::Reply> cycle;
    std::future<Host::Reply> instances;
    std::future<Host::Reply> names;
    const DeliveryGate::OpenAtExit opener(gate);
    ASSERT_TRUE(holdAnAlert(cycle));

    for (const std::string& request : {std::string("instances ZOT_TADiskDrive"), "get " + disk.at(1)}) {
        const std::optional<Host::Reply> reply = answerOf(request);
        ASSERT_TRUE(reply) << request << " waited for the delivery";
        EXPECT_THAT(reply->instances, testing::Not(IsEmpty())) << request;
    }
    // sfcb asks whether each registration that the request reaches is of the class asked for, an up-call
    // of the provider's process, before it asks the provider.
    instances = ask("instances CIM_LogicalDevice");
    names = ask("names CIM_LogicalDevice");
    expectToWaitOnlyUnderSfcb(instances);
    expectToWaitOnlyUnderSfcb(names);
    EXPECT_EQ(healthOf(0), "25");

    gate.open();
    EXPECT_THAT(pathsOf(names.get()), testing::IsSupersetOf(disk));
    EXPECT_THAT(pathsOf(instances.get()), testing::IsSupersetOf(disk));
    EXPECT_TRUE(cycle.get().ok());
}

INSTANTIATE_TEST_SUITE_P(, SlowListener, testing::ValuesIn(bothStyles),
                         [](const auto& style) { return nameOf(style.param); });

} // namespace
} // namespace ZOT::Testing
