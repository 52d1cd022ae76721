#include "story.h"

#include "harness/inventories.h"

#include <array>
#include <string_view>

namespace ZOT::Testing::Story {
namespace {

using nlohmann::json;

constexpr std::string_view lapMark = "LAP";
constexpr std::size_t lapDigits = 8;

/// The two controllers, and what the serial numbers of this lap end in.
struct Scene {
    json& first;
    json& second;
    std::string lap;
};

struct Step {
    void (*change)(const Scene&);
    Lines alerts;
};

/// One more step, without an alert, undoes what these leave: it pulls the new disks and the new enclosure.
const std::array<Step, stepsPerLap - 1> steps{{
    // A disk of the mirror fails, and the spare takes over.
    {[](const Scene& scene) {
         scene.first["physical_disks"][1]["status"] = 3;
         scene.first["physical_disks"][2]["is_active_spare"] = true;
         scene.first["logical_disks"][0]["spare_disks"][0]["replaces"] = 1;
         scene.first["logical_disks"][0]["status"] = 0x8004;
     },
     {"ZOT_TroveArrayDiskDriveIndication 2 SAS1200-D4K81WQB",
      "ZOT_TroveArrayStorageVolumeIndication 3 LV0001A7C41K209"}},
    // It is pulled, and a battery fails.
    {[](const Scene& scene) {
         scene.first["physical_disks"].erase(1);
         scene.second["battery_status"] = 2;
     },
     {"ZOT_TroveArrayIndication 8 SECOND"}},
    // It is replaced, and the fans fail.
    {[](const Scene& scene) {
         scene.first["physical_disks"].push_back(makeDisk(1, "R" + scene.lap, dataDisk));
         scene.first["physical_disks"].back()["bay"] = 2;
         scene.first["enclosures"][0].update({{"overall_status", 6}, {"fan_status", 0x8003}});
     },
     {"ZOT_TroveArrayStorageEnclosureIndication 6 1-1"}},
    // All three recover.
    {[](const Scene& scene) {
         scene.first["physical_disks"][1]["is_active_spare"] = false;
         scene.first["logical_disks"][0]["spare_disks"][0]["replaces"] = -1;
         scene.first["logical_disks"][0]["status"] = 2;
         scene.first["enclosures"][0].update({{"overall_status", 2}, {"fan_status", 0x8001}});
         scene.second["battery_status"] = 1;
     },
     {"ZOT_TroveArrayStorageEnclosureIndication 4 1-1", "ZOT_TroveArrayIndication 6 SECOND",
      "ZOT_TroveArrayStorageVolumeIndication 1 LV0001A7C41K209"}},
    // An enclosure is added, with a volume and its spare, and the old one gets warm.
    {[](const Scene& scene) {
         scene.second["enclosures"].push_back(makeEnclosure(2));
         for (json disk : {makeDisk(8, "D" + scene.lap, dataDisk), makeDisk(9, "S" + scene.lap, spareDisk)}) {
             disk["box"] = disk["enclosure_box_number"] = 2;
             scene.second["physical_disks"].push_back(disk);
         }
         scene.second["logical_disks"].push_back(makeVolume(2, "V" + scene.lap, {8}, {9}));
         scene.second["enclosures"][0]["temp_sensor_status"] = 0x800A;
     },
     {"ZOT_TroveArrayStorageEnclosureTempIndication 8 2-1"}},
    // The new disk gains a path, its volume fails, and so does the other controller.
    {[](const Scene& scene) {
         scene.second["physical_disks"][4]["paths"] = makePaths({"1I", "2E"});
         scene.second["logical_disks"][2]["status"] = 4;
         scene.first["controller_operational_status"] = 3;
     },
     {"ZOT_TroveArrayStorageVolumeIndication 2 VLAP00000000", "ZOT_TroveArrayCntlrIndication 2 TA7C41K209"}},
    // The volume is deleted, and the rest recovers.
    {[](const Scene& scene) {
         scene.second["logical_disks"].erase(2);
         scene.second["physical_disks"][4]["configuration"] = unassignedDisk;
         scene.second["physical_disks"][5]["configuration"] = unassignedDisk;
         scene.second["enclosures"][0]["temp_sensor_status"] = 0x8009;
         scene.first["controller_operational_status"] = 1;
     },
     {"ZOT_TroveArrayStorageEnclosureTempIndication 7 2-1", "ZOT_TroveArrayCntlrIndication 1 TA7C41K209"}},
}};

} // namespace

json inventoryAfter(std::size_t stepCount) {
    static const json initial = fullInventory();
    json inventory = initial;
    std::string lap = std::to_string(stepCount / stepsPerLap);
    lap.insert(0, lapDigits - lap.size(), '0').insert(0, lapMark);
    for (std::size_t step = 0; step < stepCount % stepsPerLap; ++step) {
        steps.at(step).change({inventory["controllers"][0], inventory["controllers"][1], lap});
    }
    return inventory;
}

Lines alertsOfALap() {
    Lines alerts;
    for (const Step& step : steps) {
        alerts.insert(alerts.end(), step.alerts.begin(), step.alerts.end());
    }
    return alerts;
}

std::string asInFirstLap(std::string text) {
    for (std::size_t at = 0; (at = text.find(lapMark, at)) != std::string::npos;) {
        at += lapMark.size();
        text.replace(at, lapDigits, lapDigits, '0');
    }
    return text;
}

} // namespace ZOT::Testing::Story
