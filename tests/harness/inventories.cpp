/*
 * Builds JSON inventories, from single paths and disks up to a whole server. The small makers
 * return fresh values that a caller may change before putting them together. Whole inventories
 * start from the example file and replace or add controllers, so fullInventory depends on what
 * that file contains.
 */
#include "harness/inventories.h"

#include "harness/machine.h"

namespace ZOT::Testing {

using nlohmann::json;

json makePaths(const std::vector<std::string>& ports) {
    json paths = json::array();
    for (const std::string& port : ports) {
        paths.push_back({{"port", port}, {"status", 2}});
    }
    return paths;
}

json makeDisk(int id, const std::string& serialNumber, Configuration configuration) {
    return {{"id", id},
            {"serial_number", serialNumber},
            {"model", "M"},
            {"status", 1},
            {"configuration", configuration},
            {"box", 1},
            {"enclosure_box_number", 1},
            {"bay", id},
            {"paths", makePaths({"1I"})}};
}

json makeVolume(int number, const std::string& serialNumber, const std::vector<int>& dataDisks,
                const std::vector<int>& spareDisks) {
    json spares = json::array();
    for (const int id : spareDisks) {
        // A spare is an object, unlike a data disk's bare number, so fullInventory can add
        // "replaces" to it.
        spares.push_back({{"id", id}});
    }
    return {{"logical_volume_number", number},
            {"serial_number", serialNumber},
            {"status", 2},
            {"data_disks", dataDisks},
            {"spare_disks", spares}};
}

json makeEnclosure(int box) {
    return {{"enclosure_box_number", box}, {"box_number", box}, {"overall_status", 2}, {"fw_version", "1.0"}};
}

json makeController(const std::string& serialNumber) {
    return {{"controller_serial_number", serialNumber}, {"controller_operational_status", 1},
            {"ta_ports", {"1I", "2I", "3E"}},           {"enclosures", json::array({makeEnclosure(1)})},
            {"physical_disks", json::array()},          {"logical_disks", json::array()}};
}

json inventoryWith(std::string_view controllers) {
    json inventory = exampleInventory();
    inventory["controllers"] = json::parse(controllers);
    return inventory;
}

json fullInventory() {
    json inventory = exampleInventory();
    inventory["server"]["is_stormkite"] = true;

    // This is a full copy, so the changes below leave the first controller as it was.
    json second = inventory["controllers"][0];
    second["controller_serial_number"] = "SECOND";
    second["physloc"]["slot"] = second["pci_slot_number"] = 4;
    for (json& disk : second["physical_disks"]) {
        disk["serial_number"] = "2nd \"" + disk["serial_number"].get<std::string>() + "\\";
        disk["paths"] = makePaths({"1I", "2E"});
    }
    // One disk goes without a serial number. The example's first controller must have at least
    // four disks for this index.
    second["physical_disks"][3].erase("serial_number");

    // Two volumes on the same disks, one the other's cache, and a spare that stands in for a disk of both.
    json& volumes =
        second["logical_disks"] = {makeVolume(0, "CACHED", {0, 1}, {2}), makeVolume(1, "CACHE", {0, 1}, {2})};
    // Each related_lun is the other volume's number, so numbers and links must change together.
    volumes[0].update({{"logical_volume_type", 3}, {"related_lun", 1}});
    volumes[1].update({{"logical_volume_type", 2}, {"related_lun", 0}});
    volumes[0]["spare_disks"][0]["replaces"] = volumes[1]["spare_disks"][0]["replaces"] = 1;

    inventory["controllers"].push_back(second);
    return inventory;
}

} // namespace ZOT::Testing
