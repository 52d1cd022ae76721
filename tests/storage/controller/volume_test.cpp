// Volumes with their settings, and the pools that they are allocated from.

#include "harness/expectations.h"
#include "harness/inventories.h"
#include "harness/machine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace ZOT::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A cached volume and its cache, on two data disks beside a spare and an unassigned one.
class Volumes : public testing::Test, protected Machine {
protected:
    // The numbers differ from field to field, so a property filled from the wrong one shows up.
    // Each disk has its own block size, so the pools' byte counts come out right only if blocks
    // are multiplied disk by disk before they are added. total_blocks of the first volume needs
    // more than 32 bits, and so does its stripe_size: 4295032832 is 2^32 + 65536. The two volumes
    // point at each other, as related_lun 5 and 4 match the other's logical_volume_number.
    Volumes()
        : Machine(inventoryWith(R"([{
            "controller_serial_number": "C1", "physloc": {"type": 5, "slot": 3}, "pci_slot_number": 3,
            "physical_disks": [
              {"id": 0, "bay": 1, "configuration": 2, "block_size": 512, "total_blocks": 10000000, "remaining_blocks": 1},
              {"id": 1, "bay": 2, "configuration": 2, "block_size": 4096, "total_blocks": 1000, "remaining_blocks": 10},
              {"id": 2, "bay": 3, "configuration": 3, "block_size": 100, "total_blocks": 7, "remaining_blocks": 7},
              {"id": 3, "bay": 4, "configuration": 1, "block_size": 1, "total_blocks": 9, "remaining_blocks": 9}
            ],
            "logical_disks": [
              {
                "serial_number": "V 1", "logical_volume_number": 4, "os_name": "disk0", "status": 32777,
                "tolerance": 7, "block_size": 512, "total_blocks": 5000000000, "stripe_size": 4295032832,
                "consumed_physical_bytes": 6000000000, "deleteable": true, "accelerator_status": 21,
                "encryption_status": 22, "percent_complete": 1, "rapid_parity_percent_complete": 12.5,
                "ssd_trove_path_status": 23, "logical_volume_type": 3, "related_lun": 5,
                "cache_volume_cache_state": 24, "data_disks": [0]
              },
              {
                "serial_number": "V2", "logical_volume_number": 5, "consumed_physical_bytes": 11,
                "logical_volume_type": 2, "related_lun": 4, "data_disks": [1]
              }
            ]
          }])")) {}

    // Hands out a reference into the inventory, so a test edits it in place. The host sees such an
    // edit only after save() or poll().
    nlohmann::json& controller() { return inventory["controllers"][0]; }
    // Enumerates anew at each call, so it shows the model as it is at that moment. The first call
    // in a test also has the model loaded.
    Host::Instance firstVolume() { return instances("ZOT_TAStorageVolume").at(0); }
};

TEST_F(Volumes, VolumeAndSetting) {
    // Several values are derived. The name counts volumes from 1, so logical_volume_number 4
    // becomes "Logical Volume 5", and tolerance 7 supplies "RAID 6" and the redundancies 1 and 2.
    // StripeSize is a uint32 and keeps the low 32 bits of 4295032832, which are 65536. Status
    // 32777 gives a general state 3 followed by the code itself, with one description for each of
    // the two.
    expectInstance(firstVolume(), R"x(
        root/kvx:ZOT_TAStorageVolume.SystemCreationClassName="ZOT_TAArraySystem",CreationClassName="ZOT_TAStorageVolume",SystemName="C1",DeviceID="V 1"
        uint16 Accelerator = 21
        string SystemCreationClassName = "ZOT_TAArraySystem"
        string CreationClassName = "ZOT_TAStorageVolume"
        string SystemName = "C1"
        string DeviceID = "V 1"
        string Name = "V 1"
        uint16 NameFormat = 2
        uint64 ConsumableBlocks = 0
        uint64 BlockSize = 512
        uint8 DeltaReservation = 0
        uint64 NumberOfBlocks = 5000000000
        boolean IsBasedOnUnderlyingRedundancy = false
        uint16 FaultTolerance = 7
        string ElementName = "Logical Volume 5 (RAID 6)"
        boolean NoSinglePointOfFailure = true
        uint16 DataRedundancy = 1
        uint16 PackageRedundancy = 2
        uint16 HealthState = 10
        uint16[] OperationalStatus = {3, 32777}
        string[] StatusDescriptions = {"Logical Disk is degraded", "Logical Disk Extended Status: Rebuilding"}
        uint16 EnabledDefault = 2
        uint16 EnabledState = 5
        uint16 RequestedState = 12
        uint16[] ExtentStatus = {11}
        string OSName = "disk0"
        uint32 StripeSize = 65536
        boolean Deleteable = true
        uint16 EncryptionStatus = 22
        real32 RapidParityPercentComplete = 12.5
        uint16 PercentComplete = 1
        uint16 LogicalVolumeType = 3
        uint16 RelatedLUN = 5
        uint16 CacheVolumeCacheState = 24
        uint16 SSDTrovePathStatus = 23
        uint16 TransitioningToState = 12
        boolean Primordial = false)x");
    // The setting has no serial number property of its own; its InstanceID carries the volume's.
    // Goal, maximum and minimum are all the one value that the volume reports, 1 for data and 2
    // for package redundancy.
    expectInstance(instances("ZOT_TAStorageSetting").at(0), R"(
        root/kvx:ZOT_TAStorageSetting.InstanceID="ZOT_TAStorageSetting-V 1"
        string InstanceID = "ZOT_TAStorageSetting-V 1"
        uint16 ChangeableType = 0
        uint8 DeltaReservationGoal = 0
        uint8 DeltaReservationMax = 0
        uint8 DeltaReservationMin = 0
        string ElementName = "RAID 6"
        boolean NoSinglePointOfFailure = true
        uint16 DataRedundancyGoal = 1
        uint16 DataRedundancyMax = 1
        uint16 DataRedundancyMin = 1
        uint16 PackageRedundancyGoal = 2
        uint16 PackageRedundancyMax = 2
        uint16 PackageRedundancyMin = 2)");
}

