// The provider as a whole: filling its store, its methods, the group status, and its threads.
#include "server_fixture.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <latch>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace ZOT::Testing {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// EightThreadsGetEachEventOnce ends by expecting nine statuses, the system's own and one for each
// of these threads, so that list must change along with this number.
constexpr int threadCount = 8;

// Runs the task on all threads at once, giving each its number from 0, and returns when the last
// has ended, because the jthreads join as the vector is destroyed. The vector is declared after
// the latch and so goes first: no thread outlives the latch that it waits on.
void inParallel(const std::function<void(int)>& task) {
    std::latch ready(threadCount);
    std::vector<std::jthread> threads;
    threads.reserve(threadCount);
    for (int number = 0; number < threadCount; ++number) {
        threads.emplace_back([&, number] {
            // Holds each thread until the last has started, so that the tasks overlap.
            ready.arrive_and_wait();
            task(number);
        });
    }
}

TEST_F(Server, ABadInventoryFailsEachRequestThatWouldFillTheStore) {
    host();
    std::filesystem::remove(inventoryFile());
    EXPECT_THAT(run("names ZOT_ComputerSystem").message, HasSubstr(inventoryFile().string()));

    writeInventory(R"({"server": {"os_type": "one"}})");
    for (const std::string& request :
         {"get " + system, "references " + system + " result=ZOT_RunningOS", performWork}) {
        const Host::Reply reply = run(request);
        EXPECT_EQ(reply.status, 1) << request;
        EXPECT_THAT(reply.message, HasSubstr("/server/os_type: expected")) << request;
    }
    // A post needs no filled store. This one is made while the store cannot be filled and must
    // still count once the inventory is good: 3 for A, and 3 for the system as a result.
    post("A", 3);

    save();
    EXPECT_EQ(valueOf(get(system), "OperationalStatus"), "{3, 3}");
    EXPECT_EQ(valueOf(only("ZOT_OperatingSystem"), "Caption"), R"("Hypervisor 7.0 build 1042")");
    EXPECT_EQ(run(R"(get ZOT_ComputerSystem.CreationClassName="ZOT_ComputerSystem",Name="another")").status,
              6);
}

TEST_F(Server, OnceFilledItAnswersFromTheLastGoodInventory) {
    server()["is_stormkite"] = true;
    subscribe();
    server().update(
        {{"solution_name", "New"}, {"system_product_name", "New"}, {"leds", {{{"type", 1}, {"state", 3}}}}});
    save();
    const Host::Instance changed = get(system);
    EXPECT_EQ(valueOf(changed, "SolutionName"), R"("New")");
    EXPECT_EQ(valueOf(changed, "LocationIndicator"), "5");
    EXPECT_EQ(valueOf(changed, "Model"), R"("Ridge R240")") << "is read only once";

    // This is unfinished JSON. The instance must equal the one read before it, and events 4 and 1
    // must still go out.
    writeInventory("{");
    EXPECT_EQ(describe(get(system)), describe(changed));
    EXPECT_EQ(eventsOf(work()), "4 1 ");
}

TEST_F(Server, TheStoreIsFilledAgainOnlyWhileItIsEmpty) {
    const nlohmann::json complete = inventory;
    LogCapture log;
    restartWith({{"server", nullptr}, {"system_firmware", nullptr}});
    EXPECT_THAT(names("ZOT_SystemFirmware"), IsEmpty());
    EXPECT_THAT(log.takeMessages(), ElementsAre("failed to _computerSystemMRA::getFirstData()"));

    // The firmware alone is enough to make the store non-empty. From then on even the complete
    // inventory does not bring in the computer system, which is why its names stay empty below.
    inventory["system_firmware"] = complete["system_firmware"];
    save();
    const std::string firmware = names("ZOT_SystemFirmware").at(0);

    inventory = complete;
    save();
    EXPECT_THAT(names("ZOT_ComputerSystem"), IsEmpty());
    // Names need only the system's path, which is given without its instance. The associators
    // further down need the instance and so come back empty.
    EXPECT_THAT(paths("associator-names " + firmware), ElementsAre(system, system));

    // Under sfcb, asking the broker for the missing computer system would have the provider wait for itself.
    host().setHook([](std::string_view slot) {
        EXPECT_NE(slot, "getInstance");
        return CMPI_RC_OK;
    });
    EXPECT_THAT(paths("associators " + firmware), IsEmpty());
}

