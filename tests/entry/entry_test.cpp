/*
 * Runs the providers in a test host and checks what that host sees: auto-start instances, refused
 * operations, the fetching of classes, the provider's lifetime and its log. Most tests send text
 * requests to a Machine and compare the replies or the captured log lines. Lifetime repeats its
 * tests for each host style, while Factories loads the storage library itself and calls its
 * factory function directly. Taking the log lines also empties the capture, so the place of each
 * takeLines call decides which lines a check sees.
 */
#include "harness/machine.h"

#include <gmock/gmock.h>

#include <array>
#include <latch>
#include <map>
#include <set>
#include <thread>

#include <dlfcn.h>
#include <unistd.h>

namespace ZOT::Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr const char* storageCreated = "info ZOTTroveArray: cxtor()";
constexpr const char* storageDestroyed = "info ZOTTroveArray: dxtor() unloading provider";

std::string hostName() {
    // A name that fills the buffer may come back without a closing zero. The array starts as zeros
    // and its last byte is not offered to gethostname, so the result ends in any case.
    std::array<char, 256> name{};
    ::gethostname(name.data(), name.size() - 1);
    return name.data();
}

TEST(AutoStart, TellsTheHostHowOftenToPoll) {
    Machine machine;
    const auto expected = [](const std::string& provider, const std::string& stagger) {
        return Lines{"string ProviderName = \"" + provider + '"',
                     R"(string WorkerMethodNameSpace = "root/kvx")", "uint16 WorkerPollInterval = 30",
                     "uint16 WorkerPollIntervalStagger = " + stagger,
                     "string ProviderStartedHostname = \"" + hostName() + '"'};
    };
    EXPECT_EQ(describe(machine.only("ZOT_AutoStartTroveArray")), expected("ZOTTroveArray", "18"));
    EXPECT_EQ(describe(machine.only("ZOT_AutoStartBaseServer")), expected("ZOTBaseServer", "0"));
    EXPECT_EQ(machine.ok("names ZOT_AutoStartTroveArray").paths.at(0).text(),
              "//" + hostName() + R"(/root/kvx:ZOT_AutoStartTroveArray.ProviderName="ZOTTroveArray")");
    // The key must match the provider of this very class: the other provider's name finds nothing
    // here.
    EXPECT_EQ(machine.run(R"(get ZOT_AutoStartTroveArray.ProviderName="ZOTBaseServer")").status,
              CMPI_RC_ERR_NOT_FOUND);
}

TEST(Provider, SupportsNeitherChangesNorQueries) {
    Machine machine;
    const Host::Instance instance = machine.only("ZOT_TAArraySystem");
    Host::ObjectManager& host = machine.host();
    // The braces run all four requests before the first status is checked.
    for (const Host::Reply& reply : {host.create(instance), host.modify(instance), host.remove(instance.path),
                                     host.query(instance.path, "select * from ZOT_TAArraySystem", "WQL")}) {
        EXPECT_EQ(reply.status, CMPI_RC_ERR_NOT_SUPPORTED);
    }
}

