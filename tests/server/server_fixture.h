#pragma once

#include "common/zot_util.h"
#include "harness/machine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ZOT::Testing {

/// The example server. Only its own provider's cycle runs, unless a test polls.
class Server : public testing::Test, public Machine {
protected:
    explicit Server(Host::Style style = Host::Style::sfcb) : Machine(exampleInventory(), style) {}

    /// One update cycle of the server provider.
    std::vector<Host::Instance> work() { return ok(performWork).indications; }

    /// The ids of the events, each followed by a blank.
    static std::string eventsOf(const std::vector<Host::Instance>& indications) {
        std::string ids;
        for (const Host::Instance& indication : indications) {
            ids += indication.at("EventID").string() + ' ';
        }
        return ids;
    }

    /// Has the next request start a new provider, with this merged into the inventory. Null takes a key out.
    void restartWith(const nlohmann::json& patch) {
        stop();
        inventory.merge_patch(patch);
    }

    void post(const std::string& className, int status) {
        EXPECT_EQ(call(system, "PostStatus ClassName=string:" + className +
                                   " Status=uint16:" + std::to_string(status)),
                  0);
    }

    nlohmann::json& server() { return inventory["server"]; }

    const std::string hostName = ZOTUtil::getHostName();
    const std::string system =
        R"(root/kvx:ZOT_ComputerSystem.CreationClassName="ZOT_ComputerSystem",Name=")" + hostName + '"';
    const std::string performWork =
        R"(call ZOT_AutoStartBaseServer.ProviderName="ZOTBaseServer" PerformWork)";
};

} // namespace ZOT::Testing
