/*
 * Checks how a trap variable fits text into a field of 48 bytes, and that a sender begins no alert
 * for an event without a record.
 */
#include "alerts/sender.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>

#include <string>

namespace ZOT::Testing {
namespace {

using ::testing::ElementsAre;

// At most 47 bytes are kept, and a character stays whole or goes. After 45 letters the two bytes
// of é end at 47 and stay; after 46 they would end at 48, so 46 bytes remain.
TEST(TrapVariable, CutsALongTextAtACharacterBoundary) {
    const auto letters = [](std::size_t count) { return std::string(count, 'a'); };
    const struct {
        std::string text;
        std::string kept;
    } cases[] = {
        {"", ""},
        {letters(47), letters(47)},
        {letters(48), letters(47)},
        {letters(45) + "é" + "b", letters(45) + "é"},
        {letters(46) + "é", letters(46)},
        {letters(44) + "\U0001F4BE", letters(44)},
    };
    for (const auto& [text, kept] : cases) {
        const TrapVariable variable{"name", {1, 3}, text};
        const varbind record = variable.toVarbind();
        EXPECT_EQ(record.valueLength, kept.size()) << text;
        EXPECT_EQ(std::string(record.value.begin(), record.value.end()),
                  kept + std::string(48 - kept.size(), '\0'));
        // The property carries the whole text, even where the trap record cuts it.
        EXPECT_EQ(variable.toProperty().str(), text);
    }
}

class SenderWithoutEvents : public AlertSender {
public:
    // The profile can go to the base constructor because it is static; an ordinary member would
    // not exist yet.
    explicit SenderWithoutEvents(const Logger& logger) : AlertSender(logger, "root/kvx", profile) {}
    using AlertSender::beginAlert;

private:
    static constexpr SenderProfile profile{"T_Alert", "T", IndicationDB({}), "Creating DB", "Send %d", 4};
};

TEST(AlertSender, BeginsNoAlertForAnEventWithoutARecord) {
    Sandbox sandbox;
    sandbox.set("ZOT_LOG", "info");
    LogCapture log;

    // The temporary sender is destroyed at the end of this statement, so its dxtor line is already
    // in the log below.
    const bool begun = SenderWithoutEvents(Logger("T")).beginAlert(7).has_value();

    EXPECT_FALSE(begun);
    EXPECT_THAT(log.takeLines(),
                ElementsAre("info T:T_Alert: cxtor", "info T:T_Alert: Creating DB",
                            "info T:T_Alert: No DB record for EventID: 7", "info T:T_Alert: dxtor"));
}

} // namespace
} // namespace ZOT::Testing
