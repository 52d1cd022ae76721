#include "harness/expectations.h"
#include "harness/inventories.h"
#include "harness/machine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace ZOT::Testing {
namespace {

using testing::ElementsAre;

const std::string controllerView = "root/cimv2:KVVC_TAController";
const std::string firmwareView = "root/cimv2:KVVC_TAControllerFirmware";
const std::string batteryView = "root/cimv2:KVVC_TABattery";
const std::string volumeView = "root/cimv2:KVVC_TAStorageVolume";
const std::string extentView = "root/cimv2:KVVC_TAStorageExtent";

/// The second controller has it all; the first has one disk and one volume, and no battery.
class Views : public testing::Test, protected Machine {
protected:
    Views()
        : Machine(inventoryWith(R"([
          {
            "cache_has_battery": 2,
            "physical_disks": [{"serial_number": "X", "model": "M"}], "logical_disks": [{"serial_number": "W"}]
          },
          {
            "manufacturer": "Acme", "model": "RAID 9000", "fw_version": "4.12", "pci_slot_number": 3,
            "controller_operational_status": 1, "cache_has_battery": 1, "battery_status": 1,
            "physical_disks": [
              {
                "id": 7, "serial_number": " D 1", "model": "SAS 300", "status": 1, "configuration": 3, "box": 2,
                "enclosure_box_number": 8, "bay": 5, "paths": [{"port": "1I"}, {"port": "2E"}],
                "block_size": 512, "total_blocks": 585937500
              },
              {"id": 8, "serial_number": "D2", "model": "M"},
              {"id": 9, "serial_number": "D3", "model": "M"}
            ],
            "logical_disks": [{
              "serial_number": "V 1", "logical_volume_number": 2, "status": 2, "tolerance": 2, "block_size": 4096,
              "total_blocks": 73400319, "data_disks": [9, 4, 8], "spare_disks": [{"id": 7}]
            }]
          }])")) {}

    nlohmann::json& controller(std::size_t index) { return inventory["controllers"][index - 1]; }
    Host::Instance second(const std::string& className) { return instances(className).at(1); }

    /// The four keys of a device of the host, as its first properties.
    std::string keys(const std::string& className, const std::string& deviceId) {
        return "string CreationClassName = \"" + className + "\"\nstring DeviceID = \"" + deviceId +
               "\"\nstring SystemCreationClassName = \"ZOT_ComputerSystem\"\nstring SystemName = \"" +
               second(controllerView).path.host + '"';
    }
};

/// What the views' classes inherit with a default, and the views leave alone.
const std::string enabledStateDefaults = R"(
        uint16 EnabledState = 5
        uint16 RequestedState = 12
        uint16 EnabledDefault = 2
        uint16 TransitioningToState = 12)";

TEST_F(Views, ControllerFirmwareAndBattery) {
    expectInstance(second(controllerView), R"(
        root/cimv2:KVVC_TAController.CreationClassName="KVVC_TAController",Name="vmwControllerKVTA2"
        string CreationClassName = "KVVC_TAController"
        string Name = "vmwControllerKVTA2"
        string ElementName = "AcmeRAID 9000 Controller : Slot 3 : KVTA2"
        uint16 HealthState = 5)" + enabledStateDefaults);
    expectInstance(second(firmwareView), R"(
        root/cimv2:KVVC_TAControllerFirmware.InstanceID="KVX:Trove Array Controller KVTA2"
        string InstanceID = "KVX:Trove Array Controller KVTA2"
        string ElementName = "Trove Array Controller KVTA2"
        string Caption = "Trove Array Controller KVTA2 Firmware"
        string Name = "Trove Array Controller KVTA2 Firmware"
        string VersionString = "4.12"
        string Manufacturer = "Acme"
        boolean IsLargeBuildNumber = false
        boolean IsEntity = false)");
    EXPECT_EQ(summaryOf(instances(firmwareView).at(0), {"VersionString", "Manufacturer"}), "absent | absent");
    expectProperties(only(batteryView), keys("KVVC_TABattery", "Battery on KVTA2") + R"(
        string ElementName = "Battery on KVTA2"
        uint16 HealthState = 5
        uint16 BatteryStatus = 3)" + enabledStateDefaults);
}

TEST_F(Views, VolumeAndExtent) {
    // One block short of 280 GB, but whole megablocks are counted first.
    expectProperties(second(volumeView), keys("KVVC_TAStorageVolume", "KVVC_TAStorageVolume-V1") + R"(
        uint16 HealthState = 5
        uint64 BlockSize = 4096
        uint64 NumberOfBlocks = 73400319
        string ElementName = "Logical Volume 3 on KVTA2 : RAID 1 : 276GB : Disk 3,2,1 : OK")" +
                                             enabledStateDefaults + R"(
        boolean Primordial = false)");
    expectProperties(second(extentView), keys("KVVC_TAStorageExtent", "KVVC_TAStorageExtent-SAS300-D1") + R"(
        string Caption = "Disk 1 on KVTA2"
        uint16 HealthState = 5
        uint64 BlockSize = 512
        uint64 NumberOfBlocks = 585937500
        string ElementName = "Disk 1 on KVTA2 : Port 1I Box 2 Bay 5 : 279GB : Spare Disk : OK"
        boolean Primordial = true
        string Name = " D 1")" + enabledStateDefaults);

    EXPECT_EQ(valueOf(instances(volumeView).at(0), "ElementName"),
              R"("Logical Volume 1 on KVTA1 : Unknown : 0GB : Unknown")");
    EXPECT_EQ(valueOf(instances(extentView).at(0), "ElementName"),
              R"("Disk 1 on KVTA1 : Port  Box 0 Bay 0 : 0GB : Unknown")");
}