// Although each volume names the other in related_lun, only() expects a single link: the volume of
// type 3 depends on the one of type 2, not the reverse.
TEST_F(Volumes, CachedVolumeDependsOnItsCache) {
    const Lines volumes = names("ZOT_TAStorageVolume");
    EXPECT_THAT(describe(only("ZOT_TACacheVolumeStorageVolume")),
                ElementsAre("ref Dependent = " + volumes.at(0), "ref Antecedent = " + volumes.at(1)));
}

// The discarded firstVolume() loads the model before the edit. Without it the first load would
// already read accelerator_status 1, and there would be no earlier 21 to keep.
TEST_F(Volumes, FollowThePollButKeepTheirAccelerator) {
    firstVolume();
    controller()["logical_disks"][0].update({{"status", 4}, {"accelerator_status", 1}});
    poll();
    // The status was changed in the same edit and does follow the poll, so the 21 is not just the
    // sign of a poll that did nothing.
    EXPECT_THAT(describe(firstVolume()), testing::Contains("uint16 Accelerator = 21"));
    // Only with a failure's reason does HealthState come last.
    EXPECT_THAT(testing::PrintToString(firstVolume()), HasSubstr(R"(Extended Status: Failed"}
    uint16 HealthState = 25
    uint16 EnabledDefault)"));
}

TEST_F(Volumes, PoolsAndCapabilities) {
    // Total is the sum of block_size times total_blocks over all four disks: 5120000000 + 4096000
    // + 700 + 9 = 5124096709. Remaining is the same sum over remaining_blocks: 512 + 40960 + 700 +
    // 9 = 42181.
    expectInstance(only("ZOT_TAPrimordialPool"), R"(
        root/kvx:ZOT_TAPrimordialPool.InstanceID="ZOT_TAPrimordialPool-1"
        string InstanceID = "ZOT_TAPrimordialPool-1"
        string ElementName = "Trove Array in Slot 3: Primordial Pool"
        string PoolID = "C1"
        uint64 TotalManagedSpace = 5124096709
        uint64 RemainingManagedSpace = 42181
        boolean Primordial = true)");
    // The array's pool reports the same space as the primordial one, so the spare and the
    // unassigned disk count here too. Its PoolID adds the array's number to the controller's
    // serial number.
    expectInstance(only("ZOT_TAStoragePool"), R"(
        root/kvx:ZOT_TAStoragePool.InstanceID="ZOT_TAStoragePool-1-1"
        string InstanceID = "ZOT_TAStoragePool-1-1"
        string ElementName = "Trove Array in Slot 3: Array 1"
        string PoolID = "C1:1"
        uint64 TotalManagedSpace = 5124096709
        uint64 RemainingManagedSpace = 42181
        boolean Primordial = false)");
    // Index 1 is the array's entry, whose ID has a second number. Its redundancies follow from the
    // two data disks alone: with the spare counted as a third, DataRedundancyMax would be 1, and
    // with all four disks PackageRedundancyMax would be 2.
    expectInstance(instances("ZOT_TAStorageCapabilities").at(1), R"(
        root/kvx:ZOT_TAStorageCapabilities.InstanceID="ZOT_TAStorageCapabilities-1-1"
        string InstanceID = "ZOT_TAStorageCapabilities-1-1"
        string ElementName = "Trove Array in Slot 3: Array 1"
        uint16 ElementType = 5
        uint16 DeltaReservationDefault = 0
        uint16 DeltaReservationMax = 0
        uint16 DeltaReservationMin = 0
        uint16 DataRedundancyDefault = 2
        uint16 DataRedundancyMax = 2
        uint16 DataRedundancyMin = 1
        boolean NoSinglePointOfFailure = true
        boolean NoSinglePointOfFailureDefault = true
        uint16 PackageRedundancyDefault = 1
        uint16 PackageRedundancyMax = 1
        uint16 PackageRedundancyMin = 0)");
    // Total less remaining space: 5124096709 - 42181.
    EXPECT_EQ(valueOf(only("ZOT_TAPrimordialPoolStoragePool"), "SpaceConsumed"), "5124054528");
    // There is a link for each volume, but both carry the sum over the volumes, 6000000000 + 11,
    // and not the volume's own share.
    EXPECT_THAT(valuesOf(instances("ZOT_TAStoragePoolStorageVolume"), "SpaceConsumed"),
                ElementsAre("6000000011", "6000000011"));
}

