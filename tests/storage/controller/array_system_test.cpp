// The array system and the collection: names and the status roll-up. Also "Identify", in all its forms.

#include "harness/expectations.h"
#include "harness/inventories.h"
#include "harness/machine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ZOT::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(ArraySystem, IsPublishedWithItsCollection) {
    Machine machine(
        inventoryWith(R"([{"controller_serial_number": "C1", "physloc": {"type": 5, "slot": 3}}])"));
    expectInstance(machine.only("ZOT_TAArraySystem"), R"(
        root/kvx:ZOT_TAArraySystem.CreationClassName="ZOT_TAArraySystem",Name="C1"
        string CreationClassName = "ZOT_TAArraySystem"
        string ElementName = "Trove Array in Slot 3"
        string Name = "C1"
        string NameFormat = "Other"
        string[] OtherIdentifyingInfo = {"C1"}
        string[] IdentifyingDescriptions = {"Other Vendor Specific Name"}
        uint16 HealthState = 5
        uint16[] OperationalStatus = {2}
        string[] StatusDescriptions = {"Array is operating properly"}
        uint16 EnabledDefault = 2
        uint16 EnabledState = 5
        uint16 RequestedState = 12
        uint16[] Dedicated = {3, 15}
        uint16 TransitioningToState = 12)");
    expectInstance(machine.only("ZOT_TAStorageSpecificCollection"), R"(
        root/kvx:ZOT_TAStorageSpecificCollection.InstanceID="ZOT_TAStorageSpecificCollection-1"
        string InstanceID = "ZOT_TAStorageSpecificCollection-1"
        string Caption = "Storage Array Consolidated Status"
        string Description = "Storage Array Consolidated Status"
        string ElementName = "Storage Array Consolidated Status"
        uint16[] GroupOperationalStatus = {2}
        string[] GroupStatusDescriptions = {"Storage Arrays are operating properly"})");
}

TEST(ArraySystem, IsNamedByItsSerialNumberOrItsPlace) {
    // The cases are controllers of one inventory, so the number in a made-up name is the
    // controller's place in the list: "EMBEDDED-3" is the third case. A serial number that is not
    // empty wins and keeps its blanks. Otherwise type 5 with a slot gives "PCISLOT-200", without a
    // place in the list. For type 0 a slot changes Name but not ElementName. The blanks at the end
    // of some element names are part of the expected text.
    ControllerCases{"ZOT_TAArraySystem", {"Name", "ElementName"}}.expect({
        {R"("controller_serial_number": " A 1")", R"(" A 1" | "Trove Array Unknown ")"},
        {R"("controller_serial_number": "", "physloc": {"type": 5, "slot": 200})",
         R"("PCISLOT-200" | "Trove Array in Slot 200")"},
        {R"("physloc": {"type": 1, "slot": 9})", R"("EMBEDDED-3" | "Trove Array Embedded")"},
        {R"("physloc": {"type": 0})", R"("EXTERNAL-4" | "Trove Array External ")"},
        {R"("physloc": {"type": 0, "slot": 9})", R"("EMBEDDED-5" | "Trove Array External ")"},
        {"", R"("UNKNOWN-6" | "Trove Array Unknown ")"},
    });
}

TEST(ArraySystem, RollsUpTheControllersStatus) {
    // The "$" stands for the status of each case. Codes 1 and 4 count as healthy, 2 as a problem,
    // 3 and 0 as a failure. A 0 is thus not the same as a missing status, which gives Unknown.
    ControllerCases{"ZOT_TAArraySystem", statusProperties, R"({"controller_operational_status": $})", true}
        .expect({
            {"1", R"({2} | 5 | {"Array is operating properly"})"},
            {"4", R"({2} | 5 | {"Array is operating properly"})"},
            {"2", R"({3} | 10 | {"Controller Non-Failure Problem"})"},
            {"3", R"({6} | 20 | {"Controller Failure"})"},
            {"0", R"({6} | 20 | {"Controller Failure"})"},
            {"", R"({0} | 0 | {"Array status is Unknown"})"},
        });
}

/// A controller's keys: its status, and parts that have these.
std::string parts(int controller, const std::vector<int>& volumes, const std::vector<int>& enclosures = {},
                  const std::vector<int>& disks = {}) {
    // Builds the controller as JSON text. One counter runs through volumes, enclosures and disks,
    // so parts({1}, {4, 0}, {3}) style lists get the numbers 1, 2 and 3 and no two parts share
    // one.
    nlohmann::json keys{{"controller_operational_status", controller}};
    int number = 0;
    for (const int code : volumes) {
        ++number;
        // Asking for a missing key creates a null, which push_back turns into an array. An empty
        // list of codes therefore leaves the key out.
        keys["logical_disks"].push_back(
            {{"serial_number", std::to_string(number)}, {"logical_volume_number", number}, {"status", code}});
    }
    for (const int code : enclosures) {
        keys["enclosures"].push_back({{"enclosure_box_number", ++number}, {"overall_status", code}});
    }
    for (const int code : disks) {
        ++number;
        keys["physical_disks"].push_back({{"id", number}, {"bay", number}, {"status", code}});
    }
    return keys.dump();
}

