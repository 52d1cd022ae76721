// After any run of changes and cycles, the model is the one that a fresh load would give.

#include "harness/inventories.h"
#include "harness/machine.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>
#include <set>

namespace ZOT::Testing {
namespace {

using nlohmann::json;

/// Changes two controllers at random, but not in what the model keeps on purpose: a disk that stays keeps its
/// paths and its cage, and a volume lists a spare only while one of its members is one.
class Technician {
public:
    explicit Technician(unsigned seed) : random_(seed) {}

    void change(json& controllers) {
        using Step = void (Technician::*)(json&);
        static constexpr std::array<Step, 11> steps{
            &Technician::swapEnclosure, &Technician::swapDisk,    &Technician::swapDisk,
            &Technician::reconfigure,   &Technician::reconfigure, &Technician::swapVolume,
            &Technician::swapDataDisk,  &Technician::swapSpare,   &Technician::standIn,
            &Technician::renumber,      &Technician::swapBoard};
        if (below(10) == 0) {
            controllers[0]["physical_disks"].swap(controllers[1]["physical_disks"]);
        }
        for (json& controller : controllers) {
            for (int count = below(7); count > 0; --count) {
                (this->*pick(steps))(controller);
            }
            releaseMissingSpares(controller);
        }
    }

private:
    static constexpr int bays = 6;

    // Not a standard distribution, whose numbers differ from one library to the next.
    int below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }

    template <class List>
    auto pick(List& list) -> decltype(list[0]) {
        return list[static_cast<std::size_t>(below(static_cast<int>(list.size())))];
    }

    std::string serialNumber() { return "S" + std::to_string(++made_); }

    /// Removes the elements with this value under the key; false if there were none.
    static bool pull(json& list, const char* key, int value) {
        return std::erase_if(list.get_ref<json::array_t&>(),
                             [&](const json& it) { return it[key] == value; }) != 0;
    }

    /// The disks of a box come and go with it.
    void swapEnclosure(json& controller) {
        const int box = 1 + below(2);
        pull(controller["physical_disks"], "enclosure_box_number", box);
        if (!pull(controller["enclosures"], "enclosure_box_number", box)) {
            controller["enclosures"].push_back(makeEnclosure(box));
        }
    }

    /// Pulls, inserts or replaces. Disk 0 has no serial number, and is in no enclosure.
    void swapDisk(json& controller) {
        const int id = below(bays);
        if (pull(controller["physical_disks"], "id", id) && below(3) == 0) {
            return;
        }
        json disk = makeDisk(id, id == 0 ? "" : serialNumber(), static_cast<Configuration>(1 + below(3)));
        disk["enclosure_box_number"] = id == 0 ? 9 : 1 + below(2);
        disk["disk_statistics"] = json::object();
        if (id != 0) {
            disk["paths"] = below(2) == 0 ? makePaths({"1I"}) : makePaths({"2I", "3E"});
            disk["trove_carrier_auth_status"] = below(3);
        }
        controller["physical_disks"].push_back(disk);
    }

    void reconfigure(json& controller) {
        if (!controller["physical_disks"].empty()) {
            pick(controller["physical_disks"])["configuration"] = 1 + below(3);
        }
    }

    void swapVolume(json& controller) {
        const int number = below(3);
        if (!pull(controller["logical_disks"], "logical_volume_number", number) || below(2) == 0) {
            controller["logical_disks"].push_back(makeVolume(
                number, serialNumber(), {below(bays), below(bays), below(bays)}, {below(bays), below(bays)}));
        }
    }

    void swapDataDisk(json& controller) {
        if (!controller["logical_disks"].empty()) {
            pick(pick(controller["logical_disks"])["data_disks"]) = below(bays);
        }
    }

    void swapSpare(json& controller) {
        const int id = below(bays);
        for (json& volume : controller["logical_disks"]) {
            if (below(2) == 0 && !pull(volume["spare_disks"], "id", id)) {
                volume["spare_disks"].push_back({{"id", id}});
            }
        }
    }

    void standIn(json& controller) {
        for (json& volume : controller["logical_disks"]) {
            for (json& spare : volume["spare_disks"]) {
                spare["replaces"] = below(3) == 0 ? json(-1) : pick(volume["data_disks"]);
            }
        }
    }

    /// The disks stay, but in another order, and all but disk 0 perhaps under other ids: so the volumes'
    /// members change, though their lists do not.
    void renumber(json& controller) {
        std::ranges::reverse(controller["physical_disks"].get_ref<json::array_t&>());
        const int shift = below(bays - 1);
        for (json& disk : controller["physical_disks"]) {
            if (const int id = disk["id"]; id != 0) {
                disk["id"] = 1 + (id + shift) % (bays - 1);
            }
        }
    }

    /// The serial number is in the keys of most of the controller's objects.
    void swapBoard(json& controller) { controller["controller_serial_number"] = serialNumber(); }

    static void releaseMissingSpares(json& controller) {
        const json& disks = controller["physical_disks"];
        for (json& volume : controller["logical_disks"]) {
            std::erase_if(volume["spare_disks"].get_ref<json::array_t&>(), [&](const json& spare) {
                return std::none_of(disks.begin(), disks.end(), [&](const json& disk) {
                    return disk["id"] == spare["id"] && disk["configuration"] == spareDisk;
                });
            });
        }
    }

    std::mt19937 random_;
    int made_ = 0;
};

using Paths = std::multiset<std::string>;

Paths allPaths(Machine& machine) {
    Paths paths;
    const Lines classes = machine.ok("classes").classes;
    for (const std::string& className : classes) {
        if (className.find("_TA") != std::string::npos) {
            const Lines names = machine.names(className);
            paths.insert(names.begin(), names.end());
        }
    }
    return paths;
}

Lines without(const Paths& some, const Paths& others) {
    Lines rest;
    std::ranges::set_difference(some, others, std::back_inserter(rest));
    return rest;
}

class RandomChanges : public testing::TestWithParam<unsigned> {};
INSTANTIATE_TEST_SUITE_P(, RandomChanges, testing::Range(0U, 4U));

TEST_P(RandomChanges, LeaveWhatAFreshLoadGives) {
    Machine machine;
    machine.inventory["controllers"] = {makeController("A"), makeController("B")};
    machine.poll();

    Technician technician(GetParam());
    std::vector<std::pair<json, Paths>> history;
    for (int round = 0; round < 60; ++round) {
        technician.change(machine.inventory["controllers"]);
        machine.poll();
        history.emplace_back(machine.inventory, allPaths(machine));
    }

    for (const auto& [inventory, followed] : history) {
        machine.inventory = inventory;
        machine.save();
        machine.host().cleanUp();
        const Paths fresh = allPaths(machine);
        ASSERT_THAT(without(fresh, followed), testing::IsEmpty())
            << "missing for " << inventory["controllers"];
        ASSERT_THAT(without(followed, fresh), testing::IsEmpty())
            << "left over for " << inventory["controllers"];
    }
}

} // namespace
} // namespace ZOT::Testing
