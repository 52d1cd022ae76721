// The parts that depend on the time, with the clock in the test's hand.
#include "server/group_status.h"
#include "server/time_interval.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace ZOT::Testing {
namespace {

using testing::ElementsAre;

constexpr std::int64_t start = 4'000'000'000; // Beyond a 32-bit time_t.
constexpr std::int64_t day = 86400;

class ServerTimeInterval : public testing::Test {
protected:
    ServerTimeInterval() { sandbox.set("ZOT_LOG", "info"); }

    void configure(std::string_view text) const { writeFile(file, text); }

    static bool sendsAt(TimeInterval& interval, std::int64_t now) {
        bool sent = false;
        interval.sendIfDue(now, [&] { sent = true; });
        return sent;
    }

    Sandbox sandbox;
    const std::filesystem::path file = sandbox.stateDirectory() / "time-interval";
    LogCapture log;
};

TEST_F(ServerTimeInterval, SendsAtOnceAndThenEachTimeTheDaysHavePassed) {
    configure("2\n");
    const Logger logger("test");
    TimeInterval interval(logger);
    interval.init();
    log.takeLines();

    EXPECT_TRUE(sendsAt(interval, start));
    EXPECT_FALSE(sendsAt(interval, start + 2 * day - 1));
    EXPECT_TRUE(sendsAt(interval, start + 2 * day));
    EXPECT_THAT(log.takeMessages(),
                ElementsAre(" _EVval in day is 2", " EVvalInSec is 172800",
                            "Indication is sent for the first time", " _EVval in day is 2",
                            " EVvalInSec is 172800", "Diff time is 172799", " _EVval in day is 2",
                            " EVvalInSec is 172800", "Diff time is 172800",
                            " (diff_t >= EVvalInSec) is TRUE, indication is sent"));
    EXPECT_FALSE(sendsAt(interval, start + 3 * day));
    EXPECT_TRUE(sendsAt(interval, start)) << "the clock was set back";
    EXPECT_FALSE(sendsAt(interval, start + day));
}

TEST_F(ServerTimeInterval, FollowsTheOperatorsFile) {
    const Logger logger("test");
    TimeInterval interval(logger);
    interval.init();
    EXPECT_FALSE(sendsAt(interval, start));

    configure("1");
    EXPECT_TRUE(sendsAt(interval, start));
    EXPECT_FALSE(sendsAt(interval, start));

    const auto written = std::filesystem::last_write_time(file);
    configure("3");
    std::filesystem::last_write_time(file, written);
    EXPECT_TRUE(sendsAt(interval, start)) << "another text within the same tick";
    EXPECT_FALSE(sendsAt(interval, start + day));

    std::filesystem::last_write_time(file, written + std::chrono::seconds(2));
    EXPECT_TRUE(sendsAt(interval, start + day)) << "the same text, written again";

    std::filesystem::remove(file);
    EXPECT_FALSE(sendsAt(interval, start + 10 * day));

    configure("1");
    EXPECT_TRUE(sendsAt(interval, start + 10 * day));
    configure("daily");
    EXPECT_FALSE(sendsAt(interval, start + 20 * day));
    EXPECT_THAT(log.takeMessages(), testing::Contains("getTimeIntervalEV() failed, rtn is 22"));
}

TEST(ServerGroupStatus, TheTimeMovesOnlyWithTheOverallStatus) {
    const Sandbox sandbox;
    const Logger logger("test");
    GroupStatus group(logger, 100);
    const auto timeAfter = [&](const char* className, std::uint16_t status, std::int64_t now) {
        group.post(className, status, now);
        return group.snapshot().lastStateChangeTime;
    };
    EXPECT_EQ(timeAfter("A", 2, 101), 100);
    EXPECT_EQ(timeAfter("A", 6, 102), 102);
    EXPECT_EQ(timeAfter("B", 3, 103), 102);
    EXPECT_EQ(timeAfter("A", 7, 104), 102) << "7 counts as 6";
    EXPECT_EQ(timeAfter("A", 2, 105), 105);
}

} // namespace
} // namespace ZOT::Testing
