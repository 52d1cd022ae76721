#include "fuzz/targets.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ZOT::Testing {
namespace {

/// A seed that is refused leads the fuzzer nowhere, so only those named "bad-..." may be.
template <class Target>
void replay(const char* folder) {
    Target target;
    for (const auto& seed :
         std::filesystem::directory_iterator(std::filesystem::path(ZOT_SEEDS_DIR) / folder)) {
        SCOPED_TRACE(seed.path());
        EXPECT_EQ(target.run(readFile(seed)), !seed.path().filename().string().starts_with("bad-"));
    }
}

TEST(FuzzSeeds, InventoriesGiveNoFinding) {
    replay<InventoryTarget>("inventory");
}

TEST(FuzzSeeds, RequestsGiveNoFinding) {
    replay<RequestTarget>("request");
}

} // namespace
} // namespace ZOT::Testing
