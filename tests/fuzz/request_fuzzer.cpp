/*
 * Passes each libFuzzer input to one static target, built at the first.
 */
#include "fuzz/targets.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ZOT::Testing::RequestTarget target;
    target.run({reinterpret_cast<const char*>(data), size});
    return 0;
}