TEST(ArraySystem, NamesTheLastFailureOrElseTheFirstProblem) {
    // The parts are looked at in the order controller, volumes, enclosures, disks. A failure
    // outranks a problem, and the last failure is the one named: controller 3 with volume 3 gives
    // "Logical Drive Failure", and enclosure 6 comes after that. Among mere problems the first is
    // named, so controller 2 with volume 5 stays "Controller Non-Failure Problem". A disk at 3
    // gives a problem and not a failure. The codes differ by kind: 1 is healthy for a controller
    // but unknown for a volume.
    ControllerCases{"ZOT_TAArraySystem", statusProperties, "$", true}.expect({
        {parts(1, {2}, {2}, {1, 0x8005}), R"({2} | 5 | {"Array is operating properly"})"},
        {parts(1, {1}), R"({0} | 0 | {"Array status is Unknown"})"},
        {parts(1, {0, 5}), R"({3} | 10 | {"Logical Drive Non-Failure Problem"})"},
        {parts(1, {4, 0}, {3}), R"({3} | 10 | {"Logical Drive Non-Failure Problem"})"},
        {parts(1, {3, 5, 0}), R"({6} | 20 | {"Logical Drive Failure"})"},
        {parts(3, {3}), R"({6} | 20 | {"Logical Drive Failure"})"},
        {parts(2, {5}), R"({3} | 10 | {"Controller Non-Failure Problem"})"},
        {parts(2, {3}, {6}, {3}), R"({6} | 20 | {"Storage Enclosure Failure"})"},
        {parts(1, {}, {0}, {3}), R"({3} | 10 | {"Storage Enclosure Non-Failure Problem"})"},
        {parts(1, {}, {}, {3}), R"({3} | 10 | {"Physical Drive Non-Failure Problem"})"},
        {parts(1, {0}, {}, {0x8006}), R"({3} | 10 | {"Physical Drive Non-Failure Problem"})"},
    });
}

TEST(ArraySystem, DescriptionFollowsTheCauseWhileTheStatusStays) {
    Machine machine(inventoryWith('[' + parts(3, {2}) + ']'));
    const auto statusAfterPoll = [&](int controller, int volume) {
        machine.inventory["controllers"][0] = nlohmann::json::parse(parts(controller, {volume}));
        machine.poll();
        return summaryOf(machine.only("ZOT_TAArraySystem"), statusProperties);
    };
    EXPECT_EQ(statusAfterPoll(3, 2), R"({6} | 20 | {"Controller Failure"})");
    // The status stays {6} while the cause moves from the controller to the volume. An update made
    // only when the status number changes would leave the old description standing.
    EXPECT_EQ(statusAfterPoll(1, 3), R"({6} | 20 | {"Logical Drive Failure"})");
    EXPECT_EQ(statusAfterPoll(1, 2), R"({2} | 5 | {"Array is operating properly"})");
}

TEST(StorageCollection, ShowsTheWorstArrayAndCountsAnUnknownOneAsFailed) {
    LogCapture log;
    Machine machine(inventoryWith('[' + parts(1, {}) + ',' + parts(1, {}) + ']'));
    machine.set("ZOT_LOG", "info");
    nlohmann::json& controllers = machine.inventory["controllers"];
    const auto statusAfterPoll = [&] {
        machine.poll();
        return summaryOf(machine.only("ZOT_TAStorageSpecificCollection"),
                         {"GroupOperationalStatus", "GroupStatusDescriptions"});
    };

    // The first array is still healthy, so the collection has to take the worse of the two, 3, and
    // not that of the first.
    controllers[1]["controller_operational_status"] = 2;
    EXPECT_EQ(
        statusAfterPoll(),
        R"({3} | {"One or more of the Array Controllers are not OK but not failed, one or more of the )"
        R"(Storage Enclosures are not OK but not failed, one or more of the physical drives are not OK )"
        R"(or one or more of the logical drives are not OK but not failed"})");
    EXPECT_THAT(log.takeMessages(), testing::IsSupersetOf({"Array System status changed. Old: 2 New 3",
                                                           "Controller Operational Status bad, 3"}));

    // Messages about sending an indication are expected from here on, once there is a subscriber.
    machine.subscribe();
    // Without the key the first array's status is unknown, 0, which is the lowest number. Simply
    // taking the highest would keep the 3 of the second array, but the collection must show 6.
    controllers[0].erase("controller_operational_status");
    EXPECT_EQ(statusAfterPoll(),
              R"({6} | {"One or more of the Array Controllers have failed, one or more of the Storage )"
              R"(Enclosures have failed, one or more of the logical drives have failed"})");
    EXPECT_THAT(log.takeMessages(),
                testing::IsSupersetOf({"Send Array System Status changed indication",
                                       "Controller Operational Status change, Old: 3 New: 6",
                                       "Send Controller Operational Status change, Old: 3 New: 6"}));

    // Both arrays have to be healthy again before the collection returns to 2.
    controllers[0]["controller_operational_status"] = controllers[1]["controller_operational_status"] = 1;
    EXPECT_EQ(statusAfterPoll(), R"({2} | {"Storage Arrays are operating properly"})");
}

