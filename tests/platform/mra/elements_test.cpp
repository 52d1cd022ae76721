#include "inventory/reader.h"
#include "mra/controller_data.h"
#include "mra/enclosure.h"
#include "mra/logical_disk.h"
#include "mra/physical_disk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace ZOT::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Members of an element that differ from those of the element without any, and the mask that says so.
using Changes = std::vector<std::pair<std::string, ChangeMask>>;

constexpr ChangeMask unnamed = 0x80000000;

Inventory::Controller controller(const std::string& members) {
    return Inventory::readMachine(R"({"controllers": [{)" + members + "}]}", "test").controllers.at(0);
}

template <class List, class Record>
List listOf(const std::vector<Record>& records) {
    return List(std::vector<typename List::value_type>(records.begin(), records.end()));
}

EnclosureList enclosures(const std::string& elements) {
    return listOf<EnclosureList>(controller(R"("enclosures": [)" + elements + "]").enclosures);
}

PhysicalDiskList disks(const std::string& elements) {
    return listOf<PhysicalDiskList>(controller(R"("physical_disks": [)" + elements + "]").physicalDisks);
}

LogicalDiskList volumes(const std::string& elements) {
    return listOf<LogicalDiskList>(controller(R"("logical_disks": [)" + elements + "]").logicalDisks);
}

std::vector<int> idsOf(const PhysicalDiskList& list) {
    std::vector<int> ids;
    for (const TroveArrayPhysicalDisk& disk : list) {
        ids.push_back(disk.getId());
    }
    return ids;
}

template <class List>
void expectChanges(List (*make)(const std::string&), const std::string& identity, const Changes& changes) {
    const List last = make("{" + identity + "}");
    EXPECT_FALSE(last[0].compare(last).changed());
    EXPECT_EQ(last[0].compare(List()).mask, 0x1U);
    EXPECT_FALSE(last[0].compare(List()).changed());

    const std::string start = "{" + identity + ", ";
    for (const auto& [members, mask] : changes) {
        const auto comparison = make(start + members + '}')[0].compare(last);
        EXPECT_EQ(comparison.mask, mask) << members;
        EXPECT_EQ(comparison.counterpart, &last[0]);
        EXPECT_TRUE(comparison.changed());
    }
}

TEST(Compare, NamesTheChangesOfAController) {
    for (const auto& [members, mask] :
         Changes{{"", 0},
                 {R"("controller_temperature": 0)", 0x1},
                 {R"("controller_operational_status": 0)", 0x20},
                 {R"("fw_version": "")", 0x40},
                 {R"("manufacturer": "A")", 0x80},
                 {R"("model": "A")", 0x100},
                 {R"("qpx_supported_type": 1)", 0x200},
                 {R"("battery_status": 1)", 0x400},
                 {R"("cache_board_present": 1)", 0x800},
                 {R"("cache_has_battery": 1)", 0x1000},
                 {R"("cache_state": 1)", 0x2000},
                 {R"("cache_parity_read_errors": 1)", 0x4000},
                 {R"("cache_parity_write_errors": 1)", 0x8000},
                 {R"("rebuild_priority": 1)", 0x100000},
                 {R"("expand_priority": 1)", 0x200000},
                 {R"("number_of_sas_ports": 1)", 0x400000},
                 {R"("cache_status": 1)", 0x800000},
                 {R"("number_of_scsi_buses": 1)", 0x1000000},
                 {R"("encryption_self_test_status": 1)", 0x2000000},
                 {R"("encryption_csp_nvram_status": 1)", 0x4000000},
                 {R"("model": "A", "cache_state": 1, "driver_name": "A")", 0x2101}}) {
        EXPECT_EQ(TroveArrayControllerData(controller(members).data).compare({}), mask) << members;
    }
}

TEST(Compare, NamesTheChangesOfAnEnclosure) {
    expectChanges(enclosures, R"("enclosure_box_number": 2)",
                  {{R"("fan_status": 1)", 0x4},
                   {R"("power_supply_status": 1)", 0x8},
                   {R"("temp_sensor_status": 1)", 0x10},
                   {R"("box_number": 1)", 0x20},
                   {R"("paths": [{}])", 0x100},
                   {R"("overall_status": 3, "fan_status": 1)", unnamed | 0x4}});
}

