// What the server's data sources do beyond handing on the inventory's values.
#include "mra/computer_system.h"
#include "mra/event_filters.h"
#include "mra/led.h"
#include "mra/physloc.h"
#include "mra/system_firmware.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <utility>

#include <sys/stat.h>

namespace ZOT::Testing {
namespace {

TEST(ServerSources, ShareTheLastGoodInventoryOnlyWhileTheComputerSystemSourceLives) {
    const Sandbox sandbox;
    const Logger logger("test");
    sandbox.writeInventory(R"({"server": {"is_stormkite": true}})");
    auto source = computerSystemMRAFactory(logger);

    sandbox.writeInventory("{");
    EXPECT_TRUE(ZOTPhysloc::isStormkite());
    EXPECT_NE(computerSystemLedMRAFactory(logger), nullptr);
    EXPECT_THROW(sfwMRAFactory(logger), std::runtime_error);
    EXPECT_THROW(computerSystemMRAFactory(logger), std::runtime_error);

    source.reset();
    EXPECT_FALSE(ZOTPhysloc::isStormkite());
    EXPECT_EQ(computerSystemLedMRAFactory(logger), nullptr);
}

TEST(EventFilters, TheTimeIntervalIsOneNumberOfDaysThatFitsAByte) {
    const Sandbox sandbox;
    const auto file = sandbox.stateDirectory() / "time-interval";
    const auto days = [] {
        const auto interval = ZOTEVFilters::getTimeIntervalEV();
        return interval.result == 0 ? interval.days : -1 - interval.days;
    };
    EXPECT_EQ(days(), 0);
    for (const auto& [text, expected] : {std::pair("0", 0),
                                         {" 255\r\n", 255},
                                         {"256", -1},
                                         {"-1", -1},
                                         {"1.5", -1},
                                         {"1 2", -1},
                                         {"\n", -1}}) {
        writeFile(file, text);
        EXPECT_EQ(days(), expected) << text;
    }

    std::filesystem::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_EQ(days(), -1) << "and without waiting for a writer";
}

} // namespace
} // namespace ZOT::Testing