class Identify : public testing::Test, protected Machine {
protected:
    // The empty first controller makes the one under test number 2. Its volume names a data disk 9
    // that is not among the physical disks, and has disk 6 as a spare, while disk 5 belongs to no
    // volume.
    Identify()
        : Machine(inventoryWith(R"([{}, {
            "physical_disks": [{"id": 4, "bay": 1}, {"id": 5, "bay": 2}, {"id": 6, "bay": 3}, {"id": 7, "bay": 4}],
            "logical_disks": [{"serial_number": "V1", "data_disks": [7, 4, 9], "spare_disks": [{"id": 6}]}]
          }])")) {}

    /// The second controller's array system, its volume, and one of its drives.
    Lines targets() {
        return {names("ZOT_TAArraySystem").at(1), names("ZOT_TAStorageVolume").at(0),
                names("ZOT_TADiskDrive").at(1)};
    }
    Lines requests() const { return stateLines("identify.jsonl"); }
};

TEST_F(Identify, LightsTheElementsOwnDisksForTenthsOfASecond) {
    for (const std::string& target : targets()) {
        EXPECT_EQ(call(target, "identify Duration=uint32:5"), 0U);
    }
    // The volume lights its data disks and its spare, in ascending order and without the absent 9:
    // [4, 6, 7]. The drive is the second one, id 5. Five seconds become 50 tenths.
    EXPECT_THAT(requests(), ElementsAre(R"({"controller": 2, "disks": [4, 5, 6, 7], "duration": 50})",
                                        R"({"controller": 2, "disks": [4, 6, 7], "duration": 50})",
                                        R"({"controller": 2, "disks": [5], "duration": 50})"));
}

TEST_F(Identify, LongDurationSaturates) {
    for (const std::string& target : targets()) {
        // 429496729 * 10 = 4294967290 still fits into 32 bits. One second more makes 4294967300,
        // which would wrap round to 4 and is held at the largest value, 4294967295, instead.
        EXPECT_EQ(call(target, "Identify Duration=uint32:429496729"), 0U);
        EXPECT_THAT(requests().back(), HasSubstr(R"("duration": 4294967290})"));
        EXPECT_EQ(call(target, "Identify Duration=uint32:429496730"), 0U);
        EXPECT_THAT(requests().back(), HasSubstr(R"("duration": 4294967295})"));
    }
}

TEST_F(Identify, LightsNothingWithoutAUint32Duration) {
    // The paths are fetched before the capture begins, so that the log holds the messages of the
    // calls alone.
    const Lines paths = targets();
    LogCapture log;
    for (const std::string& target : paths) {
        // A duration of the wrong type and a missing one return the same code, but the log tells
        // them apart: the wrong type leaves no message.
        EXPECT_EQ(call(target, "Identify Duration=uint16:5"), 17U);
        EXPECT_THAT(log.takeMessages(), IsEmpty());
        EXPECT_EQ(call(target, "Identify"), 17U);
        EXPECT_THAT(log.takeMessages(),
                    ElementsAre(":invokeMethod Identify, failed to extract Duration arg"));
    }
    EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(Identify, ReportsTheControllersRefusal) {
    // The refusal is set on the controller, so it must reach the caller from all three kinds of
    // element. A refused call leaves no line among the requests.
    inventory["controllers"][1]["identify_fails"] = true;
    for (const std::string& target : targets()) {
        EXPECT_EQ(call(target, "Identify Duration=uint32:5"), 2U);
    }
    EXPECT_THAT(requests(), IsEmpty());
}

} // namespace
} // namespace ZOT::Testing
