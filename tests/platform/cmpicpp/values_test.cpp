/*
 * Exercises object paths, instances, date-times, host names and printable text as plain values; no
 * object manager is started. Paths are built key by key through pathOf, which the tests of
 * equality and of quoting share. The remaining checks compare an input with the exact text or
 * number expected of it, or with a refusal.
 */
#include "cmpicpp/instance.h"
#include "cmpicpp/text.h"

#include <gtest/gtest.h>

#include <map>

namespace CmpiCpp {
namespace {

// Adds the keys in the order given and lets a name come twice. The equality test depends on both,
// which a map would lose.
CmpiObjectPath pathOf(const char* nameSpace, const char* className,
                      const std::vector<std::pair<const char*, const char*>>& keys) {
    CmpiObjectPath path(nameSpace, className);
    for (const auto& [name, text] : keys) {
        path.addKey(name, text);
    }
    return path;
}

TEST(CmpiObjectPath, IsEqualWhateverTheHostTheOrderOfKeysAndTheCaseOfNames) {
    const CmpiObjectPath path = pathOf("root/kvx", "Disk", {{"A", "x"}, {"B", "y"}});
    CmpiObjectPath same = pathOf("ROOT/kvx", "disk", {{"b", "y"}, {"a", "x"}});
    same.setHost("elsewhere");
    EXPECT_TRUE(path == same);
    // Equal paths must hash alike, or an unordered container would look for one in the wrong
    // bucket.
    EXPECT_EQ(path.hash(), same.hash());

    // Each path differs in one respect: namespace, class, case of a value, values swapped, a
    // repeated key, a missing key.
    for (const CmpiObjectPath& other : {
             pathOf("root/cimv2", "Disk", {{"A", "x"}, {"B", "y"}}),
             pathOf("root/kvx", "Volume", {{"A", "x"}, {"B", "y"}}),
             pathOf("root/kvx", "Disk", {{"A", "X"}, {"B", "y"}}),
             pathOf("root/kvx", "Disk", {{"A", "y"}, {"B", "x"}}),
             pathOf("root/kvx", "Disk", {{"A", "x"}, {"A", "x"}}),
             pathOf("root/kvx", "Disk", {{"A", "x"}}),
         }) {
        // Compared both ways round: both keys of {A=x, A=x} are found in the first path, so a
        // search from that side alone would call them equal.
        EXPECT_FALSE(path == other || other == path) << other.str();
    }
}

TEST(CmpiObjectPath, QuotesTextsAndReferences) {
    CmpiObjectPath link("root/kvx", "Link");
    link.setHost("h");
    link.addKey("End", pathOf("root/kvx", "Disk", {{"Id", R"(a"b\)"}}));
    link.addKey("Name", "n");
    EXPECT_EQ(link.str(), R"(//h/root/kvx:Link.End="root/kvx:Disk.Id=\"a\\\"b\\\\\"",Name="n")");
}

TEST(CmpiInstance, ReplacesAPropertyInItsPlace) {
    CmpiInstance instance(CmpiObjectPath("root/kvx", "Disk"));
    instance.addProperty("Status", "OK");
    instance.addProperty("Other", true);
    instance.addProperty("status", "Error");
    // "status" overwrites "Status" although the case differs. Two properties remain, and the new
    // value is at the front, not appended.
    ASSERT_EQ(instance.getProperties().size(), 2U);
    EXPECT_EQ(instance.getProperties().front().data.str(), "Error");
}

TEST(CmpiDateTime, ReadsAndWritesItsText) {
    // The offset is in minutes: 23:59:59 at +060 and 17:59:59 at -300 are both 22:59:59 UTC. The
    // year 2100 exceeds a signed 32-bit count, and the interval is 86400 + 86399 seconds.
    const std::map<std::string, std::int64_t> secondsOf{
        {"19700101000000.000000+000", 0},
        {"20240229235959.000001+060", 1'709'247'599},
        {"20240229175959.000000-300", 1'709'247'599},
        {"21000101000000.000000+000", 4'102'444'800},
        {"00000001235959.000000:000", 172'799},
    };
    for (const auto& [text, seconds] : secondsOf) {
        EXPECT_EQ(makeCmpiDateTime(text).value().getTimeT(), seconds) << text;
        EXPECT_EQ(makeCmpiDateTime(text).value().str(), text);
    }
    // Refused are also a 29 February outside a leap year, asterisks for unknown digits and a sign
    // that is neither plus, minus nor colon.
    for (const char* text : {"", "yesterday", "20230229000000.000000+000", "20240101000000.******+000",
                             "20240101000000.000000x000"}) {
        EXPECT_FALSE(makeCmpiDateTime(text)) << text;
    }
}

TEST(CmpiDateTime, StaysWithinWhatCmpiCanCarry) {
    // Times out of range are clamped to the epoch or to the last second of the year 9999, rather
    // than wrapped.
    EXPECT_EQ(makeCmpiDateTime(INT64_MIN).str(), "19700101000000.000000+000");
    EXPECT_EQ(makeCmpiDateTime(INT64_MAX).str(), "99991231235959.000000+000");
}

TEST(Host, IsValidOnlyAsANameOrAnAddress) {
    for (const char* host : {"h", "Rack_12-7.example.org", "3a9f01", "10.0.0.1"}) {
        EXPECT_TRUE(isValidHost(host)) << host;
    }
    // "4711" and "rack.12" end in a label of digits alone, which passes only as part of a full
    // address such as 10.0.0.1.
    for (const char* host : {"", "(none)", "a b", "h.", ".h", "a..b", "-h", "a.-b", "4711", "rack.12"}) {
        EXPECT_FALSE(isValidHost(host)) << host;
    }
}

TEST(Printable, ReplacesWhatWouldBreakAClient) {
    // Each rejected byte becomes one question mark, so the length in bytes is kept. In the last
    // case the lone lead byte is replaced and the x after it survives.
    const std::map<std::string, std::string> cases{
        {"Größe € \U0001F4BE", "Größe € \U0001F4BE"},
        {"a\nb\x7F", "a?b?"},
        {"\xC2\x85", "??"},           // a control character of two bytes
        {"\xC0\xAF", "??"},           // longer than it need be
        {"\xED\xA0\x80", "???"},      // a surrogate
        {"\xF4\x90\x80\x80", "????"}, // beyond Unicode
        {"\xE2\x82", "??"},           // cut short
        {"\xC3x", "?x"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(printable(text), expected);
    }
}

} // namespace
} // namespace CmpiCpp
