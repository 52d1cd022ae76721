// The text forms: paths, words, date-times, class declarations and replies.
#include "host/commands.h"
#include "host/date_time.h"
#include "host/output.h"
#include "host/schema.h"
#include "host/text.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>

namespace ZOT::Testing {
namespace {

using namespace Host;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Property;
using testing::Throws;
using testing::ThrowsMessage;

const auto malformed = Throws<Failure>(Property(&Failure::status, CMPI_RC_ERR_INVALID_PARAMETER));

TEST(PathText, IsReadWithOrWithoutHostAndNameSpace) {
    // A missing namespace becomes root/kvx, with or without a host, a leading slash is dropped and
    // booleans are printed in lower case. Integers may be negative or reach up to 2^64 - 1.
    const std::pair<std::string, std::string> cases[] = {
        {"A", "root/kvx:A"},
        {"root/cimv2:A", "root/cimv2:A"},
        {"/root/cimv2:A", "root/cimv2:A"},
        {R"(A.K="x:y/z")", R"(root/kvx:A.K="x:y/z")"},
        {R"(//h.example:5989/a/b:A.K="q\"\\, é",E="")", R"(//h.example:5989/a/b:A.K="q\"\\, é",E="")"},
        {"//h/A.U=18446744073709551615,S=-5,B=TRUE", "//h/root/kvx:A.U=18446744073709551615,S=-5,B=true"},
    };
    for (const auto& [written, printed] : cases) {
        EXPECT_EQ(Path::parse(written).text(), printed);
    }
    EXPECT_EQ(Path::parse(R"(A.K="q\"\\")").keys.at(0).value.string(), R"(q"\)");
}

TEST(PathText, IsRefusedWhenMalformed) {
    // Key names match without regard to case, so A.K=1,k=2 repeats a key, and 18446744073709551616
    // is one above the 64-bit range. The "\n" in the raw string is an unknown escape, while the
    // last text has a real tab.
    for (const char* text :
         {"", "A.", "A.K", "A.K=", "A.K=x", R"(A.K="x)", R"(A.K="x\)", R"(A.K="\n")", "A.K=1,", R"(A.K="x"y)",
          "A.K=1,k=2", "A.K=18446744073709551616", "///a:A", "a/:A", ":A", "a:", "A B", "1A", "A.K=\"\t\""}) {
        EXPECT_THAT([&] { Path::parse(text); }, malformed) << text;
    }
}

TEST(PathText, ReferencesAreFoundByTheSchemaToALimitedDepth) {
    const Schema schema(ZOT_STAGE_SCHEMA_DIR);
    std::string text = R"(T_Fan.Name="T_Fan")";
    const auto nest = [&] { text = "T_Cools.Left=" + quote(text); };
    nest();
    // parse() alone leaves Left a string. The schema knows it as a reference, so withReferences()
    // turns the string into a path, which then gets the default namespace too.
    const Path link = schema.withReferences(Path::parse(text));
    EXPECT_EQ(link.keys.at(0).value.path().keys.at(0).value.string(), "T_Fan");
    EXPECT_EQ(link.text(), R"(root/kvx:T_Cools.Left="root/kvx:T_Fan.Name=\"T_Fan\"")");

    // With the first nest() this makes nine links. One must pass and nine must not; the exact
    // limit is left open.
    for (int depth = 0; depth < 8; ++depth) {
        nest();
    }
    EXPECT_THAT([&] { schema.withReferences(Path::parse(text)); }, malformed);
}

TEST(Words, AreSplitAtBlanksOutsideQuotes) {
    // An escaped quote does not end the quoting, and an escaped backslash does not escape the
    // quote after it. Words keep their escapes, and the carriage return counts as a blank.
    EXPECT_THAT(splitWords(" get\tA.K=\"a \\\" b\\\\\"  x\r"), ElementsAre("get", R"(A.K="a \" b\\")", "x"));
    // The escaped quote leaves the quoting open here, and the next text ends in the middle of an
    // escape.
    EXPECT_THAT([] { splitWords(R"(get "a\")"); }, malformed);
    EXPECT_THAT([] { splitWords(R"(get "a\)"); }, malformed);
}

TEST(CleanText, IsValidUtf8WithoutControlCharacters) {
    EXPECT_TRUE(isCleanText("a é € \xF0\x9F\x92\xBE"));
    // In order: two control characters, a continuation byte on its own, a lead byte with nothing
    // and one with the wrong byte after it, an overlong form, a surrogate and a code point above
    // U+10FFFF.
    for (const char* text :
         {"\n", "\x7F", "\x80", "\xC3", "\xC3(", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_FALSE(isCleanText(text)) << testing::PrintToString(text);
    }
}

TEST(DateTime, ConvertsBetweenTextAndMicroseconds) {
    EXPECT_EQ(formatDateTime(0, false), "19700101000000.000000+000");
    // 2100 is no leap year, so the second after this one is in March; the final 7 is microseconds.
    EXPECT_EQ(formatDateTime(4'107'542'399'000'007, false), "21000228235959.000007+000");
    EXPECT_EQ(formatDateTime(172'799'000'000, true), "00000001235959.000000:000");
    // This is the first second of the year 10000, which four digits cannot hold.
    EXPECT_EQ(formatDateTime(253'402'300'800'000'000, false), std::nullopt);

    // The offset is in minutes and is subtracted: 02:00 at +060 is 01:00 UTC, or 3,600 seconds,
    // and at -060 it is 03:00, or 10,800 seconds.
    EXPECT_EQ(parseDateTime("19700101020000.000001+060").value().microseconds, 3'600'000'001);
    EXPECT_EQ(parseDateTime("19700101020000.000000-060").value().microseconds, 10'800'000'000);
    EXPECT_EQ(parseDateTime("00000001235959.000000:000").value().microseconds, 172'799'000'000);
    // Refused are a 29th of February in a common year, hour 24, an offset of two digits and an
    // interval that does not end in 000.
    for (const char* text : {"", "20230229000000.000000+000", "20240131240000.000000+000",
                             "20240131235959.000000+00", "00000001235959.000000:001"}) {
        EXPECT_FALSE(parseDateTime(text)) << text;
    }
}

TEST(Schema, JoinsTheMofWithWhatItsClassesInherit) {
    const Schema schema(ZOT_STAGE_SCHEMA_DIR);
    const Class& disk = schema.classOf(Path::parse("ROOT/KVX:t_disk"));
    EXPECT_EQ(disk.provider, "Base");
    EXPECT_THAT(disk.keys, ElementsAre("Name", "Bay"));
    std::vector<std::string> properties;
    for (const auto& [name, type] : disk.properties) {
        properties.push_back(typeName(type) + ' ' + name);
    }
    EXPECT_THAT(properties,
                testing::UnorderedElementsAre("string Name", "string Caption", "uint8 Bay", "uint16[] States",
                                              "string[] Notes", "datetime Seen", "real32 Load",
                                              "sint32 Offset", "boolean Spare"));
    EXPECT_THAT(schema.classOf(Path::parse("T_Cools")).keys, ElementsAre("Left", "Right"));

    std::vector<std::string> defaults;
    for (const auto& [name, value] : disk.defaults) {
        defaults.push_back(name + " = " + value.text());
    }
    EXPECT_THAT(defaults, ElementsAre("States = {2, 6}", "Load = 0.5"));
}

TEST(Schema, SaysWhereItIsBroken) {
    const Sandbox sandbox;
    // With no standard classes, a.mof is the sole source of classes, and the loop below rewrites
    // it for a fresh Schema per case.
    writeFile(sandbox.directory() / "standard-classes.txt", "");
    writeFile(sandbox.directory() / "providers.txt", "a.mof root/kvx A a");
    const std::pair<const char*, const char*> cases[] = {
        {"class A {\n uint16 B\n};", "a.mof:3: expected \";\""},
        {"class A { uint17 B; };", "a.mof:1: expected a type, not uint17"},
        {"[Description(\"open", "a.mof:1: expected more text"},
        {"class A : B {};", "A derives from the unknown class B"},
        {"class A {}; class a {};", "a is declared twice"},
        {"class A { uint16 B = x; };", "a.mof:1: expected a default of type uint16, not x"},
        {"class A { uint8 B[] = {1, 256}; };", "a.mof:1: expected a default of type uint8, not 256"},
        {R"(class A { string B = "a\"b"; };)", "expected a default of type string"},
        {R"(class A { datetime B = "20240230000000.000000+000"; };)", "expected a default of type datetime"},
    };
    for (const auto& [mof, message] : cases) {
        writeFile(sandbox.directory() / "a.mof", mof);
        EXPECT_THAT([&] { Schema(sandbox.directory()); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST(Output, WritesEveryKindOfValue) {
    const Path path = Path::parse("//h/A.K=1");
    Reply reply;
    // 0.1F widened to double is about 0.100000001, yet both forms must print 0.1 for a real32. The
    // second list element has a type but no value, which makes it null.
    reply.instances = {
        {path,
         {{"Text", {CMPI_string, "a\"b"}},
          {"On", {CMPI_boolean, true}},
          {"Low", {CMPI_sint32, std::int64_t{-1}}},
          {"Real", {CMPI_real32, double{0.1F}}},
          {"When", {CMPI_dateTime, "00000001235959.000000:000"}},
          {"To", Value::referenceTo(path)},
          {"List", {CMPI_uint16A, Value::Elements{{CMPI_uint16, std::uint64_t{6}}, {CMPI_uint16}}}}}}};
    reply.indications = {{Path::parse("B")}};

    EXPECT_EQ(
        jsonText(reply),
        R"({"status":0,"message":"","results":[{"path":"//h/root/kvx:A.K=1","properties":{)"
        R"("Text":{"type":"string","value":"a\"b"},"On":{"type":"boolean","value":true},)"
        R"("Low":{"type":"sint32","value":-1},"Real":{"type":"real32","value":0.1},)"
        R"("When":{"type":"datetime","value":"00000001235959.000000:000"},)"
        R"("To":{"type":"ref","value":"//h/root/kvx:A.K=1"},"List":{"type":"uint16[]","value":[6,null]}}}],)"
        R"("indications":[{"path":"root/kvx:B","properties":{}}]})");
    // Names are padded to the longest one of the instance, four characters here, and just the
    // string is quoted.
    EXPECT_EQ(plainText(reply), R"(//h/root/kvx:A.K=1
    Text = "a\"b"
    On   = true
    Low  = -1
    Real = 0.1
    When = 00000001235959.000000:000
    To   = //h/root/kvx:A.K=1
    List = {6, null}

indication root/kvx:B

)");
}

TEST(Output, KeepsAnyMessageOnOneLine) {
    // JSON has to be valid UTF-8, so the bad byte becomes U+FFFD there and the newline an escape.
    // The plain form turns the newline into a blank and passes the byte on.
    const Reply reply = Failure(CMPI_RC_ERROR_SYSTEM, "a\nb\xFF").reply();
    EXPECT_EQ(jsonText(reply), R"({"status":100,"message":"a\nb�","results":[],"indications":[]})");
    EXPECT_EQ(failureText(reply), "a b\xFF (status 100)");
}

} // namespace
} // namespace ZOT::Testing
