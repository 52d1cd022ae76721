// The model at load: the rules that hold for every class, and which objects each element gets.

#include "harness/inventories.h"
#include "harness/machine.h"

#include <gmock/gmock.h>

#include <set>

namespace ZOT::Testing {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Indications are delivered as events and have no instances to enumerate, so the tests that walk
// through all classes leave them out by this suffix.
bool isIndication(const std::string& className) {
    return className.ends_with("Indication");
}

// A client may read a key from the path or from the properties, so both must hold the same value.
void expectKeysAsProperties(const Host::Instance& instance) {
    for (const auto& [name, key] : instance.path.keys) {
        // A blade's chassis has this key in its path alone.
        if (instance.path.className != "ZOT_ComputerSystemChassis" || name != "CreationClassName") {
            EXPECT_TRUE(Host::sameKey(instance.at(name), key)) << name;
        }
    }
}

// Takes each end of the association in turn as the starting point. From there the link itself must
// be found by reference-names, and the opposite end by associators, so a provider that answers in
// one direction only fails here.
void expectToLeadBothWays(Machine& machine, const Host::Instance& link) {
    for (const auto& [role, end] : link.path.keys) {
        const std::string from = end.path().text();
        // Serves both requests: references select the association class by result=, associators by
        // assoc=. The role is that of the starting object, as in "ZOT_TACacheVolumeStorageVolume
        // role=Dependent".
        const std::string filter = link.path.className + " role=" + role;
        // The end must exist as an instance too, and not merely be named by the link.
        machine.get(from);
        EXPECT_THAT(machine.paths("reference-names " + from + " result=" + filter), Contains(pathOf(link)));
        const Lines reached = machine.paths("associators " + from + " assoc=" + filter);
        for (const auto& [otherRole, other] : link.path.keys) {
            if (otherRole != role) {
                EXPECT_THAT(reached, Contains(other.path().withoutHost().text())) << role;
            }
        }
    }
}

/// Checks every instance of the class, and says how many there are.
std::size_t checkClass(Machine& machine, const std::string& className) {
    const Host::Reply all = machine.ok("instances " + className);
    const Lines paths = pathsOf(all);
    // Compares the order as well as the contents: both enumerations must list the objects alike.
    EXPECT_EQ(machine.names(className), paths);
    // A set drops repeated paths, so a smaller size than the list's means that two objects share
    // their keys.
    EXPECT_EQ(std::set(paths.begin(), paths.end()).size(), paths.size())
        << "a path occurs twice in " << className;

    for (const Host::Instance& instance : all.instances) {
        SCOPED_TRACE(pathOf(instance));
        Lines got = describe(machine.get(instance.path.text()));
        Lines enumerated = describe(instance);
        // The clock moves on between the enumeration and the single request, so this property is
        // taken out of both before they are compared.
        for (Lines* lines : {&got, &enumerated}) {
            std::erase_if(*lines,
                          [](const std::string& line) { return line.starts_with("datetime LocalDateTime"); });
        }
        EXPECT_EQ(got, enumerated);
        expectKeysAsProperties(instance);
        // An association is recognized by its first key being a reference; other classes have
        // plain values there.
        if (instance.path.keys.at(0).value.type == CMPI_ref) {
            expectToLeadBothWays(machine, instance);
        }
    }
    return paths.size();
}

/// Where the two object managers differ, the host takes one side.
class Model : public testing::TestWithParam<Host::Style> {};

// The prefix is left empty, and the style's name ends each test's name.
INSTANTIATE_TEST_SUITE_P(, Model, testing::ValuesIn(bothStyles),
                         [](const auto& style) { return nameOf(style.param); });

TEST_P(Model, HasEveryClassAndHoldsTogether) {
    Machine machine(fullInventory(), GetParam());
    const Lines classes = machine.ok("classes").classes;
    // Counts the indication classes too. A class that is added or dropped has to be reflected
    // here, as the loop below would not notice one that is gone.
    ASSERT_EQ(classes.size(), 137U);
    for (const std::string& className : classes) {
        if (!isIndication(className)) {
            EXPECT_GT(checkClass(machine, className), 0U) << className;
        }
    }
}

// Empty objects stand for a controller, a disk, a volume and an enclosure of which nothing is
// known. Classes may have no instances here, so the count is not checked, but those that do exist
// must still have unique paths and working associations.
TEST_P(Model, HoldsTogetherOnTheLeastThatAnInventoryCanSay) {
    // With the class of the hypervisor's images, whose absence the server provider would warn of.
    Machine machine(json::parse(R"({
        "hypervisor_images": [],
        "server": {"host_os_name": "OS"},
        "controllers": [{}, {"physical_disks": [{}], "logical_disks": [{}], "enclosures": [{}]}]
    })"),
                    GetParam());
    // Begins before the first request, so that the messages of loading the model are caught as
    // well.
    LogCapture log;
    const Lines classes = machine.ok("classes").classes;
    for (const std::string& className : classes) {
        if (!isIndication(className)) {
            checkClass(machine, className);
        }
    }
    // Without serial numbers the controllers are told apart by their position, which keeps their
    // keys unique.
    EXPECT_THAT(valuesOf(machine.instances("ZOT_TAArraySystem"), "Name"),
                ElementsAre(R"("UNKNOWN-1")", R"("UNKNOWN-2")"));
    // The leading 2 is the position of the disk's controller, the second in the list.
    EXPECT_EQ(valueOf(machine.only("ZOT_TADiskDrive"), "DeviceID"), R"("2-0:0")");
    EXPECT_THAT(log.takeLines(), IsEmpty());
}

