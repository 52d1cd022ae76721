#include "cmpi/cmpi.h"
#include "cmpicpp/broker.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace CmpiCpp {
namespace {

/// sfcb's broker returns from a delivery once every listener has had it; of the others that is not known.
TEST(CmpiMBService, KnowsADeliveryMatchedOnReturnOnlyFromSfcbsBroker) {
    for (const auto& [name, matched] : std::vector<std::pair<const char*, bool>>{
             {"RequestHandler", true},
             {"Pegasus", false},
             {"zot-host", false},
             {"", false},
             {nullptr, false},
         }) {
        CMPIBrokerFT services{};
        services.brokerName = name;
        const CMPIBroker broker{nullptr, &services, nullptr, nullptr, nullptr};
        EXPECT_EQ(CmpiMBService(CmpiBroker{&broker}).deliversBeforeReturning(), matched)
            << (name ? name : "no name");
    }
}

} // namespace
} // namespace CmpiCpp