// The first request loads the model, and save() then changes the inventory without a poll.
// Whatever differs afterwards was therefore read for the request itself.
TEST_F(Volumes, OnlyRemainingSpaceIsReadAfresh) {
    only("ZOT_TAStoragePool");
    controller()["physical_disks"][3].update({{"total_blocks", 109}, {"remaining_blocks", 59}});
    save();
    // The last disk has blocks of one byte, so remaining space grows by 59 - 9 = 50, from 42181 to
    // 42231. The total stays at its loaded value, though the disk now has 100 bytes more.
    EXPECT_EQ(summaryOf(only("ZOT_TAStoragePool"), {"TotalManagedSpace", "RemainingManagedSpace"}),
              "5124096709 | 42231");
    // Still the loaded total less the loaded remaining space. Mixing the old total with the fresh
    // remaining space would give 5124054478.
    EXPECT_EQ(valueOf(only("ZOT_TAPrimordialPoolStoragePool"), "SpaceConsumed"), "5124054528");
}

TEST(VolumeMappings, Status) {
    const std::string volume = R"({"logical_disks": [{"status": $}]})";
    // Each row puts its first text in place of the $ and lists the three properties in the order
    // named. HealthState goes with the first operational status: 0 with 0, 2 with 5, 3 with 10 and
    // 6 with 25. The raw code follows as a second status in the degraded rows and in most failed
    // ones, but status 3 gives {6} alone. ExtentStatus is 11 for 32772 and 32776 here, and
    // otherwise 2.
    ControllerCases{"ZOT_TAStorageVolume", {"OperationalStatus", "HealthState", "ExtentStatus"}, volume}
        .expect({
            {"1", "{0} | 0 | {2}"},
            {"2", "{2} | 5 | {2}"},
            {"3", "{6} | 25 | {2}"},
            {"4", "{6, 4} | 25 | {2}"},
            {"5", "{0} | 0 | {2}"},
            {"32768", "{3, 32768} | 10 | {2}"},
            {"32772", "{3, 32772} | 10 | {11}"},
            {"32776", "{3, 32776} | 10 | {11}"},
            {"32781", "{3, 32781} | 10 | {2}"},
            {"32782", "{6, 32782} | 25 | {2}"},
            {"32783", "{0} | 0 | {2}"},
            {"32784", "{6, 32784} | 25 | {2}"},
            {"32785", "{3, 32785} | 10 | {2}"},
            {"32786", "{3, 32786} | 10 | {2}"},
            {"32787", "{2} | 5 | {2}"},
            {"32788", "{2} | 5 | {2}"},
            {"32789", "{3, 32789} | 10 | {2}"},
            {"32792", "{3, 32792} | 10 | {2}"},
            {"32793", "{0} | 0 | {2}"},
        });
    // A second description appears just where OperationalStatus has a second value, so the two
    // arrays stay parallel: 32782 has two of each, 3 has one.
    ControllerCases{"ZOT_TAStorageVolume", {"StatusDescriptions"}, volume}.expect({
        {"1", R"({"Logical Disk Unknown"})"},
        {"2", R"({"Logical Disk is operating properly"})"},
        {"3", R"({"Logical Disk has failed."})"},
        {"32782", R"({"Logical Disk has failed.", "Logical Disk Extended Status: Cached data lost"})"},
    });
}

