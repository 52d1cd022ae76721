/*
 * Checks which levels the logger writes, how it treats an unknown level, and how it formats a
 * message. The level comes from ZOT_LOG, set in a sandbox before the logger is made, and
 * LogCapture collects the lines.
 */
#include "common/logger.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>

namespace ZOT::Testing {
namespace {

using testing::ElementsAre;

TEST(Logger, WritesTheLevelsThatAreAskedFor) {
    // An empty value acts as warn. Each level includes the more severe ones.
    const std::map<std::string, std::vector<std::string>> cases{
        {"error", {"error P:C: e"}},
        {"", {"warn P:C: w", "error P:C: e"}},
        {"info", {"info P:C: i", "warn P:C: w", "error P:C: e"}},
    };
    for (const auto& [level, lines] : cases) {
        Sandbox sandbox;
        sandbox.set("ZOT_LOG", level);
        LogCapture log;
        const Logger logger = Logger("P").forClass("C");
        logger.info("i");
        logger.warn("w");
        logger.error("e");
        EXPECT_EQ(log.takeLines(), lines) << level;
    }
}

TEST(LoggerDeathTest, WarnsOnceOfAValueThatNamesNoLevelAndLogsAtWarn) {
    const auto logWithTwoLoggers = [] {
        for (const char* source : {"P", "Q"}) {
            const Logger logger(source);
            logger.info("i");
            logger.warn("w");
            logger.error("e");
        }
        // The exit code and the error output of the child process are what EXPECT_EXIT checks.
        std::exit(0);
    };
    // The value must match exactly: neither capitals nor a leading space are forgiven. The warning
    // comes once, from the first logger, though both fall back to warn.
    for (const std::string value : {"debug", "WARN", " info"}) {
        Sandbox sandbox;
        sandbox.set("ZOT_LOG", value);
        // Each in a process of its own, which has not warned yet.
        EXPECT_EXIT(logWithTwoLoggers(), testing::ExitedWithCode(0),
                    "^warn P: ZOT_LOG is \"" + value +
                        "\", which is none of error, warn and info; logging at warn\n"
                        "warn P: w\nerror P: e\nwarn Q: w\nerror Q: e\n$")
            << value;
    }
}

TEST(Logger, FormatsByTheArgumentsTypesAndKeepsALineOnOneLine) {
    LogCapture log;
    const Logger logger("P");
    // 1 << 40 needs more than 32 bits and must not be cut short; true prints as 1.
    logger.error("%d %ld %d 0x%x %08x", -1, std::uint64_t{1} << 40U, true, 255U, 0xA000000U);
    // The "%d" inside an argument is not read as a format. The line break and the escape character
    // are written out, so a value cannot start a log line of its own.
    logger.error("%s, %s!\n", std::string("100%d"), "a\nerror forged\x1b");
    EXPECT_THAT(log.takeMessages(),
                ElementsAre("-1 1099511627776 1 0xff 0a000000", "100%d, a\\nerror forged\\x1b!\\n"));
}

} // namespace
} // namespace ZOT::Testing
