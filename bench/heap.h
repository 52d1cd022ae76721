// What the program has of the heap through operator new, that of the loaded providers and the host included.
#pragma once

#include <cstddef>

namespace ZOT::Bench::Heap {

/// Whether operator new is counted. The sanitisers bring operator new of their own.
bool isCounted();

/// Starts a new peak from the bytes in use now.
void resetPeak();

/// The most bytes in use at once since the last `resetPeak`.
std::size_t peak();

/// The bytes in use now.
std::size_t inUse();

} // namespace ZOT::Bench::Heap
