// The zot-host program: its command line, its line protocol and its exit statuses.
#include "harness/host_process.h"
#include "harness/machine.h"

#include <gmock/gmock.h>

#include <csignal>

namespace ZOT::Testing {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class Console : public testing::Test, public Machine {
protected:
    Console() { save(); }
};

TEST_F(Console, PrintsAnInstanceForPeople) {
    const auto [status, output, errors] =
        runHost({"instances", "ZOT_AutoStartTroveArray", "WorkerPollInterval"});
    EXPECT_EQ(status, 0);
    EXPECT_THAT(output,
                ElementsAre(EndsWith(R"(/root/kvx:ZOT_AutoStartTroveArray.ProviderName="ZOTTroveArray")"),
                            R"(    ProviderName       = "ZOTTroveArray")", "    WorkerPollInterval = 30",
                            ""));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Console, TellsAFailedCommandFromAUsageErrorInOneLine) {
    const std::tuple<Lines, int, const char*> cases[] = {
        {{"names", "ZOT_None"}, 1, "zot-host: unknown class root/kvx:ZOT_None (status 5)"},
        {{"get", "A.K="}, 1, "malformed path"},
        {{"get", R"(ZOT_AutoStartBaseServer.ProviderName="a b")"}, 1, "(status 6)"},
        {{"fetch"}, 2, "unknown command fetch"},
        {{"watch", "closely"}, 2, "usage: watch"},
        {{"--yaml", "classes"}, 2, "--yaml"},
    };
    for (const auto& [arguments, status, message] : cases) {
        const HostProcess::Ending ending = runHost(arguments);
        EXPECT_EQ(ending.exitStatus, status) << message;
        EXPECT_THAT(ending.output, IsEmpty());
        EXPECT_THAT(ending.errors, ElementsAre(HasSubstr(message)));
    }
}

TEST_F(Console, AnswersEachLineAtOnceAndGoesOnAfterAFailure) {
    HostProcess process({"--json"});
    process.write("\n  \nget \"open\n");
    EXPECT_EQ(json::parse(process.readLine()),
              R"({"status": 4, "message": "a quote is not closed", "results": [], "indications": []})"_json);
    process.write("classes\n");
    EXPECT_THAT(json::parse(process.readLine())["results"].get<Lines>(),
                Contains("root/kvx:ZOT_TADiskDrive"));

    process.write("subscribe");
    const auto [status, output, errors] = process.finish();
    EXPECT_EQ(status, 1);
    ASSERT_EQ(output.size(), 1) << "the last line needs no end, and the clean-up adds no line";
    EXPECT_THAT(json::parse(output[0])["results"], IsEmpty());
}

TEST_F(Console, CleansUpAfterAnInterrupt) {
    set("ZOT_LOG", "info");
    for (const auto& [arguments, signal] :
         {std::pair(Lines{"--json"}, SIGINT), std::pair(Lines{"--json", "watch"}, SIGTERM)}) {
        HostProcess process(arguments);
        process.write("names ZOT_AutoStartBaseServer\n");
        const bool succeeded = json::parse(process.readLine())["status"] == 0;
        const auto [status, output, errors] = process.interrupt(signal);
        EXPECT_EQ(status, succeeded ? 0 : 1);
        EXPECT_THAT(errors, Contains(EndsWith("ZOT_AutoStartBaseServer: dxtor()")));
    }
}

TEST(BuiltLibraries, TakeTheRequestsThatHaveNoCommandAlsoAfterARestart) {
    Machine machine;
    const Host::Instance start = machine.only("ZOT_AutoStartBaseServer");
    machine.stop();
    Host::ObjectManager& host = machine.host();
    for (const Host::Reply& reply :
         {host.create(start), host.modify(start), host.remove(start.path),
          host.query(start.path, "SELECT * FROM ZOT_AutoStartBaseServer", "WQL")}) {
        EXPECT_EQ(reply.status, CMPI_RC_ERR_NOT_SUPPORTED) << reply.message;
    }
}

} // namespace
} // namespace ZOT::Testing
