/*
 * Collects one result for each benchmark as the library delivers them, and compares them once
 * everything has run. `ReportRuns` picks the results, shows them and files them in `runs_`;
 * `Finalize` looks them up by the names that `nameOf` makes and prints a row for each comparison
 * whose results are there. `printRow` judges a figure against its target where it has one.
 */
#include "report.h"

#include "works.h"

#include <iomanip>
#include <optional>
#include <ostream>

namespace ZOT::Bench {
namespace {

constexpr int highestRatio = 2;
constexpr int mostKibibytesForADisk = 32;

} // namespace

std::string nameOf(const std::string& work, std::size_t diskCount) {
    return work + '/' + std::to_string(diskCount);
}

void Report::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // With several repetitions the library delivers the single runs and its own aggregates
        // too, of which the best alone is kept. With one repetition there are no aggregates, and
        // the run itself counts.
        if (run.repetitions == 1 || run.aggregate_name == bestOfRepetitions) {
            // The function name is the part without suffixes such as "/iterations:1" or
            // "/real_time", so it equals what `nameOf` returns.
            runs_.emplace(run.run_name.function_name, run);
            ConsoleReporter::ReportRuns({run});
        }
    }
}

void Report::Finalize() {
    const std::string manyToFew = std::to_string(manyDisks) + " to " + std::to_string(fewDisks) + " disks";
    GetOutputStream() << '\n';
    for (const char* work : {"get", "associator-names"}) {
        printRatio(work + (" of one disk, " + manyToFew), nameOf(work, manyDisks), nameOf(work, fewDisks));
    }
    // The time of the large array is scaled by 64 / 1024 = 0.0625: a load that takes 16 times as
    // long for 16 times the disks shows as 1.00. The cast keeps the division from yielding 0.
    for (const char* work : {"load", "enumerate", "poll-quiet", "poll-one-failed", "poll-quarter-pulled"}) {
        printRatio(work + (" for each disk, " + manyToFew), nameOf(work, manyDisks), nameOf(work, fewDisks),
                   static_cast<double>(fewDisks) / manyDisks);
    }
    printRatio("clean-up with a subscriber to without, " + std::to_string(fewDisks) + " disks",
               nameOf("clean-up-subscribed", fewDisks), nameOf("clean-up", fewDisks), 1, Clock::wall);
    printRatio("enumerate to floor, " + std::to_string(manyDisks) + " disks", nameOf("enumerate", manyDisks),
               nameOf("floor", manyDisks));
    printMemory(fewDisks);
    printMemory(manyDisks);
    printPeak(manyDisks);
}

void Report::printRatio(const std::string& title, const std::string& measured, const std::string& base,
                        double scale, Clock clock) const {
    if (runs_.contains(measured) && runs_.contains(base)) {
        // The adjusted times are for one iteration and in the benchmark's unit. The quotient is
        // meaningful because `add` gives all benchmarks the same unit.
        const auto timeOf = [clock](const Run& run) {
            return clock == Clock::processor ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
        };
        printRow(title, scale * timeOf(runs_.at(measured)) / timeOf(runs_.at(base)), highestRatio);
    }
}

void Report::printMemory(std::size_t diskCount) const {
    if (const auto run = runs_.find(nameOf("memory", diskCount)); run != runs_.end()) {
        // 2097152 bytes held with 64 disks are 2048 KiB, or 32.00 for each disk, which still
        // reaches the target.
        printRow("KiB held for each disk, " + std::to_string(diskCount) + " disks",
                 run->second.counters.at(heldCounter) / 1024 / static_cast<double>(diskCount),
                 mostKibibytesForADisk);
    }
}

void Report::printPeak(std::size_t diskCount) const {
    if (const auto run = runs_.find(nameOf("associators-peak", diskCount)); run != runs_.end()) {
        printRow("MiB at most of associators, " + std::to_string(diskCount) + " disks",
                 run->second.counters.at(peakCounter) / 1024 / 1024);
    }
}

void Report::printRow(const std::string& title, double figure, std::optional<int> target) const {
    std::ostream& out = GetOutputStream();
    out << std::left << std::setw(54) << title << std::right << std::fixed << std::setprecision(2)
        << std::setw(6) << figure;
    // Compares the unrounded figure: 2.004 is shown as 2.00 and yet misses a target of 2.
    if (target) {
        out << "   at most " << std::setw(2) << *target << (figure <= *target ? "   reached" : "   MISSED");
    }
    out << '\n';
}

} // namespace ZOT::Bench
