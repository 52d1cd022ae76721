#pragma once

#include "harness/machine.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace ZOT::Testing {

/// A healthy machine whose second controller has one enclosure, one disk and one volume. Its numbers all
/// differ, so that one cannot pass for another.
class WatchedArray : public Machine {
public:
    WatchedArray() : Machine(healthyInventory()) {}

    static nlohmann::json healthyInventory();

    nlohmann::json& controller() { return inventory["controllers"][1]; }
    nlohmann::json& enclosure() { return controller()["enclosures"][0]; }
    nlohmann::json& disk() { return controller()["physical_disks"][0]; }
    nlohmann::json& volume() { return controller()["logical_disks"][0]; }

    /// Starts the providers on the inventory as it is now, and subscribes.
    void start();

    /// Saves the inventory and runs the storage provider's cycle alone, whatever its status.
    Host::Reply tryCycle();

    /// The indications of a cycle, which must succeed.
    std::vector<Host::Instance> cycle();

    /// A cycle's alerts in short: "DiskDrive 2: 3046 16 4660 3" is the class, the event, and those of the
    /// `varyingProperties` that it has. Also checks what holds for every alert: its trap says what its
    /// properties say, it names an instance that exists, and the next cycle does not repeat it.
    Lines alerts();

    static constexpr const char* varyingProperties[] = {
        "DeviceOperationalStatus", "TrapID",
        "kvcHoTrapFlags",          "kvcDaCtrlrBoardStatus",
        "kccDaAccelStatus",        "kvcDaAccelErrCode",
        "kvcDaLogDrvStatus",       "kvcDaPhyDrvFailureCode",
        "kvcDaPhyDrvStatus",       "kvcDaPhyDrvSSDWearStatus",
        "kvcTAEncTempTrapStatus",  "kvcSsBoxFanorPowerSupplyStatus",
    };
};

/// A line of traps.jsonl: its number, then "OID type length value" for each varbind.
Lines describeTrap(const nlohmann::json& trap);

} // namespace ZOT::Testing
