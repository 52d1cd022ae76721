// What is measured. Each work throws a std::runtime_error if the provider did not do what was asked.
#pragma once

#include "large_array.h"

#include <benchmark/benchmark.h>

namespace ZOT::Bench {

using Work = void (*)(benchmark::State& state, const LargeArray& array);

// These two take the disks in turn, so that the processor's caches do not hide the array's size.
void getOneDisk(benchmark::State& state, const LargeArray& array);
void associatorNamesOfOneDisk(benchmark::State& state, const LargeArray& array);

/// From opening the storage library to its first answer.
void load(benchmark::State& state, const LargeArray& array);

void enumerateDisks(benchmark::State& state, const LargeArray& array);
void enumerateFloor(benchmark::State& state, const LargeArray& array);

// A poll is the cycles of both providers, with a subscriber. Reading the file is part of it, writing is not.
void quietPoll(benchmark::State& state, const LargeArray& array);
void pollAfterOneFailed(benchmark::State& state, const LargeArray& array);
void pollAfterAQuarterPulled(benchmark::State& state, const LargeArray& array);

// A terminating clean-up of both providers after a poll, with the subscription kept, so that the server
// provider says farewell, or removed before it. Timed by the clock on the wall: a wait shows there.
void cleanUpWithASubscriber(benchmark::State& state, const LargeArray& array);
void cleanUpWithoutASubscriber(benchmark::State& state, const LargeArray& array);

/// Sets `heldCounter` to the bytes of heap that stay in use after the storage provider has been loaded, has
/// seen a change, and has answered every kind of request for every class.
void memory(benchmark::State& state, const LargeArray& array);

/// Sets `peakCounter` to the most bytes of heap in use at once during an `associators` of the array system
/// with no filter, the largest answer there is, above what was in use before it. The host's reply is part of
/// it.
void associatorsOfTheArraySystem(benchmark::State& state, const LargeArray& array);

inline constexpr const char* heldCounter = "held";
inline constexpr const char* peakCounter = "peak";

} // namespace ZOT::Bench
