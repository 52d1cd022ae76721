#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ZOT::Bench {

inline constexpr std::size_t fewDisks = 64;
inline constexpr std::size_t manyDisks = 1024;

/// The statistic that the ratios are made of. Other work on the machine only ever adds to a time.
inline constexpr const char* bestOfRepetitions = "best";

/// The name of a benchmark: "load/64".
std::string nameOf(const std::string& work, std::size_t diskCount);

/// Shows each benchmark's best time, and in the end each ratio of times beside its target.
class Report : public benchmark::ConsoleReporter {
public:
    Report() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    /// A ratio of the processor's times, or of times on the wall, which count what is spent waiting.
    enum class Clock { processor, wall };

    /// These print nothing when a filter has left out what they need.
    void printRatio(const std::string& title, const std::string& measured, const std::string& base,
                    double scale = 1, Clock clock = Clock::processor) const;
    void printMemory(std::size_t diskCount) const;
    /// Has no target: it shows what holding an answer would cost.
    void printPeak(std::size_t diskCount) const;

    /// Without a target, the figure alone.
    void printRow(const std::string& title, double figure, std::optional<int> target = std::nullopt) const;

    std::map<std::string, Run> runs_;
};

} // namespace ZOT::Bench
