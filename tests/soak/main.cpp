// soak SECONDS: see scripts/soak.
#include "host/text.h"
#include "resources.h"
#include "soak.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <exception>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

namespace ZOT::Testing {
namespace {

constexpr std::chrono::milliseconds roundLength{500};
// What the first rounds take once and keep is part of the baseline, and so does not count as
// growth.
constexpr int warmUpRounds = 2;

/// The allocator hands out a little more or less than is asked, as its free blocks happen to lie.
constexpr std::size_t heapSlack = 4096;

// Throws when `now` is beyond `warm` by more than the slack; a fall passes. With a warm heap of
// 100000 bytes and a slack of 4096, 104096 still passes and 104097 throws.
void requireNoGrowth(const char* what, std::size_t warm, std::size_t now, std::size_t slack = 0) {
    if (now > warm + slack) {
        throw std::runtime_error(std::string(what) + " grew from " + std::to_string(warm) + " to " +
                                 std::to_string(now));
    }
}

void soakFor(std::chrono::seconds length) {
    Soak soak;
    // The clock starts once the constructor has learnt its answers, but the warm-up rounds run on
    // it.
    const auto end = std::chrono::steady_clock::now() + length;
    for (int round = 0; round < warmUpRounds; ++round) {
        soak.runRound(roundLength);
    }

    // Later rounds are held against this one reading and not against the round before, so a small
    // leak adds up: 1000 bytes a round pass four times and are caught in the fifth, at 5000.
    const Resources warm = Resources::now();
    Resources last;
    std::size_t mostHeapBytes = warm.heapBytes;
    // The body runs before the clock is read, so even 0 seconds give one measured round.
    do {
        soak.runRound(roundLength);
        last = Resources::now();
        mostHeapBytes = std::max(mostHeapBytes, last.heapBytes);
        requireNoGrowth("the heap", warm.heapBytes, last.heapBytes, heapSlack);
        requireNoGrowth("the open files", warm.openFiles, last.openFiles);
        requireNoGrowth("the broker objects", warm.brokerObjects, last.brokerObjects);
    } while (std::chrono::steady_clock::now() < end);

    const Soak::Figures& figures = soak.figures();
    std::cout << "inventory changes  " << figures.changes << '\n'
              << "cycles             " << figures.cycles << '\n'
              << "requests           " << figures.requests << ", " << figures.overlapping
              << " beside a change\n"
              << "alerts             " << figures.alerts << ", " << figures.traps << " with a trap\n"
              << "heap bytes         " << warm.heapBytes << " after warm-up, " << last.heapBytes
              << " at the end, at most " << mostHeapBytes << '\n'
              << "open files         " << warm.openFiles << " after warm-up, " << last.openFiles
              << " at the end\n"
              << "broker objects     " << warm.brokerObjects << " after warm-up, " << last.brokerObjects
              << " at the end\n";
}

} // namespace
} // namespace ZOT::Testing

// The exit status is 0 after a whole soak, 1 when an exception ended it, and 2 when no number of
// seconds could be read.
int main(int argc, char** argv) {
    const std::optional<unsigned> seconds = ZOT::Host::parseNumber<unsigned>(argc == 2 ? argv[1] : "");
    if (!seconds) {
        std::cerr << "usage: soak SECONDS\n";
        return 2;
    }
    try {
        ZOT::Testing::soakFor(std::chrono::seconds(*seconds));
        return 0;
    } catch (const std::exception& broken) {
        std::cerr << "soak: " << broken.what() << '\n';
        return 1;
    }
}