TEST(Start, MakesEveryClassBeforeTheFirstAnswerWhateverComesFirst) {
    // Under sfcb a provider process fetches a class at its first instance of it, behind any delivery in
    // flight, and keeps it from then on. Each provider has fetched all before it first answers or delivers,
    // and never fetches again; what comes after the first call hands back every class and raises an alert.
    const std::string disk =
        R"(ZOT_TADiskDrive.SystemCreationClassName="ZOT_TAArraySystem",CreationClassName="ZOT_TADiskDrive",)"
        R"(SystemName="TA7C41K209",DeviceID="SAS1200-D4K81WQA")";
    const std::string arraySystem =
        R"(ZOT_TAArraySystem.CreationClassName="ZOT_TAArraySystem",Name="TA7C41K209")";
    const Lines firstCalls{"instances ZOT_TAStorageVolume",
                           "get " + disk,
                           "associators " + arraySystem,
                           "reference-names " + disk,
                           "subscribe",
                           "poll",
                           "call " + disk + " Identify Duration=uint32:5",
                           "instances ZOT_ComputerSystem"};
    for (const std::string& first : firstCalls) {
        SCOPED_TRACE(first);
        Machine machine;
        constexpr std::array providers{"ZOTTroveArray", "ZOTBaseServer"};
        // How many classes each provider that had fetched any had fetched when a provider answered or
        // delivered.
        std::map<std::string, std::set<std::size_t>> fetchedAtAnswers;
        // The hook notes, at each broker call that hands something back, how many classes each
        // provider has fetched by then.
        machine.host().setHook([&](std::string_view slot) {
            if (slot == "returnInstance" || slot == "returnObjectPath" || slot == "returnData" ||
                slot == "returnDone" || slot == "deliverIndication") {
                for (const char* provider : providers) {
                    // A provider that has fetched nothing yet is left out, or a 0 would stand in
                    // its set and fail the check at the end.
                    if (const std::size_t count = machine.host().fetchedClasses(provider).size();
                        count != 0) {
                        // Equal counts fall together in the set. A provider that answered after 3
                        // classes and again after 10 would leave 3 and 10, where the check allows
                        // just the final count.
                        fetchedAtAnswers[provider].insert(count);
                    }
                }
            }
            return CMPI_RC_OK;
        });
        std::map<std::string, Lines> fetchedAtStart;
        // Once a provider has fetched anything, it has fetched all that it ever will.
        const auto run = [&](const std::string& line) {
            // The reply is not looked at, since this test is about the fetching alone and some of
            // the requests may well fail.
            machine.run(line);
            for (const char* provider : providers) {
                const std::vector<std::string> fetched = machine.host().fetchedClasses(provider);
                // The first request after which a provider has fetched anything sets its list;
                // each later request must leave that list unchanged.
                if (fetchedAtStart.contains(provider)) {
                    EXPECT_EQ(fetched, fetchedAtStart[provider]) << provider << " after " << line;
                } else if (!fetched.empty()) {
                    fetchedAtStart[provider] = fetched;
                }
            }
        };
        // The machine is new in each pass, so this request is the one that starts a provider.
        run(first);
        // The subscription comes before the changed disk status and the poll, so that the alert
        // has somewhere to go.
        run("subscribe");
        machine.inventory["controllers"][0]["physical_disks"][0]["status"] = 3;
        machine.save();
        run("poll");
        Lines registered;
        for (const std::string& entry : machine.ok("classes").classes) {
            run("instances " + entry);
            // Keeps what follows the first colon. Without a colon, npos + 1 wraps to 0 and the
            // whole entry stays.
            registered.push_back(entry.substr(entry.find(':') + 1));
        }
        for (const std::string request : {"associators ", "references "}) {
            run(request + disk);
            run(request + arraySystem);
        }
        std::set<std::string> fetched;
        for (const auto& [provider, classes] : fetchedAtStart) {
            fetched.insert(classes.begin(), classes.end());
        }
        // Taken together, the providers must have fetched exactly the registered classes: one too
        // few fails as much as one too many.
        EXPECT_EQ(fetched, std::set(registered.begin(), registered.end()));
        for (const auto& [provider, classes] : fetchedAtStart) {
            // The set must hold one count, the final one, so no answer came while classes were
            // still to be fetched.
            EXPECT_THAT(fetchedAtAnswers[provider], testing::ElementsAre(classes.size()))
                << provider << " answered before it had fetched all";
        }
        // The hook refers to fetchedAtAnswers, which is destroyed before the machine. It is taken
        // off first, so that a broker call during the machine's end cannot reach a dead map.
        machine.host().setHook({});
    }
}

/// The example machine, logging all.
class LoggedMachine : public testing::Test, public Machine {
public:
    explicit LoggedMachine(Host::Style style = Host::Style::sfcb) : Machine(exampleInventory(), style) {
        set("ZOT_LOG", "info");
    }
    // Stops the machine while the log member still exists; the Machine base is destroyed only
    // after it.
    ~LoggedMachine() override { stop(); }

    LogCapture log;
};

class Lifetime : public LoggedMachine, public testing::WithParamInterface<Host::Style> {
public:
    Lifetime() : LoggedMachine(GetParam()) {}
};

// The suite has no prefix of its own, and each test's name ends in that of its host style.
INSTANTIATE_TEST_SUITE_P(, Lifetime, testing::ValuesIn(bothStyles),
                         [](const auto& style) { return nameOf(style.param); });

// Several interfaces share one provider. It outlives the clean-up of one of them, ends with the
// rest, and a later request makes a new one.
TEST_P(Lifetime, EndsWithTheLastInterfaceAndBeginsAnewAtTheNextFactoryCall) {
    names("ZOT_TADiskDrive");
    names("ZOT_TAStorageVolume");
    subscribe();
    EXPECT_THAT(log.takeLines(), Contains(storageCreated).Times(1));

    // When the host is not terminating, the provider declines to be unloaded and lives on.
    EXPECT_EQ(host().cleanUp({.terminating = false}).status, CMPI_RC_NEVER_UNLOAD);
    EXPECT_TRUE(host().cleanUp({.only = Host::Interface::instance}).ok());
    EXPECT_THAT(log.takeLines(), Not(Contains(storageDestroyed)));

    EXPECT_TRUE(host().cleanUp().ok());
    const Lines atTheEnd = log.takeLines();
    EXPECT_THAT(atTheEnd, Contains("info ZOTTroveArray: cleanup").Times(1));
    EXPECT_THAT(atTheEnd, Contains(storageDestroyed).Times(1));
    // Each of the four disk drives of the example is destroyed once, so none is left behind or
    // freed twice.
    EXPECT_THAT(atTheEnd, Contains("info ZOTTroveArray:ZOT_TADiskDrive: dxtor()").Times(4));

    EXPECT_EQ(names("ZOT_TADiskDrive").size(), 4U);
    EXPECT_THAT(log.takeLines(), Contains(storageCreated).Times(1));
}