TEST(Compare, NamesTheChangesOfAPhysicalDisk) {
    expectChanges(disks, R"("serial_number": "A")",
                  {{R"("box": 1)", 0x2},
                   {R"("bay": 1)", 0x4},
                   {R"("status": 1)", 0x10},
                   {R"("configuration": 1)", 0x20},
                   {R"("disk_statistics": {})", 0x40},
                   {R"("remaining_blocks": 4294967296)", 0x80},
                   {R"("is_active_spare": true)", 0x100},
                   {R"("paths": [{}])", 0x200},
                   {R"("ssd_wear_status": 1)", 0x400},
                   {R"("id": 9)", unnamed}});
}

TEST(Compare, NamesTheChangesOfALogicalDisk) {
    expectChanges(volumes, R"("serial_number": "A")",
                  {{R"("total_blocks": 1)", 0x2},
                   {R"("drive_label": "A")", 0x4},
                   {R"("tolerance": 1)", 0x8},
                   {R"("status": 1)", 0x10},
                   {R"("data_disks": [1])", unnamed}});
}

TEST(Compare, CountsPathsAsChangedOnlyWhenTheirPortsDiffer) {
    const PhysicalDiskList last = disks(R"({"paths": [{"port": "1I"}, {"port": "2E"}]})");
    for (const auto& [paths, mask] : Changes{{R"({"port": "1I"}, {"port": "2E", "status": 3})", unnamed},
                                             {R"({"port": "2E"}, {"port": "1I"})", unnamed},
                                             {R"({"port": "1I"}, {"port": "3E"})", 0x200},
                                             {R"({"port": "1I"})", 0x200}}) {
        EXPECT_EQ(disks(R"({"paths": [)" + paths + "]}")[0].compare(last).mask, mask) << paths;
    }
}

/// Short lists are walked and long ones have a table; both must give the same answers.
class DiskLookUp : public testing::TestWithParam<int> {};

TEST_P(DiskLookUp, GoesBySerialNumberOrElseByBoxAndBay) {
    std::string elements = R"({"id": 7, "serial_number": "A", "enclosure_box_number": 1, "bay": 1},
                              {"id": 5, "enclosure_box_number": 1, "box": 3, "bay": 2})";
    for (int filler = 100; filler < 100 + GetParam(); ++filler) {
        elements += R"(, {"id": )" + std::to_string(filler) + R"(, "bay": )" + std::to_string(filler) + "}";
    }
    const PhysicalDiskList list = disks(elements);

    EXPECT_EQ(findPhysicalDiskInVector("A", 0, 0, list), &list[0]);
    EXPECT_EQ(findPhysicalDiskInVector("", 1, 2, list), &list[1]);
    EXPECT_EQ(findPhysicalDiskInVector("", 1, 1, list), nullptr);
    EXPECT_EQ(findPhysicalDiskInVector("", 3, 2, list), nullptr);
    EXPECT_EQ(findPhysicalDiskInVector("B", 1, 2, list), nullptr);
    EXPECT_EQ(list.findById(5), &list[1]);
    EXPECT_EQ(list.findById(1), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Lists, DiskLookUp, testing::Values(0, 100));

TEST(Lists, TellNewAndRemovedDisksFromMovedOnes) {
    const auto last = disks(R"({"id": 1, "serial_number": "moves"}, {"id": 2, "serial_number": "goes"},
                               {"id": 3, "bay": 3}, {"id": 4, "bay": 4})");
    const auto present = disks(R"({"id": 9, "serial_number": "comes"}, {"id": 8, "bay": 3},
                                  {"id": 7, "bay": 5}, {"id": 6, "serial_number": "moves", "bay": 6})");
    EXPECT_THAT(idsOf(findNewTAPhysicalDisks(last, present)), ElementsAre(9, 7));
    EXPECT_THAT(idsOf(findRemovedTAPhysicalDisks(last, present)), ElementsAre(2, 4));
}

TEST(Lists, KnowEnclosuresByBoxAndVolumesBySerialNumber) {
    const auto lastBoxes = enclosures(R"({"enclosure_box_number": 1}, {"enclosure_box_number": 2})");
    const auto boxes =
        enclosures(R"({"enclosure_box_number": 2, "box_number": 9}, {"enclosure_box_number": 3})");
    const auto inBox = [](unsigned box) {
        return ElementsAre(testing::Property(&TroveArrayEnclosure::getEnclosureBoxNumber, box));
    };
    EXPECT_EQ(findEnclosureInVector(3, boxes), &boxes[1]);
    EXPECT_THAT(findNewTAEnclosures(lastBoxes, boxes), inBox(3));
    EXPECT_THAT(findRemovedTAEnclosures(lastBoxes, boxes), inBox(1));

    const auto last =
        volumes(R"({"serial_number": "A"}, {"serial_number": "B", "logical_volume_number": 1})");
    const auto present =
        volumes(R"({"serial_number": "C", "logical_volume_number": 1}, {"serial_number": "B"})");
    const auto named = [](const char* serial) {
        return ElementsAre(testing::Property(&TroveArrayLogicalDisk::getSerialNumber, serial));
    };
    EXPECT_EQ(findLogicalDiskInVector("B", present), &present[1]);
    EXPECT_EQ(present.findByVolumeNumber(1), &present[0]);
    EXPECT_THAT(findNewTALogicalDisks(last, present), named("C"));
    EXPECT_THAT(findRemovedTALogicalDisks(last, present), named("A"));
}

