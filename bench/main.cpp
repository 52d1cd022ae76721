#include "large_array.h"
#include "report.h"
#include "works.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <exception>
#include <functional>
#include <iostream>
#include <utility>

namespace ZOT::Bench {
namespace {

constexpr auto works = std::to_array<std::pair<const char*, Work>>({
    {"get", getOneDisk},
    {"associator-names", associatorNamesOfOneDisk},
    {"load", load},
    {"enumerate", enumerateDisks},
    {"floor", enumerateFloor},
    {"poll-quiet", quietPoll},
    {"poll-one-failed", pollAfterOneFailed},
    {"poll-quarter-pulled", pollAfterAQuarterPulled},
    {"memory", memory},
});

void runAll() {
    const std::array arrays{LargeArray(fewDisks), LargeArray(manyDisks)};
    for (const auto& [name, work] : works) {
        for (const LargeArray& array : arrays) {
            benchmark::RegisterBenchmark(nameOf(name, array.diskCount()).c_str(), work, std::cref(array))
                ->Unit(benchmark::kMicrosecond);
        }
    }
    Report report;
    benchmark::RunSpecifiedBenchmarks(&report);
}

} // namespace
} // namespace ZOT::Bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    try {
        ZOT::Bench::runAll();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "zot-bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