// The provider's constructor throws when the inventory is missing, and the factory logs that and
// fails the request. The failure is not remembered: once the file is back, the same request
// succeeds.
TEST_P(Lifetime, DoesNotBeginOnAMissingInventoryButDoesOnceItIsThere) {
    host();
    std::filesystem::remove(inventoryFile());
    EXPECT_FALSE(run("names ZOT_TADiskDrive").ok());
    EXPECT_THAT(
        log.takeLines(),
        Contains(StartsWith("error ZOTTroveArray: _Generic_Create_InstanceMI: ZOTTroveArray constructor "
                            "threw std::exception: " +
                            inventoryFile().string()))
            .Times(1));
    save();
    EXPECT_EQ(names("ZOT_TADiskDrive").size(), 4U);
}

TEST_P(Lifetime, LogsEachRequestWithItsStatusAndOnRequestItsDuration) {
    set("ZOT_PERFMON", "1");
    names("ZOT_TAProduct");
    // Drops the lines of the provider's start and of the first request, so that the exact list
    // below holds those of the get alone.
    log.takeLines();
    run(R"(get ZOT_TAFirmware.InstanceID="x")");
    const std::string request = R"(getInstance root/kvx:ZOT_TAFirmware.InstanceID="x")";
    // Status 6 is CMPI_RC_ERR_NOT_FOUND, as no firmware has the InstanceID x.
    EXPECT_THAT(log.takeMessages(),
                ElementsAre(request, StartsWith(request + " took "), "getInstance: status 6"));
}

/// The storage library without a host. Making a provider needs nothing of the broker, and this one can do
/// nothing.
class Factories : public LoggedMachine {
public:
    Factories() {
        // The provider reads the inventory as it is made, so the file must be there before the
        // first create.
        save();
        // This is the one function set in the table. The others stay null, so a provider that used
        // one while being made would crash the test.
        factories_.newString = [](const CMPIBroker*, const char*, CMPIStatus*) -> CMPIString* {
            return nullptr;
        };
        broker_.eft = &factories_;
    }
    // Closes the library after the test body, since the tables that create returns point to
    // functions inside it.
    ~Factories() override { ::dlclose(library_); }

    CMPIInstanceMI* create(const char* name) {
        using Factory = CMPIInstanceMI* (*)(const CMPIBroker*, const CMPIContext*, const char*, CMPIStatus*);
        // The status pointer is null too, so the factory has to manage without a place to report
        // an error.
        return reinterpret_cast<Factory>(::dlsym(library_, "_Generic_Create_InstanceMI"))(&broker_, nullptr,
                                                                                          name, nullptr);
    }

private:
    CMPIBrokerEncFT factories_{};
    CMPIBroker broker_{};
    void* library_ =
        ::dlopen((builtOptions().libraryDirectory / "libtrove-array-provider.so").c_str(), RTLD_NOW);
};

// A missing name and that of the other provider both give null, and the empty log shows that no
// provider was begun on the way.
TEST_F(Factories, GiveNoTableForAnotherName) {
    EXPECT_EQ(create(nullptr), nullptr);
    EXPECT_EQ(create("ZOTBaseServer"), nullptr);
    EXPECT_THAT(log.takeLines(), testing::IsEmpty());
}

TEST_F(Factories, MakeOneProviderForEightThreadsAndForgetItAtOneCleanUp) {
    std::array<CMPIInstanceMI*, 8> tables{};
    {
        // The latch holds each thread until all eight have arrived, so that their factory calls
        // come as close together as possible.
        std::latch together(tables.size());
        // The threads join at the end of this block, so all the tables are written before they are
        // compared. Each thread writes to its own element and needs no lock.
        std::vector<std::jthread> threads;
        threads.reserve(tables.size());
        for (CMPIInstanceMI*& table : tables) {
            threads.emplace_back([&] {
                together.arrive_and_wait();
                table = create("ZOTTroveArray");
            });
        }
    }
    // The name is matched without regard to case, so this ninth call must give the same table as
    // the other eight.
    CMPIInstanceMI* table = create("zottrovearray");
    // Without this check, nine null results would be equal and pass the next one.
    ASSERT_NE(table, nullptr);
    EXPECT_THAT(tables, testing::Each(table));
    EXPECT_THAT(log.takeLines(), Contains(HasSubstr("ZOT_TAArraySystem: cxtor()")).Times(1));

    // One clean-up ends the provider, although nine calls were given its table.
    EXPECT_EQ(table->ft->cleanup(table, nullptr, 1).rc, CMPI_RC_OK);
    EXPECT_THAT(log.takeLines(), Contains(storageDestroyed));
    // The table itself can still be called after the clean-up and answers with a failure.
    EXPECT_EQ(table->ft->enumerateInstanceNames(table, nullptr, nullptr, nullptr).rc, CMPI_RC_ERR_FAILED);
}

} // namespace
} // namespace ZOT::Testing
