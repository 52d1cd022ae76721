#include "mra/controller_enumerator.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ZOT::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class Controllers : public testing::Test {
protected:
    /// Two controllers, given by their members.
    void write(const std::string& one, const std::string& other) {
        sandbox.writeInventory(R"({"controllers": [{)" + one + "}, {" + other + "}]}");
    }

    void load(const std::string& one, const std::string& other) {
        write(one, other);
        enumerator = internalTroveArrayControllerMRAFactory(Logger("Test"));
        first = enumerator->getFirstData();
        second = enumerator->getNextData(first);
    }

    void change(const std::string& one, const std::string& other) {
        write(one, other);
        enumerator->expire();
    }

    Sandbox sandbox;
    std::unique_ptr<InternalTroveArrayControllerMRA> enumerator;
    TroveArrayController* first = nullptr;
    TroveArrayController* second = nullptr;
};

TEST_F(Controllers, AreListedInTheOrderOfTheFile) {
    load(R"("model": "A")", R"("model": "B", "licenses": [{"name": "L", "version": 3, "supported": true}])");
    EXPECT_EQ(first->getTAData().getModel(), "A");
    EXPECT_EQ(second->getTAData().getModel(), "B");
    EXPECT_EQ(enumerator->getNextData(second), nullptr);

    const TroveArrayLicense license = second->getAllLicenseKey().at(0);
    EXPECT_EQ(license.getVersionString(), 3);
    EXPECT_TRUE(license.IsLicenseSupport());
}

TEST_F(Controllers, AMissingFileIsNotAMachineWithoutControllers) {
    EXPECT_THAT([] { internalTroveArrayControllerMRAFactory(Logger("Test")); },
                ThrowsMessage<std::runtime_error>(HasSubstr(sandbox.inventoryFile())));

    sandbox.writeInventory("{}");
    EXPECT_EQ(internalTroveArrayControllerMRAFactory(Logger("Test"))->getFirstData(), nullptr);
}

TEST_F(Controllers, ShowOneStateOfTheMachineFromTheFirstFreshReadUntilItExpires) {
    load(R"("model": "A1")", R"("model": "B1", "supports_trove_carrier_authentication": true)");
    second->setLastTAData(second->getTAData());

    change(R"("model": "A2")", R"("model": "B2")");
    EXPECT_EQ(second->getLastTAData().getModel(), "B1");
    EXPECT_TRUE(second->getSupportsTroveCarrierAuthentication());

    write(R"("model": "A3")", R"("model": "B3")");
    EXPECT_EQ(first->getTAData().getModel(), "A3");
    write(R"("model": "A4")", R"("model": "B4")");
    EXPECT_EQ(second->getTAData().getModel(), "B3");

    enumerator->expire();
    EXPECT_EQ(second->getTAData().getModel(), "B4");
    EXPECT_EQ(second->getLastTAData().getModel(), "B1");
}

TEST_F(Controllers, MoveATicketOnlyForTheirOwnChanges) {
    const auto ticketsOf = [](const TroveArrayController& controller) {
        return std::array{controller.getControllerDataCount(), controller.getDiskVectorCount(),
                          controller.getPossibleSignificantDiskVectorChangeCount()};
    };
    struct Case {
        std::string members;
        bool dataMoves;
        bool listsMove;
    };
    for (const Case& test : std::vector<Case>{{R"("controller_temperature": 60)", true, false},
                                              {R"("enclosures": [{}])", false, true},
                                              {R"("physical_disks": [{}])", false, true},
                                              {R"("logical_disks": [{}])", false, true},
                                              {R"(  "physical_disks": []  )", false, false}}) {
        SCOPED_TRACE(test.members);
        load("", "");
        const auto bystander = ticketsOf(*first);
        const auto before = ticketsOf(*second);

        change("", test.members);
        const auto after = ticketsOf(*second);
        EXPECT_EQ(after[0] != before[0], test.dataMoves);
        EXPECT_EQ(after[1] != before[1], test.listsMove);
        EXPECT_EQ(after[2] != before[2], test.listsMove);
        EXPECT_EQ(ticketsOf(*first), bystander);

        enumerator->expire();
        EXPECT_EQ(ticketsOf(*second), after);
    }
}

TEST_F(Controllers, OutlastABadFileAndLogItsBeginningAndItsEndOnce) {
    load(R"("physical_disks": [{"status": 1}])", "");
    const auto ticket = first->getDiskVectorCount();
    const std::string message =
        sandbox.inventoryFile().string() + ": /controllers/1/model: expected a string";
    LogCapture log;

    for (int cycle = 0; cycle < 3; ++cycle) {
        change("", R"("model": 1)");
        EXPECT_THAT([&] { enumerator->requireCurrent(); }, ThrowsMessage<std::runtime_error>(message));
        EXPECT_EQ(first->getAllPhysicalDisks().size(), 1U);
        EXPECT_EQ(first->getDiskVectorCount(), ticket);
    }
    for (int cycle = 0; cycle < 3; ++cycle) {
        change(R"("physical_disks": [{"status": 3}])", "");
        enumerator->requireCurrent();
        EXPECT_EQ(first->getAllPhysicalDisks()[0].getStatus(), 3);
        EXPECT_NE(first->getDiskVectorCount(), ticket);
    }
    EXPECT_THAT(log.takeLines(), ElementsAre("warn Test: keeping the last good inventory: " + message,
                                             "warn Test: the inventory is good again"));
}

TEST_F(Controllers, WriteALineForEachRequestToLightDisks) {
    load("", R"("physical_disks": [{"id": 4}, {"id": 7, "bay": 1}])");
    EXPECT_TRUE(second->identifyAllPhysicalDisks(50));
    EXPECT_TRUE(
        second->identifyPhysicalDisks(PhysicalDiskList({second->getAllPhysicalDisks()[1]}), 4294967295));
    EXPECT_TRUE(first->identifyAllPhysicalDisks(0));
    EXPECT_THAT(sandbox.stateLines("identify.jsonl"),
                ElementsAre(R"({"controller": 2, "disks": [4, 7], "duration": 50})",
                            R"({"controller": 2, "disks": [7], "duration": 4294967295})",
                            R"({"controller": 1, "disks": [], "duration": 0})"));
}

TEST_F(Controllers, ReportARequestToLightDisksThatWasRefusedOrLost) {
    load("", "");
    change(R"("identify_fails": true)", "");
    EXPECT_FALSE(first->identifyAllPhysicalDisks(50));
    EXPECT_THAT(sandbox.stateLines("identify.jsonl"), IsEmpty());

    writeFile(sandbox.stateDirectory(), "in the way");
    EXPECT_FALSE(second->identifyAllPhysicalDisks(50));
}

} // namespace
} // namespace ZOT::Testing