TEST_F(Server, AFailedHypervisorLookUpCostsOnlyTheCaptionAndTheBootTime) {
    host().setHook([](std::string_view slot) {
        return slot == "enumerateInstances" ? CMPI_RC_ERR_INVALID_CLASS : CMPI_RC_OK;
    });
    const Host::Instance instance = only("ZOT_OperatingSystem");
    EXPECT_EQ(valueOf(instance, "Caption"), "absent");
    EXPECT_EQ(valueOf(instance, "LastBootUpTime"), "absent");
}

TEST_F(Server, TellsAHostWithoutTheImagesClassFromAHypervisorWithoutImages) {
    // With null the look-up fails with 5, CMPI_RC_ERR_INVALID_CLASS, and that is logged once
    // although two polls run.
    restartWith({{"hypervisor_images", nullptr}});
    LogCapture log;
    subscribe();
    work();
    work();
    EXPECT_EQ(valueOf(only("ZOT_OperatingSystem"), "Caption"), "absent");
    EXPECT_THAT(log.takeMessages(),
                ElementsAre(AllOf(HasSubstr("could not look up the hypervisor"), HasSubstr("status 5"))));

    // An empty array makes the look-up succeed and find nothing: the properties are absent as
    // before, but nothing may be logged.
    restartWith({{"hypervisor_images", nlohmann::json::array()}});
    subscribe();
    work();
    const Host::Instance instance = only("ZOT_OperatingSystem");
    EXPECT_EQ(valueOf(instance, "Caption"), "absent");
    EXPECT_EQ(valueOf(instance, "LastBootUpTime"), "absent");
    EXPECT_THAT(log.takeMessages(), IsEmpty());
}

/// As in OpenPegasus out of process, where a restored subscription is the provider's first call and an
/// up-call made in it fails.
TEST_F(Server, LooksTheHypervisorUpAgainAtEachPollUntilItIsFound) {
    LogCapture log;
    int lookUps = 0;
    bool failing = true;
    host().setHook([&](std::string_view slot) {
        if (slot != "enumerateInstances") {
            return CMPI_RC_OK;
        }
        ++lookUps;
        return failing ? CMPI_RC_ERROR_SYSTEM : CMPI_RC_OK;
    });
    subscribe();
    work();
    EXPECT_EQ(valueOf(only("ZOT_OperatingSystem"), "Caption"), "absent");
    work();
    // One look-up came in the subscription and one in each of the two polls, and reading the
    // instance in between asked nothing. The three failures leave a single message.
    EXPECT_EQ(lookUps, 3);
    EXPECT_THAT(log.takeMessages(), ElementsAre(HasSubstr("could not look up the hypervisor")));

    failing = false;
    work();
    const Host::Instance found = only("ZOT_OperatingSystem");
    EXPECT_EQ(valueOf(found, "Caption"), R"("Hypervisor 7.0 build 1042")");
    EXPECT_EQ(valueOf(found, "LastBootUpTime"), "20261201063000.000000+000");
    work();
    EXPECT_EQ(lookUps, 4) << "nothing more is asked once the image is known";
    EXPECT_THAT(log.takeMessages(), IsEmpty());
}

TEST_F(Server, ShowsTheWorstPostedStatus) {
    const Lines initial = describe(only("ZOT_ComputerSystem"));
    // With nothing posted, the lists hold only the system's own entry, and HealthState is 0
    // although the status is 2. The first post of 2 in the table below raises it to 5.
    EXPECT_THAT(Lines(initial.end() - 6, initial.end()),
                ElementsAre("uint16[] OperationalStatus = {2}",
                            R"(string[] OperationalStatusClassNames = {"ZOT_ComputerSystem"})",
                            R"(string[] StatusDescriptions = {"OK"})", "uint16 HealthState = 0",
                            "uint16 EnabledDefault = 2", "uint16 TransitioningToState = 12"));
    EXPECT_THAT(initial, Contains(testing::StartsWith("datetime TimeOfLastStateChange = 2")));

    struct Case {
        const char* className;
        int posted;
        const char* statuses;
        const char* health;
        const char* status;
    };
    // Posts carry over from row to row, so the order of the rows matters. The first status sums up
    // the others, which follow by class name, each being the latest post for its class. In the
    // third row A has 10 and B has 0, summed up as 3. B's 5 then outranks A's 10 and gives 5, and
    // in the last row A's 7 outranks B's 5 and gives 6.
    for (const Case& test : std::vector<Case>{{"B", 2, "{2, 2}", "5", "OK"},
                                              {"B", 0, "{0, 0}", "0", "Degraded"},
                                              {"A", 10, "{3, 10, 0}", "10", "Degraded"},
                                              {"B", 5, "{5, 10, 5}", "10", "Degraded"},
                                              {"A", 7, "{6, 7, 5}", "25", "Error"}}) {
        post(test.className, test.posted);
        const Host::Instance instance = get(system);
        EXPECT_EQ(valueOf(instance, "OperationalStatus"), test.statuses);
        EXPECT_EQ(valueOf(instance, "HealthState"), test.health) << test.statuses;
        EXPECT_EQ(instance.at("Status").string(), test.status) << test.statuses;
    }
    const Host::Instance last = only("ZOT_ComputerSystem");
    EXPECT_EQ(valueOf(last, "OperationalStatusClassNames"), R"({"ZOT_ComputerSystem", "A", "B"})");
    EXPECT_EQ(
        valueOf(last, "StatusDescriptions"),
        R"({"One or more of the subsystems that make up this computer system have an Operational status )"
        R"(value of Error", "Non-Recoverable Error", "Predictive Failure"})");
}

