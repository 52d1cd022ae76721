/*
 * Measures the providers through a host that runs in this process. A work sets up a `Server` over
 * the array's file, sends it requests under the benchmark's clock and throws if a reply is not
 * what the array should give. `measure` stops the clock around preparation and checking,
 * `measureForEachDisk` lets it run, and the last two works report bytes of heap in a counter
 * instead. `enumerateFloor` first learns from the provider what to imitate, and proves that it
 * does so before it is timed.
 */
#include "works.h"

#include "floor.h"
#include "heap.h"
#include "host/object_manager.h"
#include "support/sandbox.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <malloc.h>

namespace ZOT::Bench {
namespace {

using Host::Reply;
using Host::Traversal;

const Host::Path diskClass{.className = "ZOT_TADiskDrive"};

void require(bool holds, const char* expected) {
    if (!holds) {
        throw std::runtime_error(std::string("expected ") + expected);
    }
}

// Hands the reply back, so that a request can be wrapped in the check and its result used in the
// same expression.
Reply ok(Reply reply) {
    if (!reply.ok()) {
        throw std::runtime_error("status " + std::to_string(reply.status) + ": " + reply.message);
    }
    return reply;
}

/// A host over an inventory file that has not changed for some time. No provider is loaded yet.
class Server : public Testing::Sandbox, public Host::ObjectManager {
public:
    // The sandbox is the first base, so it exists before the host is built and is destroyed after
    // it. Linking to the array's file, rather than writing a new one, keeps the old time stamps,
    // so that a new server need not wait for a file to settle.
    explicit Server(const LargeArray& array) : ObjectManager({ZOT_BINARY_DIR, ZOT_SOURCE_DIR "/schema"}) {
        std::filesystem::create_symlink(array.settledFile(), inventoryFile());
    }

    std::vector<Host::Path> disks() { return ok(names(diskClass)).paths; }

