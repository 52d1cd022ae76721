/*
 * Runs random requests against a machine whose hardware changes meanwhile, and throws when an
 * answer, an alert or a trap does not fit. One thread steps through laps, writing an inventory and
 * then polling, while the clients ask questions, poll and request test events. The counters of
 * begun and settled steps tell a client which steps its request may have seen. Once the clients
 * and the laps are over, a last poll and a check of each question settle the machine, and the
 * alerts and traps are counted against what the laps owe.
 */
#include "soak.h"

#include "story.h"

#include <filesystem>
#include <future>
#include <random>
#include <stdexcept>
#include <utility>

namespace ZOT::Testing {
namespace {

using Story::stepsPerLap;

constexpr unsigned clientCount = 10;
constexpr auto relaxed = std::memory_order_relaxed;

} // namespace

// The machine is declared before the questions and so is there when they are built from it. The
// rehearsal's alerts, traps and figures are dropped, but the step counters run on from 16, a whole
// number of laps.
Soak::Soak() : machine_(Story::inventoryAfter(0)), questions_(allQuestions(machine_)) {
    rehearse();
    alerts_.clear();
    trapsDue_ = 0;
    figures_ = {};
    std::filesystem::remove_all(machine_.stateDirectory());
}

void Soak::rehearse() {
    // The first lap differs from all others: the server starts, and what is put back goes last in its class.
    for (const Question& question : questions_) {
        question.ask(machine_.host());
    }
    // A length of zero still gives one whole lap.
    runLaps({});

    for (std::size_t count = 0; count < stepsPerLap; ++count) {
        for (Question& question : questions_) {
            question.learnSettled(machine_.host(), settled_);
        }
        beginStep();
        for (Question& question : questions_) {
            question.learnPending(machine_.host(), begun_);
        }
        finishStep();
    }
}

void Soak::runRound(std::chrono::milliseconds length) {
    const std::size_t firstStep = settled_;
    roundOver_ = false;
    std::vector<std::future<void>> threads;
    const auto start = [&](auto work) {
        // The launch policy is needed: a deferred client would first run in `get` below, and wait
        // there for laps that had not begun.
        threads.push_back(std::async(std::launch::async, [this, work] {
            try {
                work();
            } catch (...) {
                // Lets the other clients stop, so that the joins below come to an end and pass the
                // exception on.
                roundOver_ = true;
                throw;
            }
        }));
    };
    for (unsigned client = 0; client < clientCount; ++client) {
        // The first step grows by at least a lap each round, so no seed comes twice: 160 to 169
        // from step 16, then 240 or more.
        start([=, this] { runClient(static_cast<unsigned>(firstStep) * clientCount + client); });
    }
    start([&] {
        runLaps(length);
        roundOver_ = true;
    });
    for (std::future<void>& thread : threads) {
        thread.get();
    }

    // On a thread of its own, so that this one keeps no freed memory.
    std::async(std::launch::async, [&] {
        comeToRest();
        checkAlerts((settled_ - firstStep) / stepsPerLap);
    }).get();
    figures_.changes += settled_ - firstStep;
    figures_.requests += requests_.exchange(0);
    figures_.overlapping += overlapping_.exchange(0);
    std::filesystem::remove_all(machine_.stateDirectory());
}

void Soak::beginStep() {
    const std::string inventory = Story::inventoryAfter(begun_ + 1).dump();
    // Counted before the file is written. The other way round, a client could see the new file,
    // read the old count, and have a right answer refused.
    ++begun_;
    machine_.writeInventory(inventory);
}

void Soak::finishStep() {
    poll();
    // Counted once the cycle is over, or a client that still got the old answer would be refused.
    ++settled_;
}

void Soak::runLaps(std::chrono::milliseconds length) {
    const auto end = std::chrono::steady_clock::now() + length;
    do {
        beginStep();
        finishStep();
    } while (settled_ % stepsPerLap != 0 || std::chrono::steady_clock::now() < end);
}

void Soak::runClient(unsigned seed) {
    std::mt19937 random(seed);
    while (!roundOver_) {
        const std::size_t choice = random() % (questions_.size() + 2);
        if (choice < questions_.size()) {
            check(questions_[choice]);
        } else if (choice == questions_.size()) {
            poll();
        } else {
            requestTestEvent();
        }
        requests_.fetch_add(1, relaxed);
    }
}

void Soak::check(const Question& question) {
    // This count is read before the request and the other one after it, so the range can be too
    // wide but not too narrow.
    const std::size_t settled = settled_;
    const std::string answer = question.ask(machine_.host());
    const std::size_t begun = begun_;
    if (!question.allows(answer, settled, begun)) {
        throw std::runtime_error("the answer to " + question.name() + " fits no step from " +
                                 std::to_string(settled) + " to " + std::to_string(begun) + ":\n" + answer);
    }
    overlapping_.fetch_add(settled != begun ? 1 : 0, relaxed);
}

void Soak::poll() {
    const Host::Reply reply = machine_.ok("poll");
    const std::scoped_lock lock(mutex_);
    ++figures_.cycles;
    for (const Host::Instance& indication : reply.indications) {
        // Alerts from different laps share one key, the one that the story lists.
        ++alerts_[Story::asInFirstLap(alertOf(indication))];
        trapsDue_ += find(indication.properties, "TrapID") ? 1U : 0U;
    }
}

void Soak::requestTestEvent() {
    if (machine_.call("ZOT_ComputerSystem", "SendTestIndication EventID=uint32:102") == 0) {
        testEvents_.fetch_add(1, relaxed);
    }
}

/// Sends the last test event, and has everything that reads the file hold the same version of it.
void Soak::comeToRest() {
    poll();
    for (const Question& question : questions_) {
        check(question);
    }
}

void Soak::checkAlerts(std::size_t laps) {
    Tally due{{"ZOT_BaseServerIndication 102", testEvents_.exchange(0)}};
    for (const std::string& alert : Story::alertsOfALap()) {
        due[alert] += laps;
    }
    Tally came = std::exchange(alerts_, {});
    // An alert that nobody expects is due zero times, and so fails below instead of passing
    // unseen.
    for (const auto& entry : came) {
        due.try_emplace(entry.first, 0);
    }

    for (const auto& [alert, count] : due) {
        if (came[alert] != count) {
            throw std::runtime_error(alert + " came " + std::to_string(came[alert]) + " times instead of " +
                                     std::to_string(count));
        }
        figures_.alerts += count;
    }

    if (const std::size_t traps = machine_.stateLines("traps.jsonl").size(); traps != trapsDue_) {
        throw std::runtime_error(std::to_string(traps) + " traps came instead of " +
                                 std::to_string(trapsDue_));
    }
    figures_.traps += std::exchange(trapsDue_, 0);
}

} // namespace ZOT::Testing