TEST_F(Server, ABadArgumentIsRefusedAndChangesNothing) {
    const char* badValue = "Invalid value for EventID parameter in SendTestEvent()";
    LogCapture log;
    // PostStatus refuses a wrong type like a missing argument, with the parameter's name alone.
    // SendTestIndication wants exactly one argument, and none or two give an empty message. The
    // values 100 and 104 lie just outside the accepted 101 to 103, and 4294967295 is the largest
    // uint32.
    for (const auto& [method, message] : std::vector<std::pair<std::string, std::string>>{
             {"PostStatus", "ClassName"},
             {"PostStatus ClassName=uint16:1 Status=uint16:6", "ClassName"},
             {"PostStatus ClassName=string:A", "Status"},
             {"PostStatus ClassName=string:A Status=uint32:6", "Status"},
             {"SendTestIndication", ""},
             {"SendTestIndication EventID=uint32:101 TestIndicationID=uint32:101", ""},
             {"SendTestIndication Other=uint32:101",
              "TestIndicationID parameter not found in SendTestEvent()"},
             {"SendTestIndication EventID=uint16:101",
              "Invalid type for EventID parameter in SendTestEvent()"},
             {"SendTestIndication TestIndicationID=string:101",
              "Invalid type for TestIndicationID parameter in SendTestEvent()"},
             {"SendTestIndication EventID=uint32:100", badValue},
             {"SendTestIndication TestIndicationID=uint32:104", badValue},
             {"SendTestIndication EventID=uint32:4294967295", badValue},
         }) {
        const Host::Reply reply = run("call " + system + ' ' + method);
        EXPECT_EQ(reply.status, 4) << method;
        EXPECT_EQ(reply.message, message) << method;
        // Taking the lines empties the log, so each row must have added exactly one error of its
        // own.
        EXPECT_THAT(log.takeLines(),
                    ElementsAre(testing::AllOf(testing::StartsWith("error"), HasSubstr(message))));
    }
    EXPECT_EQ(run("call " + system + " Identify").status, 17);

    // A single status shows that no refused post was kept, and event 1 alone that no refused test
    // event was queued.
    EXPECT_EQ(valueOf(get(system), "OperationalStatus"), "{2}");
    subscribe();
    EXPECT_EQ(eventsOf(work()), "1 ");
}

TEST_F(Server, FollowsTheHealthOfTheStorage) {
    // Each call alters the inventory that the call before it left, so the third one shows that the
    // error goes away again when the volume recovers.
    const auto statusWithVolume = [&](int volumeStatus) {
        inventory["controllers"][0]["logical_disks"][0]["status"] = volumeStatus;
        poll();
        return get(system).at("Status").string();
    };
    EXPECT_EQ(statusWithVolume(2), "OK");
    EXPECT_EQ(statusWithVolume(3), "Error");
    EXPECT_EQ(valueOf(get(system), "OperationalStatusClassNames"),
              R"({"ZOT_ComputerSystem", "ZOT_TAStorageSpecificCollection"})");
    EXPECT_EQ(statusWithVolume(2), "OK");
}