TEST(VolumeMappings, Redundancy) {
    const std::string volume = R"({"logical_disks": [{"tolerance": $}]})";
    // Tolerances of 0 and below leave both numbers out, while 1 reports them as 1 and 0 without
    // protection. At 12 the flag is true although no numbers are known, so a true flag does not
    // promise that the others are present.
    ControllerCases{
        "ZOT_TAStorageVolume", {"NoSinglePointOfFailure", "DataRedundancy", "PackageRedundancy"}, volume}
        .expect({
            {"-1", "false | absent | absent"},
            {"0", "false | absent | absent"},
            {"1", "false | 1 | 0"},
            {"2", "true | 2 | 1"},
            {"3", "true | 2 | 1"},
            {"4", "true | 1 | 1"},
            {"5", "true | 1 | 1"},
            {"6", "true | 2 | 1"},
            {"8", "true | 1 | 2"},
            {"9", "true | 1 | 2"},
            {"10", "true | 2 | 1"},
            {"11", "true | 2 | 1"},
            {"12", "true | absent | absent"},
        });
    // The setting agrees with the volume except at 10 and 11, where it has no goals but the volume
    // reports 2 and 1. The two mappings cannot be merged without changing one of them.
    ControllerCases{"ZOT_TAStorageSetting",
                    {"NoSinglePointOfFailure", "DataRedundancyGoal", "PackageRedundancyGoal"},
                    volume}
        .expect({
            {"0", "false | absent | absent"},
            {"1", "false | 1 | 0"},
            {"9", "true | 1 | 2"},
            {"10", "true | absent | absent"},
            {"11", "true | absent | absent"},
        });
}

TEST(VolumeMappings, OptionalProperties) {
    const Lines optional{"OSName", "PercentComplete", "RelatedLUN", "CacheVolumeCacheState"};
    // A volume of type 1 has no RelatedLUN even when the inventory supplies one. Type 2 has both
    // cache properties, which fall back to 0 when the inventory is silent. A percentage of -1
    // counts as none.
    ControllerCases{"ZOT_TAStorageVolume", optional, R"({"logical_disks": [{$}]})"}.expect({
        {R"("logical_volume_type": 1, "related_lun": 6)", "absent | absent | absent | absent"},
        {R"("logical_volume_type": 2, "percent_complete": -1)", "absent | absent | 0 | 0"},
    });
}

std::string dataDisks(int count) {
    // Made an array explicitly, because a json value left unset would be dumped as "null" and not
    // as "[]" for a count of 0.
    nlohmann::json disks = nlohmann::json::array();
    for (int id = 0; id < count; ++id) {
        disks.push_back({{"id", id}, {"bay", id}, {"configuration", 2}});
    }
    return disks.dump();
}

TEST(PoolMappings, CapabilitiesFollowTheNumberOfDataDisks) {
    const Lines redundancy{"DataRedundancyMax", "NoSinglePointOfFailure", "PackageRedundancyMax"};
    // DataRedundancyMax depends on parity: 2 for an even number of disks, 0 included, and 1 for an
    // odd one. PackageRedundancyMax goes by thresholds: 0 up to one disk, 1 at three and 2 from
    // four on. So four and seven disks differ in the first number alone.
    ControllerCases{"ZOT_TAStorageCapabilities", redundancy, R"({"physical_disks": $})"}.expect({
        {dataDisks(0), "2 | false | 0"},
        {dataDisks(1), "1 | false | 0"},
        {dataDisks(3), "1 | true | 1"},
        {dataDisks(4), "2 | true | 2"},
        {dataDisks(7), "1 | true | 2"},
    });
}

TEST(PoolMappings, NamesWithoutSlotOrSerialNumber) {
    // The number in each ID rises with the row, and the names reuse it where there is no slot to
    // name: slot 0 reads as embedded, -1 as external.
    ControllerCases{"ZOT_TAStorageCapabilities", {"InstanceID", "ElementName"}, R"({"pci_slot_number": $})"}
        .expect({
            {"0", R"("ZOT_TAStorageCapabilities-1" | "Trove Array Embedded 1")"},
            {"-1", R"("ZOT_TAStorageCapabilities-2" | "Trove Array External 2")"},
            {"", R"("ZOT_TAStorageCapabilities-3" | "Trove Array UNKNOWN-3")"},
        });
    // The pool's name goes by physloc instead, and has no number to fall back on, so a blank stays
    // before the colon. Without a serial number PoolID is absent, and without disks the total is
    // 0, but the pool itself still exists.
    ControllerCases{"ZOT_TAStoragePool", {"InstanceID", "ElementName", "PoolID", "TotalManagedSpace"}}.expect(
        {
            {R"("physloc": {"type": 0})",
             R"("ZOT_TAStoragePool-1-1" | "Trove Array External : Array 1" | absent | 0)"},
            {"", R"("ZOT_TAStoragePool-2-1" | "Trove Array Unknown : Array 1" | absent | 0)"},
        });
}

} // namespace
} // namespace ZOT::Testing