TEST(LogicalDisk, HasItsMembersInTheOrderOfTheListSearched) {
    const auto all =
        disks(R"({"id": 3, "bay": 1}, {"id": 0, "bay": 2}, {"id": 2, "bay": 3}, {"id": 1, "bay": 4})");
    const auto fresh = volumes(
        R"({"data_disks": [1, 9, 2, 1], "spare_disks": [{"id": 3, "replaces": 0}, {"id": 2}, {"id": 8, "replaces": -1}]})");
    const TroveArrayLogicalDisk volume = withPresentMembersAsLast(fresh, all)[0];

    EXPECT_THAT(idsOf(volume.getLastAllPhysicalDisks()), ElementsAre(3, 2, 1));
    EXPECT_THAT(fresh[0].getLastAllPhysicalDisks(), IsEmpty());
    EXPECT_THAT(volume.getSpareDiskIds(), ElementsAre(3, 2, 8));
    EXPECT_EQ(volume.getReplacedDiskID(3), 0);
    for (const int idle : {2, 8, 1}) {
        EXPECT_EQ(volume.getReplacedDiskID(idle), std::nullopt);
    }
}

TEST(PhysicalDisk, NamesItsCountersInOrderAndGivesOnlyThoseThatItKeeps) {
    const auto list = disks(
        R"({"disk_statistics": {"ServiceHours": 4294967295, "AbortedCommands": 0, "SeekCount": 18446744073709551615}})");
    std::vector<std::string> kept;
    for (const auto& [name, value] : list[0].getDiskStatistics()) {
        if (value) {
            kept.push_back(std::string(name) + '=' + std::to_string(*value));
        }
    }
    EXPECT_THAT(kept, ElementsAre("AbortedCommands=0", "ServiceHours=4294967295"));
    EXPECT_EQ(disks("{}")[0].getDiskStatistics()[0].value, std::nullopt);
}

TEST(Paths, AreDescribedWithTheirOwnersBox) {
    const std::string twoPaths = R"("enclosure_box_number": 7, "paths": [{"port": "1I"}, {"port": "2E"}])";
    const TroveArrayPhysicalDisk disk = withPresentPathsAsLast(disks(R"({"box": 1, )" + twoPaths + "}"))[0];
    const TroveArrayEnclosure box =
        withPresentPathsAsLast(enclosures(R"({"box_number": 2, )" + twoPaths + "}"))[0];

    EXPECT_EQ(pathsToUserStr(disk.getLastAllPhysicalPaths(), 3), "Port 1I+2E, box 1, bay 3");
    EXPECT_EQ(pathsToUserStr(box.getLastAllPhysicalPaths(), -1), "Port 1I+2E, box 2");
    EXPECT_EQ(pathsToUserStr({}, 0), "No path, bay 0");
    EXPECT_EQ(pathsToUserStr({}, -1), "No path");
    EXPECT_EQ(disk.getPort(), "1I");
    EXPECT_EQ(disks("{}")[0].getPort(), "");

    const PhysicalPathList last({{"2E", 9, 0}, {"3E", 9, 0}});
    EXPECT_EQ(pathsToPortStr(findNewTAPhysicalPaths(last, disk.getPaths())), "1I");
}

TEST(CodeTexts, ExistForEveryCodeThatRaisesAnAlert) {
    for (int status = 0x8000; status <= 0x8019; ++status) {
        EXPECT_EQ(TroveArrayLogicalDisk::statusToStr(status) == "Unknown",
                  status == 0x800F || status > 0x8018)
            << status;
        EXPECT_EQ(TroveArrayPhysicalDisk::diskStatusToStr(status) == "Unknown", status > 0x8007) << status;
    }
    for (int tolerance = 1; tolerance <= 11; ++tolerance) {
        EXPECT_THAT(TroveArrayLogicalDisk::toleranceToStr(tolerance), testing::StartsWith("RAID "));
    }
    EXPECT_EQ(TroveArrayLogicalDisk::toleranceToStr(2), "RAID 1");
}

} // namespace
} // namespace ZOT::Testing
