#pragma once

#include "harness/machine.h"
#include "questions.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace ZOT::Testing {

/// Clients and cycles side by side on one machine. A broken rule is thrown as a std::runtime_error.
class Soak {
public:
    struct Figures {
        std::size_t changes = 0;
        std::size_t cycles = 0;
        std::size_t requests = 0;
        std::size_t overlapping = 0; ///< Requests that a change of the hardware or its cycle ran beside.
        std::size_t alerts = 0;
        std::size_t traps = 0;
    };

    /// Loads the providers and learns the answers of a lap.
    Soak();

    /// Runs whole laps for at least this long. It ends with the machine quiet and in the state in which it
    /// began, and with the state directory emptied.
    void runRound(std::chrono::milliseconds length);

    const Figures& figures() const { return figures_; }

private:
    /// How often each alert came.
    using Tally = std::map<std::string, std::size_t>;

    void rehearse();
    void beginStep();
    void finishStep();
    void runLaps(std::chrono::milliseconds length);
    void runClient(unsigned seed);
    void check(const Question& question);
    void poll();
    void requestTestEvent();
    void comeToRest();
    void checkAlerts(std::size_t laps);

    Machine machine_;
    std::vector<Question> questions_;

    std::atomic<std::size_t> begun_ = 0;   ///< The last step whose file may be there.
    std::atomic<std::size_t> settled_ = 0; ///< The last step whose cycle is over.
    std::atomic<bool> roundOver_ = false;

    // Relaxed: counting must not order the clients, or it would hide a provider's races.
    std::atomic<std::size_t> requests_ = 0;
    std::atomic<std::size_t> overlapping_ = 0;
    std::atomic<std::size_t> testEvents_ = 0;

    std::mutex mutex_; ///< Guards the three members below.
    Tally alerts_;
    std::size_t trapsDue_ = 0;
    Figures figures_;
};

} // namespace ZOT::Testing