TEST_F(Views, ShowFreshDataUnderTheirOldKeysUntilThePoll) {
    names(extentView);
    controller(2).update(
        {{"controller_operational_status", 3}, {"battery_status", 2}, {"fw_version", "5.0"}});
    controller(2)["physical_disks"].erase(0);
    controller(2)["logical_disks"].clear();
    save();

    EXPECT_EQ(valueOf(second(controllerView), "HealthState"), "20");
    EXPECT_EQ(valueOf(only(batteryView), "HealthState"), "20");
    EXPECT_EQ(valueOf(second(firmwareView), "VersionString"), R"("5.0")");
    EXPECT_EQ(summaryOf(second(extentView), {"DeviceID", "Name"}),
              R"("KVVC_TAStorageExtent-SAS300-D1" | "D2")");
    expectProperties(instances(extentView).at(3), keys("KVVC_TAStorageExtent", "KVVC_TAStorageExtent-M-D3") +
                                                      R"(
        string Caption = "Disk 3 on KVTA2"
        string ElementName = "Disk 3 on KVTA2"
        boolean Primordial = true
        string Name = "")" + enabledStateDefaults);
    expectProperties(second(volumeView), keys("KVVC_TAStorageVolume", "KVVC_TAStorageVolume-V1") + R"(
        string ElementName = "Logical Volume 3 on KVTA2")" +
                                             enabledStateDefaults + R"(
        boolean Primordial = false)");
}

TEST_F(Views, AreRebuiltForTheControllersWhoseDisksChanged) {
    const auto deviceIds = [&](const std::string& className) {
        return valuesOf(instances(className), "DeviceID");
    };
    names(extentView);

    // New views come last, which shows whose were made anew.
    controller(1)["physical_disks"][0]["serial_number"] = "Y";
    poll();
    EXPECT_THAT(deviceIds(volumeView),
                ElementsAre(R"("KVVC_TAStorageVolume-V1")", R"("KVVC_TAStorageVolume-W")"));
    EXPECT_THAT(valuesOf(instances(extentView), "Name"),
                ElementsAre(R"(" D 1")", R"("D2")", R"("D3")", R"("Y")"));

    controller(1)["logical_disks"].clear();
    controller(2)["physical_disks"].erase(0);
    controller(2)["logical_disks"].push_back({{"serial_number", "V2"}, {"logical_volume_number", 5}});
    poll();
    EXPECT_THAT(deviceIds(extentView),
                ElementsAre(R"("KVVC_TAStorageExtent-M-Y")", R"("KVVC_TAStorageExtent-M-D2")",
                            R"("KVVC_TAStorageExtent-M-D3")"));
    EXPECT_THAT(valuesOf(instances(volumeView), "ElementName"),
                ElementsAre(R"("Logical Volume 3 on KVTA2 : RAID 1 : 276GB : Disk 2,1 : OK")",
                            R"("Logical Volume 6 on KVTA2 : Unknown : 0GB : Unknown")"));
}

TEST_F(Views, AreLeftAloneWhileNoDiskChanges) {
    set("ZOT_LOG", "info");
    LogCapture log;
    names(extentView);
    const auto rebuiltByPoll = [&] {
        log.takeMessages();
        poll();
        Lines messages = log.takeMessages();
        std::erase_if(messages, [](const std::string& message) {
            return !message.ends_with("::KVVC_TAStorageExtent");
        });
        return messages.size();
    };

    controller(1)["cache_has_battery"] = 1;
    EXPECT_EQ(rebuiltByPoll(), 0U);
    EXPECT_EQ(names(batteryView).size(), 1U);
    controller(2)["physical_disks"][0]["status"] = 3;
    EXPECT_EQ(rebuiltByPoll(), 3U);
    EXPECT_EQ(rebuiltByPoll(), 0U);
}

TEST(ViewMappings, Controller) {
    ControllerCases{controllerView, {"ElementName", "HealthState"}}.expect({
        {R"("pci_slot_number": 0, "controller_operational_status": 2)",
         R"(" Controller : Embedded : KVTA1" | 10)"},
        {R"("pci_slot_number": -1, "controller_operational_status": 4)", R"(" Controller : KVTA2" | 0)"},
        {"", R"(" Controller : KVTA3" | 0)"},
    });
    ControllerCases{batteryView, {"HealthState", "BatteryStatus"}, R"({"cache_has_battery": 1, $})"}.expect({
        {R"("battery_status": 2)", "20 | 2"},
        {R"("battery_status": 3)", "10 | 11"},
        {R"("battery_status": 4)", "0 | 2"},
        {R"("model": "without a battery status")", "0 | 2"},
    });
}

TEST(ViewMappings, Health) {
    ControllerCases{volumeView, {"HealthState"}, R"({"logical_disks": [{"status": $}]})"}.expect(
        {{"1", "0"}, {"3", "25"}, {"32777", "10"}, {"32784", "25"}, {"32787", "5"}});
    ControllerCases{extentView, {"HealthState"}, R"({"physical_disks": [{"status": $}]})"}.expect(
        {{"0", "0"},
         {"2", "10"},
         {"3", "25"},
         {"4", "25"},
         {"5", "0"},
         {"32768", "10"},
         {"32769", "10"},
         {"32770", "10"},
         {"32771", "10"},
         {"32772", "10"},
         {"32773", "5"},
         {"32774", "10"},
         {"32775", "10"},
         {"32776", "0"}});
}

} // namespace
} // namespace ZOT::Testing
