#include "resources.h"

#include "host/object_manager.h"

#include <filesystem>
#include <iterator>

#include <dlfcn.h>
#include <malloc.h>

namespace ZOT::Testing {
namespace {

std::size_t heapInUse() {
    // A sanitiser has a heap of its own, of which the C library knows nothing.
    if (void* sanitisers = ::dlsym(RTLD_DEFAULT, "__sanitizer_get_current_allocated_bytes")) {
        return reinterpret_cast<std::size_t (*)()>(sanitisers)();
    }
    const struct mallinfo2 heap = ::mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

std::size_t countOpenFiles() {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

} // namespace

Resources Resources::now() {
    return {heapInUse(), countOpenFiles(), Host::ObjectManager::liveObjects()};
}

} // namespace ZOT::Testing
