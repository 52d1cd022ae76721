/*
 * Replaces the global operator new and delete by ones over malloc and free that keep the bytes in
 * use and their peak in two atomics. Both sides ask the allocator for a block's size, so blocks
 * need no header and a freed block takes off just what it had added. Under the sanitisers the
 * replacements are left out and the counters stay at zero.
 */
#include "heap.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include <malloc.h>

namespace ZOT::Bench::Heap {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool counted = false;
#else
constexpr bool counted = true;
#endif

// Initialised at compile time, so the counts are ready for allocations that constructors of
// globals make before `main`.
std::atomic<std::size_t> bytesInUse;
std::atomic<std::size_t> mostBytesInUse;

[[maybe_unused]] void* allocate(std::size_t size) noexcept {
    // NOLINTNEXTLINE(cppcoreguidelines-no-malloc): this is what operator new is made of.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block != nullptr) {
        // Counts what the allocator gave, which can be more than was asked for.
        const std::size_t now = bytesInUse += ::malloc_usable_size(block);
        // A failed exchange loads the current peak into `most`, so the loop ends once this thread
        // has stored `now` or another has stored at least as much.
        for (std::size_t most = mostBytesInUse;
             now > most && !mostBytesInUse.compare_exchange_weak(most, now);) {
        }
    }
    return block;
}

[[maybe_unused]] void release(void* block) noexcept {
    if (block != nullptr) {
        // The size has to be read before the block is freed.
        bytesInUse -= ::malloc_usable_size(block);
        std::free(block); // NOLINT(cppcoreguidelines-no-malloc)
    }
}

} // namespace

bool isCounted() {
    return counted;
}

void resetPeak() {
    mostBytesInUse = bytesInUse.load();
}

std::size_t peak() {
    return mostBytesInUse;
}

std::size_t inUse() {
    return bytesInUse;
}

} // namespace ZOT::Bench::Heap

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

// Every form that allocates or frees without an alignment of its own, so that none of them pairs with the
// library's own.

void* operator new(std::size_t size) {
    if (void* block = ZOT::Bench::Heap::allocate(size)) {
        return block;
    }
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return ZOT::Bench::Heap::allocate(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return ZOT::Bench::Heap::allocate(size);
}

void operator delete(void* block) noexcept {
    ZOT::Bench::Heap::release(block);
}

void operator delete[](void* block) noexcept {
    ZOT::Bench::Heap::release(block);
}

// The size passed in is not needed, as `release` asks the allocator.
void operator delete(void* block, std::size_t) noexcept {
    ZOT::Bench::Heap::release(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    ZOT::Bench::Heap::release(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept {
    ZOT::Bench::Heap::release(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept {
    ZOT::Bench::Heap::release(block);
}

#endif