TEST_F(Server, TheStoragesAssociationsLeadToTheComputerSystemAndBack) {
    for (const auto& [association, element] :
         {std::pair("ZOT_TAComputerSystemArraySystem", "ZOT_TAArraySystem"),
          std::pair("ZOT_TAComputerSystemPortController", "ZOT_TAPortController"),
          std::pair("ZOT_TAStorageGroupHostedCollection", "ZOT_TAStorageSpecificCollection")}) {
        const std::string path = pathOf(only(element));
        EXPECT_THAT(paths("associators " + system + " assoc=" + association), ElementsAre(path));
        EXPECT_THAT(paths("associators " + path + " assoc=" + association), ElementsAre(system));
    }
}

TEST_F(Server, APostWaitsNeitherForThePopulationNorForACycle) {
    std::atomic<int> posts = 0;
    host().setHook([&](std::string_view slot) {
        if (slot == "enumerateInstances" || slot == "deliverIndication") {
            // The post runs on a second thread, and the hook waits for it in the middle of the
            // broker's call. If PostStatus needed a lock that the provider holds during a look-up
            // or a delivery, the join would never return and the test would hang.
            std::thread([&] { post(std::to_string(++posts), 2); }).join();
        }
        return CMPI_RC_OK;
    });
    subscribe();
    work();
    host().setHook({});
    // One post during the look-up and one during the delivery of event 1 make two classes, and the
    // system's own status comes before them.
    EXPECT_EQ(valueOf(get(system), "OperationalStatus"), "{2, 2, 2}");
}

TEST_F(Server, EightThreadsGetEachEventOnce) {
    server().update({{"is_stormkite", true}, {"shutdown_cause", 2}, {"post_err_occurred", true}});
    writeFile(stateDirectory() / "time-interval", "1");
    subscribe();

    // Guards both lists, to which all the threads append. It is taken only after a round's
    // requests, since holding it during them would make the threads take turns.
    std::mutex mutex;
    Lines events;
    Lines expected{R"("4")", R"("1")", R"("101")", R"("201")", R"("202")"};
    const auto collect = [](Lines& into, const Lines& more) {
        into.insert(into.end(), more.begin(), more.end());
    };
    inParallel([&](int number) {
        for (int round = 0; round < 10; ++round) {
            const Lines sent = valuesOf(work(), "EventID");
            // The last round is number 9, which is odd, so each thread's class ends at 2 and the
            // final statuses do not depend on how the threads interleave.
            post(std::to_string(number), round % 2 == 0 ? 6 : 2);
            // Only one test event can wait at a time. A call made while another is queued is
            // refused, so its event must not be expected.
            const bool queued = call(system, "SendTestIndication EventID=uint32:103") == 0;
            const Host::Instance instance = get(system);
            // Both lists must show the same moment: a new class posted between reading one and the
            // other would make their lengths differ.
            EXPECT_THAT(instance.at("OperationalStatus").elements(),
                        SizeIs(instance.at("OperationalStatusClassNames").elements().size()));
            EXPECT_THAT(paths("associators " + names("ZOT_SystemFirmware").at(0)),
                        ElementsAre(system, system));

            const std::scoped_lock lock(mutex);
            collect(events, sent);
            collect(expected, Lines(queued ? 1 : 0, R"("103")"));
        }
    });
    // Picks up a test event that was queued after the threads' last polls.
    collect(events, valuesOf(work(), "EventID"));
    EXPECT_THAT(events, testing::UnorderedElementsAreArray(expected));
    EXPECT_EQ(valueOf(get(system), "OperationalStatus"), "{2, 2, 2, 2, 2, 2, 2, 2, 2}");
}

TEST_F(Server, EightThreadsMayReadAnEmptyStoreWhileOneOfThemFillsIt) {
    // The firmware has its own source, and alone would fill the store if it came just after the server was
    // read.
    inventory.erase("system_firmware");
    const std::string withServer = inventory.dump();
    const LogCapture quiet;
    restartWith({{"server", nullptr}});
    host();
    inParallel([&](int number) {
        for (int round = 0; round < 10; ++round) {
            // Halfway through its rounds one thread supplies the server, while the others may
            // still be asking for it.
            if (number == 0 && round == 5) {
                writeInventory(withServer);
            }
            // None before the fill and one after it are both right. Two would mean that the system
            // had been stored twice.
            EXPECT_THAT(names("ZOT_ComputerSystem"), SizeIs(testing::Le(1)));
        }
    });
    EXPECT_THAT(names("ZOT_ComputerSystem"), ElementsAre(system));
}

} // namespace
} // namespace ZOT::Testing
