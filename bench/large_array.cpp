/*
 * Makes inventory texts for any number of disks out of the example inventory. The first enclosure,
 * disk and volume of its first controller serve as patterns, which `multiply` copies and the
 * `make` functions number. The texts are built anew on each call and differ only by the edit that
 * is applied to the disks. The constructor writes the healthy one to the sandbox and notes the
 * time, from which `settledFile` reckons its wait.
 */
#include "large_array.h"

#include "inventory/controller.h"
#include "inventory/file.h"

#include <nlohmann/json.hpp>

#include <string_view>
#include <thread>

namespace ZOT::Bench {
namespace {

using nlohmann::json;

constexpr std::size_t disksInEnclosure = 32;
constexpr std::size_t disksInVolume = 8;
constexpr int dataDisk = 2;
constexpr int spareDisk = 3;
// A value of `status`, while the two above are values of `configuration`; that it equals
// `spareDisk` means nothing.
constexpr int failedDisk = 3;

/// Too long for a string to hold without the heap, as many real ones are.
std::string serialNumber(const char* prefix, std::size_t number) {
    // "PD" and the 14 digits make 16 characters, one more than libstdc++ keeps within the string
    // itself.
    return prefix + std::to_string(10000000000000 + number);
}

json twoPaths() {
    return {{{"port", "1I"}, {"status", 2}}, {{"port", "2E"}, {"status", 2}}};
}

json makeEnclosure(json enclosure, std::size_t number) {
    enclosure.update({{"serial_number", serialNumber("EN", number)},
                      {"box_number", number + 1},
                      {"enclosure_box_number", number + 1},
                      {"drive_bays", disksInEnclosure},
                      {"paths", twoPaths()}});
    return enclosure;
}

// Ids count from 0, boxes and bays from 1. Disk 40 is a spare, as 40 % 8 is 0, and sits in box 40
// / 32 + 1 = 2, bay 40 % 32 + 1 = 9.
json makeDisk(json disk, std::size_t id) {
    disk.update({{"id", id},
                 {"serial_number", serialNumber("PD", id)},
                 {"configuration", id % disksInVolume == 0 ? spareDisk : dataDisk},
                 {"box", id / disksInEnclosure + 1},
                 {"enclosure_box_number", id / disksInEnclosure + 1},
                 {"bay", id % disksInEnclosure + 1},
                 {"paths", twoPaths()}});
    for (const std::string_view counter : Inventory::DiskStatistics::names) {
        // `emplace` leaves a counter alone that the pattern already has, and adds those it lacks.
        disk["disk_statistics"].emplace(counter, id);
    }
    return disk;
}

// Has to agree with `makeDisk` on which disk is a spare: volume 5 gets spare 40 and data disks 41
// to 47.
json makeVolume(json volume, std::size_t number) {
    const std::size_t spareId = number * disksInVolume;
    volume.update({{"serial_number", serialNumber("LV", number)},
                   {"logical_volume_number", number},
                   {"data_disks", json::array()}});
    volume["spare_disks"][0]["id"] = spareId;
    for (std::size_t id = spareId + 1; id < spareId + disksInVolume; ++id) {
        volume["data_disks"].push_back(id);
    }
    return volume;
}

/// Replaces the list by elements that are made from its first one.
void multiply(json& list, std::size_t count, json (*make)(json pattern, std::size_t number)) {
    // A copy, since `clear` destroys the element. An empty list makes `at` throw.
    const json pattern = list.at(0);
    list.clear();
    for (std::size_t number = 0; number < count; ++number) {
        list.push_back(make(pattern, number));
    }
}

template <class Edit>
std::string inventoryText(std::size_t diskCount, Edit editDisks) {
    json inventory = json::parse(Testing::readFile(ZOT_SOURCE_DIR "/examples/inventory.json"));
    json& controller = inventory["controllers"][0];
    // The divisions round down, so the count should be a multiple of 32: 64 disks give 2
    // enclosures and 8 volumes, but 40 would put disks 32 to 39 into a second box that has no
    // enclosure.
    multiply(controller["enclosures"], diskCount / disksInEnclosure, makeEnclosure);
    multiply(controller["physical_disks"], diskCount, makeDisk);
    multiply(controller["logical_disks"], diskCount / disksInVolume, makeVolume);
    editDisks(controller["physical_disks"].get_ref<json::array_t&>());
    return inventory.dump();
}

} // namespace

LargeArray::LargeArray(std::size_t diskCount) : diskCount_(diskCount) {
    sandbox_.writeInventory(healthy());
    written_ = std::chrono::system_clock::now();
}

std::string LargeArray::healthy() const {
    return inventoryText(diskCount_, [](json::array_t&) {});
}

std::string LargeArray::withOneDiskFailed() const {
    return inventoryText(diskCount_, [](json::array_t& disks) { disks.back()["status"] = failedDisk; });
}

std::string LargeArray::withAQuarterPulled() const {
    // Takes out the spare and one data disk of each volume, as with ids 0 and 4 of the first. Of
    // 64 disks 48 stay, while the volumes go on naming the pulled ones.
    return inventoryText(diskCount_, [](json::array_t& disks) {
        std::erase_if(disks, [](const json& disk) { return disk["id"].get<int>() % 4 == 0; });
    });
}

std::filesystem::path LargeArray::settledFile() const {
    // Returns at once when that time has passed, so later calls do not wait again.
    std::this_thread::sleep_until(written_ + Inventory::File::defaultSettlingTime);
    return sandbox_.inventoryFile();
}

} // namespace ZOT::Bench
