/*
 * Registers the works with Google Benchmark under names such as "load/64", runs them and lets
 * `Report` print the outcome. Most works run against a small and a large array, the clean-ups
 * against the small one alone. The registered benchmarks hold references to the arrays, so
 * `runAll` both registers and runs while these are alive.
 */
#include "large_array.h"
#include "report.h"
#include "works.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>
#include <functional>
#include <iostream>
#include <utility>
#include <vector>

namespace ZOT::Bench {
namespace {

// `Report::Finalize` looks the results up by these names; a name changed here alone makes its
// ratio vanish without an error.
constexpr auto timedWorks = std::to_array<std::pair<const char*, Work>>({
    {"get", getOneDisk},
    {"associator-names", associatorNamesOfOneDisk},
    {"load", load},
    {"enumerate", enumerateDisks},
    {"floor", enumerateFloor},
    {"poll-quiet", quietPoll},
    {"poll-one-failed", pollAfterOneFailed},
    {"poll-quarter-pulled", pollAfterAQuarterPulled},
});

constexpr auto cleanUps = std::to_array<std::pair<const char*, Work>>({
    {"clean-up-subscribed", cleanUpWithASubscriber},
    {"clean-up", cleanUpWithoutASubscriber},
});
constexpr int cleanUpRounds = 20;

double shortest(const std::vector<double>& times) {
    return std::ranges::min(times);
}

benchmark::internal::Benchmark* add(const char* name, Work work, const LargeArray& array) {
    return benchmark::RegisterBenchmark(nameOf(name, array.diskCount()).c_str(), work, std::cref(array))
        ->Unit(benchmark::kMicrosecond);
}

void runAll() {
    const std::array arrays{LargeArray(fewDisks), LargeArray(manyDisks)};
    for (const LargeArray& array : arrays) {
        for (const auto& [name, work] : timedWorks) {
            add(name, work, array)->ComputeStatistics(bestOfRepetitions, shortest);
        }
        // The result is a counter and not a time, so one run is enough. A repetition count set
        // here also takes precedence over the one from the command line.
        add("memory", memory, array)->Iterations(1)->Repetitions(1);
        add("associators-peak", associatorsOfTheArraySystem, array)->Iterations(1)->Repetitions(1);
    }
    // Each round loads the providers anew and polls, which is not timed but takes longer than the clean-up:
    // with the rounds left to the library, that would take minutes.
    for (const auto& [name, work] : cleanUps) {
        add(name, work, arrays.front())
            ->UseRealTime()
            ->Iterations(cleanUpRounds)
            ->ComputeStatistics(bestOfRepetitions, shortest);
    }
    Report report;
    benchmark::RunSpecifiedBenchmarks(&report);
}

} // namespace
} // namespace ZOT::Bench

int main(int argc, char** argv) {
    // Removes the flags that it knows from the arguments, so whatever is left is unrecognised.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    // A work throws when a reply is not as expected. That ends the whole run with a failure,
    // before the ratios are printed.
    try {
        ZOT::Bench::runAll();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "zot-bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