// The capture covers both requests and the poll, and exactly one line is expected of them all.
TEST(TheModel, IsEmptyWithoutAController) {
    Machine machine;
    machine.inventory["controllers"] = json::array();
    LogCapture log;
    EXPECT_THAT(machine.names("ZOT_TAStorageSpecificCollection"), IsEmpty());
    EXPECT_THAT(machine.names("ZOT_TAStorageGroupHostedCollection"), IsEmpty());
    machine.poll();
    EXPECT_THAT(log.takeLines(),
                ElementsAre("error ZOTTroveArray: failed to _internalTAControllerMRA::getFirstData()"));
}

TEST(Families, MakeOnlyTheObjectsThatAnElementCallsFor) {
    struct Case {
        const char* patch;
        const char* className;
        std::size_t count;
    };
    // The keys of a patch are JSON pointers below the first controller, and "{}" counts the
    // unchanged inventory. Some rows work as pairs: a disk without paths loses its port, leaving
    // 3, whereas port "9X" keeps all 4 ports but costs a logical unit path. A spare replacing disk
    // 1 yields a link, one replacing disk 3 does not. Index 1 of spare_disks lies past the end and
    // appends an entry.
    const std::vector<Case> cases{
        {R"({"enclosures/0/fw_version": ""})", "ZOT_TAEnclosureFirmware", 0},
        {R"({"physical_disks/0/paths": []})", "ZOT_TATSASPort", 3},
        {R"({"physical_disks/0/paths/0/port": "9X"})", "ZOT_TATSASPort", 4},
        {R"({"physical_disks/0/paths/0/port": "9X"})", "ZOT_TASCSIInitiatorTargetLogicalUnitPath", 3},
        {R"({"physical_disks/0/serial_number": ""})", "ZOT_TADiskDriveFirmware", 3},
        {R"({"physical_disks/0/serial_number": ""})", "ZOT_TATroveDriveCarrierAppFirmware", 0},
        {R"({"physical_disks/0/trove_carrier_auth_status": 3})", "ZOT_TATroveDriveCarrierBootldrFirmware", 0},
        {R"({"physical_disks/0/enclosure_box_number": 2})", "ZOT_TADriveCageDiskPhysicalPackage", 3},
        {"{}", "ZOT_TAMediaAccessStatData", 1},
        {"{}", "ZOT_TAStoragePoolStorageExtent", 2},
        {R"({"physical_disks/3/configuration": 2})", "ZOT_TAStoragePoolStorageExtent", 3},
        {R"({"physical_disks/1/configuration": 1})", "ZOT_TAStorageExtentStorageVolume", 1},
        {R"({"logical_disks/0/spare_disks/0/id": 3})", "ZOT_TAStorageRedundancySet", 0},
        {R"({"physical_disks/3/configuration": 3, "logical_disks/0/spare_disks/1": {"id": 3}})",
         "ZOT_TASpareExtentStorageRedundancySet", 2},
        {"{}", "ZOT_TAStorageRedundancySetStorageExtent", 2},
        {"{}", "ZOT_TASpareExtentStorageExtent", 0},
        {R"({"logical_disks/0/spare_disks/0/replaces": 1})", "ZOT_TASpareExtentStorageExtent", 1},
        {R"({"logical_disks/0/spare_disks/0/replaces": 3})", "ZOT_TASpareExtentStorageExtent", 0},
        {R"({"logical_disks/0/logical_volume_type": 2})", "ZOT_TACacheVolumeStorageVolume", 0},
    };
    // Each case starts from a machine of its own, so no patch carries over into the next row.
    for (const auto& [patch, className, count] : cases) {
        Machine machine;
        const json edits = json::parse(patch);
        // The parsed patch is kept in a variable because items() only refers to it; called on a
        // temporary, it would outlive its object.
        for (const auto& edit : edits.items()) {
            machine.inventory[json::json_pointer("/controllers/0/" + edit.key())] = edit.value();
        }
        EXPECT_EQ(machine.names(className).size(), count) << patch << ' ' << className;
    }
}

// The disk belongs to the second controller, and the first has a cage as well. The tag's 2 is the
// controller's position, so a lookup across all controllers that stopped at the first match would
// give ZOT_TADriveCage-1-1.
TEST(Families, PutADiskIntoACageOfItsOwnControllerOnly) {
    Machine machine;
    machine.inventory["controllers"] = {makeController("A"), makeController("B")};
    machine.inventory["controllers"][1]["physical_disks"].push_back(makeDisk(0, "D"));
    EXPECT_EQ(
        machine.only("ZOT_TADriveCageDiskPhysicalPackage").at("GroupComponent").path().withoutHost().text(),
        R"(root/kvx:ZOT_TADriveCage.CreationClassName="ZOT_TADriveCage",Tag="ZOT_TADriveCage-2-1")");
}

TEST(Methods, AreNotHandledOnOtherClassesOrOnWhatDoesNotExist) {
    Machine machine;
    // The class exists and so does the instance, but Identify is not one of its methods: 17 is
    // CIM's status for a method that was not found.
    EXPECT_EQ(machine.call(pathOf(machine.only("ZOT_TAArrayController")), "Identify Duration=uint32:1"), 17U);
    // Here the class is one that could take the call, but no array system is named X. The answer
    // is the same 17.
    EXPECT_EQ(machine.call(R"(ZOT_TAArraySystem.CreationClassName="ZOT_TAArraySystem",Name="X")",
                           "Identify Duration=uint32:1"),
              17U);
    // Neither call left a trace in the machine's record of identify requests, so both were refused
    // before taking effect.
    EXPECT_THAT(machine.stateLines("identify.jsonl"), IsEmpty());
    // A method that the class does handle returns 0, which shows that the 17 above is not the
    // answer to every call.
    EXPECT_EQ(machine.call("ZOT_TAProduct", "performwork"), 0U);
}

} // namespace
} // namespace ZOT::Testing