    /// Gets past the first poll, which has more to do than later ones.
    void startPolling() {
        ok(subscribe());
        ok(poll());
    }
};

/// Times the request alone: not what prepares it, nor checking and freeing its reply.
template <class Prepare, class Request, class Check>
void measure(benchmark::State& state, Prepare prepare, Request request, Check check) {
    while (state.KeepRunning()) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        Reply reply = request();
        state.PauseTiming();
        // The move passes the contents to a temporary that dies with this statement, so they are
        // freed while the clock stands still.
        check(ok(std::move(reply)));
        state.ResumeTiming();
    }
}

/// For requests so short that stopping the clock would show in their time.
template <class Request>
void measureForEachDisk(benchmark::State& state, Server& server, Request request) {
    const std::vector<Host::Path> disks = server.disks();
    // One request outside the timing, for whatever is done only the first time. The clock starts
    // with the first `KeepRunning`.
    request(disks.front());
    for (std::size_t turn = 0; state.KeepRunning(); ++turn) {
        // Starts over after the last disk: with 64 disks, turn 64 asks for the first again.
        request(disks[turn % disks.size()]);
    }
}

template <class Request>
void measureEnumeration(benchmark::State& state, const LargeArray& array, Request request) {
    measure(
        state, [] {}, request,
        [&](const Reply& reply) { require(reply.instances.size() == array.diskCount(), "every disk"); });
}

template <class Check>
void measurePollAfter(benchmark::State& state, const LargeArray& array, const std::string& changed,
                      Check check) {
    const std::string healthy = array.healthy();
    Server server(array);
    server.startPolling();
    // Each round first brings the provider back to the healthy state and lets it poll that, so the
    // timed poll finds the same change every time. The alerts of the poll in between are dropped
    // unseen.
    measure(
        state,
        [&] {
            server.writeInventory(healthy);
            ok(server.poll());
            require(server.disks().size() == array.diskCount(), "every disk to be back");
            server.writeInventory(changed);
        },
        [&] { return server.poll(); }, [&](const Reply& reply) { check(server, reply); });
}

void measureCleanUp(benchmark::State& state, const LargeArray& array, bool subscribed) {
    Server server(array);
    measure(
        state,
        [&] {
            // Subscribes and polls before every clean-up, as the one of the round before has ended
            // both.
            server.startPolling();
            if (!subscribed) {
                // Only after the poll, so that both variants have done the same work up to here
                // and differ in the subscription alone.
                ok(server.unsubscribe());
            }
        },
        [&] { return server.cleanUp(); },
        [&](const Reply& reply) {
            // `subscribed` as a number is the count expected: one indication with a subscriber,
            // none without.
            require(reply.indications.size() == static_cast<std::size_t>(subscribed),
                    subscribed ? "the farewell" : "no farewell");
        });
}

/// What an enumeration hands to the host: its calls from the first path on, and all that they carry.
template <class Request>
std::vector<std::string> transcriptOf(Server& server, Request request) {
    std::vector<std::string> lines;
    server.setHook([&](std::string_view slot) {
        // Calls before the first `newObjectPath` are left out, as they belong to the provider's
        // preparations and not to the returning of instances.
        if (!lines.empty() || slot == "newObjectPath") {
            lines.emplace_back(slot);
        }
        return CMPI_RC_OK;
    });
    const Reply reply = ok(request());
    // The hook refers to the local `lines`, so it has to go before the function returns.
    server.setHook({});
    for (const Host::Instance& instance : reply.instances) {
        lines.push_back(instance.path.text());
        for (const auto& [name, value] : instance.properties) {
            lines.push_back(name + '=' + value.text());
        }
    }
    return lines;
}

/// How many properties the provider sets in each instance that it returns. The host shows those first, and
/// after them the class's defaults that the provider left alone.
template <class Request>
std::vector<std::size_t> propertiesSet(Server& server, Request request) {
    // The last element counts for the instance being built, and `returnInstance` opens the next.
    // Two instances with 5 and 7 properties leave {5, 7, 0}, of which the final 0 is dropped
    // below.
    std::vector<std::size_t> counts{0};
    server.setHook([&](std::string_view slot) {
        if (slot == "setProperty") {
            ++counts.back();
        } else if (slot == "returnInstance") {
            counts.push_back(0);
        }
        return CMPI_RC_OK;
    });
    ok(request());
    server.setHook({});
    counts.pop_back();
    return counts;
}

bool isDiskFailure(const Host::Instance& alert) {
    return alert.path.className == "ZOT_TroveArrayDiskDriveIndication" && alert.at("EventID").string() == "2";
}

void askEverything(Server& server, const Host::Path& classPath) {
    ok(server.instances(classPath));
    // A class without instances has no path to ask about, so it gets the two enumerations alone.
    // Otherwise the first instance stands for its class.
    if (const Reply names = ok(server.names(classPath)); !names.paths.empty()) {
        ok(server.get(names.paths.front()));
        for (const Traversal traversal : {Traversal::associators, Traversal::associatorNames,
                                          Traversal::references, Traversal::referenceNames}) {
            ok(server.traverse(traversal, names.paths.front()));
        }
    }
}

/// With the allocator's own overhead for each block.
double heapInUse() {
    // Large blocks that malloc maps on their own are not part of `uordblks`, so `hblkhd` is added.
    const struct mallinfo2 heap = ::mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

} // namespace

void getOneDisk(benchmark::State& state, const LargeArray& array) {
    Server server(array);
    measureForEachDisk(state, server, [&](const Host::Path& disk) {
        require(server.get(disk).instances.size() == 1, "the disk");
    });
}

void associatorNamesOfOneDisk(benchmark::State& state, const LargeArray& array) {
    // The array system, an extent, a package, statistics, two endpoints and three kinds of firmware.
    constexpr std::size_t neighbours = 9;
    Server server(array);
    measureForEachDisk(state, server, [&](const Host::Path& disk) {
        require(server.traverse(Traversal::associatorNames, disk).paths.size() == neighbours,
                "all that belongs to the disk");
    });
}

void load(benchmark::State& state, const LargeArray& array) {
    std::optional<Server> server;
    measure(
        state, [&] { server.emplace(array); },
        [&] { return server->names({.className = "ZOT_TAArraySystem"}); },
        [&](const Reply&) { require(server->disks().size() == array.diskCount(), "every disk"); });
}

void enumerateDisks(benchmark::State& state, const LargeArray& array) {
    Server server(array);
    const auto request = [&] { return server.instances(diskClass); };
    // Loads the provider before the timing starts.
    ok(request());
    measureEnumeration(state, array, request);
}

void enumerateFloor(benchmark::State& state, const LargeArray& array) {
    Server server(array);
    std::vector<Host::Instance> disks = ok(server.instances(diskClass)).instances;
    const std::vector<std::size_t> counts =
        propertiesSet(server, [&] { return server.instances(diskClass); });
    require(counts.size() == disks.size(), "one count for each disk");
    for (std::size_t disk = 0; disk < disks.size(); ++disk) {
        // Cuts off the class's defaults that the host appended, since the provider makes no call
        // for them and the floor must not either.
        disks[disk].properties.resize(counts[disk]);
    }
    Floor floor(disks);
    const auto request = [&] {
        // The floor's function answers in the provider's place, so the host's own share of the
        // work is in both times and their ratio compares like with like.
        return server.serve(diskClass, [&](const CMPIBroker* broker, auto, const CMPIResult* result, auto) {
            return floor.enumerate(broker, result);
        });
    };
    // Compares the order of the calls as well as paths, names and values. Without this the floor
    // could skip something and make the provider look slower than it is.
    require(transcriptOf(server, request) ==
                transcriptOf(server, [&] { return server.instances(diskClass); }),
            "the floor to make the provider's calls with the provider's values");
    measureEnumeration(state, array, request);
}

void quietPoll(benchmark::State& state, const LargeArray& array) {
    Server server(array);
    server.startPolling();
    while (state.KeepRunning()) {
        // Nothing has to be prepared between polls, so the clock is not stopped; the check for an
        // empty list falls within the time.
        require(ok(server.poll()).indications.empty(), "no alert");
    }
}

void pollAfterOneFailed(benchmark::State& state, const LargeArray& array) {
    measurePollAfter(state, array, array.withOneDiskFailed(), [](Server&, const Reply& reply) {
        // Other alerts may come along with it, but the failure has to be reported exactly once.
        require(std::ranges::count_if(reply.indications, isDiskFailure) == 1, "the alert for a failed disk");
    });
}

void pollAfterAQuarterPulled(benchmark::State& state, const LargeArray& array) {
    measurePollAfter(state, array, array.withAQuarterPulled(), [&](Server& server, const Reply&) {
        // Of 1024 disks 768 must be left, matching the ids that `withAQuarterPulled` removes.
        require(server.disks().size() == array.diskCount() / 4 * 3, "the pulled disks to be gone");
    });
}

void cleanUpWithASubscriber(benchmark::State& state, const LargeArray& array) {
    measureCleanUp(state, array, true);
}

void cleanUpWithoutASubscriber(benchmark::State& state, const LargeArray& array) {
    measureCleanUp(state, array, false);
}

void memory(benchmark::State& state, const LargeArray& array) {
    while (state.KeepRunning()) {
        Server server(array);
        ok(server.names({.className = "ZOT_ComputerSystem"}));
        // Taken after a first request, so the host and what that class needs are in the baseline
        // and drop out of the difference.
        const double withoutStorage = heapInUse();

        server.startPolling();
        server.writeInventory(array.withOneDiskFailed());
        ok(server.poll());
        for (const Reply served = ok(server.classes()); const std::string& name : served.classes) {
            askEverything(server, Host::Path::parse(name));
        }
        // Read while the server still lives, but after the replies and the list of classes have
        // been freed: what remains is what is kept between requests.
        state.counters[heldCounter] = heapInUse() - withoutStorage;
    }
}

void associatorsOfTheArraySystem(benchmark::State& state, const LargeArray& array) {
    if (!Heap::isCounted()) {
        // `SkipWithError` does not leave the function, hence the return.
        state.SkipWithError("operator new is not counted under the sanitisers");
        return;
    }
    Server server(array);
    const Host::Path arraySystem = ok(server.names({.className = "ZOT_TAArraySystem"})).paths.at(0);
    // An untimed first answer, so that what is built once and then kept does not count towards the
    // peak.
    ok(server.traverse(Traversal::associators, arraySystem));
    while (state.KeepRunning()) {
        const std::size_t before = Heap::inUse();
        Heap::resetPeak();
        // The reply lives until the end of this statement, so the peak read below includes it in
        // full.
        require(ok(server.traverse(Traversal::associators, arraySystem)).instances.size() > array.diskCount(),
                "more instances than disks");
        state.counters[peakCounter] = static_cast<double>(Heap::peak() - before);
    }
}

} // namespace ZOT::Bench
