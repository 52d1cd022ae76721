// The status monitor: when it keeps quiet, how it bears failures, what it logs and what it hands on.

#include "harness/inventories.h"
#include "mra/controller_enumerator.h"
#include "storage/alerts/status_monitor.h"
#include "watched_array.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ZOT::Testing {
namespace {

using nlohmann::json;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::StartsWith;

class Monitor : public ::testing::Test, public WatchedArray {
protected:
    // Three faults on three parts, alerted in the order battery, disk, volume. The tests that
    // spoil the first deliveries count on this order.
    void failBatteryDiskAndVolume() {
        controller()["battery_status"] = 2;
        disk()["status"] = 3;
        volume()["status"] = 4;
    }
};

TEST_F(Monitor, TellsNothingOfWhatHappenedWhileNobodyListened) {
    disk()["status"] = 2;
    EXPECT_THAT(cycle(), IsEmpty());
    failBatteryDiskAndVolume();
    EXPECT_THAT(cycle(), IsEmpty());
    EXPECT_THAT(traps(), IsEmpty());

    // Subscribing brings no account of the faults already there, although the monitor has kept
    // track of them: the disk's return to 1 then counts as a change from 3.
    subscribe();
    EXPECT_THAT(alerts(), IsEmpty());
    disk()["status"] = 1;
    EXPECT_THAT(alerts(), ElementsAre("DiskDrive 1: 3046 8 0 2"));
}

TEST_F(Monitor, DoesNotRepeatAFaultWhenSomethingElseChanges) {
    start();
    failBatteryDiskAndVolume();
    EXPECT_EQ(alerts().size(), 3U);

    // Each of the three faulty parts changes again in another field. The alerts hang on the status
    // itself having changed, so none may come.
    controller()["controller_temperature"] = 60;
    disk()["total_power_on_hours"] = 1;
    volume()["drive_label"] = "lost";
    EXPECT_THAT(alerts(), IsEmpty());
}

TEST_F(Monitor, GoesOnAfterARefusedDelivery) {
    start();
    host().setHook([refusals = 1](std::string_view slot) mutable {
        // The slot is tested first, so calls to other slots do not use up the one refusal.
        return slot == "deliverIndication" && refusals-- > 0 ? CMPI_RC_ERR_FAILED : CMPI_RC_OK;
    });
    failBatteryDiskAndVolume();
    LogCapture log;

    // The refused battery alert is missing from the reply, and the other two still go out.
    EXPECT_THAT(valuesOf(cycle(), "TrapID"), ElementsAre("3046", "3034"));
    EXPECT_THAT(log.takeMessages(), Contains(StartsWith("indication send failure: ")));
    // The trap is written even for the refused alert, and the next cycle does not send that alert
    // again.
    EXPECT_EQ(traps().size(), 3U);
    EXPECT_THAT(alerts(), IsEmpty());
}

TEST_F(Monitor, FinishesItsWorkBeforeItPassesOnAForeignException) {
    start();
    host().setHook([deliveries = 0](std::string_view slot) mutable {
        // The deliveries for battery and disk throw; the one for the volume goes through.
        if (slot == "deliverIndication" && ++deliveries <= 2) {
            throw std::runtime_error("delivery " + std::to_string(deliveries));
        }
        return CMPI_RC_OK;
    });
    failBatteryDiskAndVolume();
    // The new disk shows whether the lists are still renewed after the exceptions; the last line
    // counts two disks.
    controller()["physical_disks"].push_back(makeDisk(1, "NEW"));
    LogCapture log;

    const Host::Reply reply = tryCycle();
    // The first exception ends up in the reply, after the rest of the work is done, and the second
    // goes to the log.
    EXPECT_THAT(reply.message, HasSubstr("delivery 1"));
    EXPECT_THAT(log.takeMessages(), Contains(HasSubstr("delivery 2")));
    EXPECT_THAT(valuesOf(reply.indications, "TrapID"), ElementsAre("3034"));
    EXPECT_EQ(traps().size(), 3U);

    EXPECT_THAT(alerts(), IsEmpty());
    EXPECT_EQ(names("ZOT_TADiskDrive").size(), 2U);
}

TEST_F(Monitor, LogsEachFaultThatItFindsAtStartUpAndHowItIsSent) {
    set("ZOT_LOG", "info");
    failBatteryDiskAndVolume();
    // Status 2 makes start-up look at the controller's parts, as an overall_status of 3 does for
    // the enclosure.
    controller()["controller_operational_status"] = 2;
    enclosure().update({{"overall_status", 3}, {"fan_status", 0x8002}});
    disk()["ssd_wear_status"] = 6;
    LogCapture log;
    start();
    cycle();

    const Lines messages = log.takeMessages();
    auto place = messages.begin();
    for (const char* expected : {
             "send controller CTL operational status not OK",
             "Send Indication 8",
             "Send Trove Array indication: 8",
             "before enclosure check",
             "send TA Enclosure 0 Status bad indication Degraded (3)",
             "Trove Array Enclosure - populating SNMP trap info",
             "Sent snmp trap to eKM 8029",
             "before logical disk check",
             "send TA Logical VOL Disk Status bad indication Failed (4)",
             "Creating TroveArray Indication Storage Volume DB",
             "Send Trove Array Storage Volume indication: 2",
             "set variable names: LogicalVolumeStateChange",
             "Trove Array Storage Volume - populating SNMP trap info",
             "Sent snmp trap to eKM 3034",
             "Trove Array Storage Volume sending SNMP trap info",
             "before physical disk check",
             "TA Physical Disk DISK Status not OK: Failed (3)",
             "set variable properties: Description: DiskDriveStatusChange Drive Interface: 2",
             "Trove Array Disk Drive populating SNMP trap info",
             "Trove Array Disk Drive sending SNMP trap info",
             "calling sentSnmpTrapPassThrough pass the trap 3046 to eKM",
             "TA Physical Disk DISK SSD Wearout Status not OK: Unknown (6)",
             "after first_status check",
         }) {
        // Each search begins where the last one ended, so the order is checked while other
        // messages may lie between. Once a text is missing, place stays at the end and the later
        // texts fail too, so the first failure is the one to look at.
        place = std::find(place, messages.end(), expected);
        EXPECT_NE(place, messages.end()) << expected;
    }
    stop();
}

/// A monitor by itself, with indications off, that has seen the healthy inventory.
class BareMonitor : public Monitor {
protected:
    // The members are built before this body runs, so it can use the monitor. The changes of this
    // first run are dropped.
    BareMonitor() { runMonitor(); }

    ChangeLists runMonitor() {
        save();
        // Follows the save, so that the controllers are read anew from the inventory just written.
        controllers_.expire();
        // Drops what was logged up to here, so a test sees the messages of this run alone.
        log.takeLines();
        ChangeLists changes;
        Outbox nothingSent;
        monitor_.run(false, nothingSent, changes);
        return changes;
    }

    // Declared before logger_, so it is in place before the logger and the monitor are built.
    LogCapture log;

private:
    // Runs while the members are being built: the inventory is saved before controllers_ looks for
    // it, and the log level is set before the Logger is made.
    Logger prepareSandbox() {
        save();
        set("ZOT_LOG", "info");
        return Logger("T");
    }

    // These three members are built in the order of their declaration, which must stay:
    // controllers_ needs logger_, and monitor_ needs both.
    Logger logger_ = prepareSandbox();
    InternalTroveArrayControllerMRA controllers_{logger_};
    // Dereferences the first controller, so the inventory must hold at least one.
    StatusMonitor monitor_{logger_, 2, *controllers_.getNextData(controllers_.getFirstData())};
};

template <class List>
Lines serialNumbers(const List& list) {
    Lines numbers;
    for (const auto& element : list) {
        numbers.push_back(element.getSerialNumber());
    }
    return numbers;
}

TEST_F(BareMonitor, HandsOutTheLastListsWhenNothingChanged) {
    const ChangeLists changes = runMonitor();

    // With nothing changed renewed is false, yet the current lists are filled; the log shows no
    // check of the parts.
    EXPECT_FALSE(changes.renewed);
    EXPECT_THAT(serialNumbers(changes.currentEnclosures), ElementsAre("ENC"));
    EXPECT_THAT(serialNumbers(changes.currentPhysicalDisks), ElementsAre("DISK"));
    EXPECT_THAT(serialNumbers(changes.currentLogicalDisks), ElementsAre("VOL"));
    EXPECT_THAT(log.takeMessages(), ElementsAre("manageDynamic()", "after first_status check",
                                                "after controller check", "return manageDynamic"));
}

TEST_F(BareMonitor, ListsWhatCameAndWent) {
    // A new serial number makes a part another part, so each one is listed both as removed and as
    // new.
    enclosure().update({{"enclosure_box_number", 5}, {"serial_number", "ENC2"}});
    disk()["serial_number"] = "DISK2";
    volume()["serial_number"] = "VOL2";
    const ChangeLists changes = runMonitor();

    EXPECT_TRUE(changes.renewed);
    EXPECT_THAT(serialNumbers(changes.removedEnclosures), ElementsAre("ENC"));
    EXPECT_THAT(serialNumbers(changes.newEnclosures), ElementsAre("ENC2"));
    EXPECT_THAT(serialNumbers(changes.removedPhysicalDisks), ElementsAre("DISK"));
    EXPECT_THAT(serialNumbers(changes.newPhysicalDisks), ElementsAre("DISK2"));
    EXPECT_THAT(serialNumbers(changes.removedLogicalDisks), ElementsAre("VOL"));
    EXPECT_THAT(serialNumbers(changes.newLogicalDisks), ElementsAre("VOL2"));
    EXPECT_THAT(log.takeMessages(),
                IsSupersetOf({"TA CTL Removed Enclosure : ENC", "TA CTL Added Enclosure: ENC2",
                              "TA CTL Removed Physical Disk: DISK", "TA CTL Added Physical Disk: DISK2",
                              "TA CTL Removed Logical Disk: VOL", "TA CTL Added Logical Disk: VOL2"}));
}

TEST_F(BareMonitor, HandsOnEarlierPathsAndMembersForOneTurnOnly) {
    enclosure()["paths"] = disk()["paths"] = makePaths({"2I"});
    disk()["configuration"] = 3;
    controller()["physical_disks"].push_back(makeDisk(1, "NEW"));
    // The volume moves from DISK to NEW, the disk with number 1 that was added above.
    volume()["data_disks"] = {1};
    const ChangeLists changes = runMonitor();

    EXPECT_THAT(serialNumbers(changes.pathChangeEnclosures), ElementsAre("ENC"));
    EXPECT_THAT(serialNumbers(changes.configChangedPhysicalDisks), ElementsAre("DISK"));
    EXPECT_THAT(serialNumbers(changes.spareStateChangePhysicalDisks), IsEmpty());
    ASSERT_THAT(serialNumbers(changes.pathChangePhysicalDisks), ElementsAre("DISK"));
    // These are the paths from before the change: 1I, though the disk is now on 2I.
    EXPECT_EQ(pathsToPortStr(changes.pathChangePhysicalDisks[0].getLastAllPhysicalPaths()), "1I");
    EXPECT_THAT(serialNumbers(changes.currentLogicalDisks[0].getLastAllPhysicalDisks()), ElementsAre("DISK"));

    disk()["is_active_spare"] = true;
    const ChangeLists next = runMonitor();
    EXPECT_THAT(serialNumbers(next.spareStateChangePhysicalDisks), ElementsAre("DISK"));
    EXPECT_THAT(serialNumbers(next.pathChangePhysicalDisks), IsEmpty());
    // A turn later the earlier paths have caught up with the current ones, 2I, and the earlier
    // member is NEW, though neither changed in this run.
    EXPECT_EQ(pathsToPortStr(next.currentPhysicalDisks[0].getLastAllPhysicalPaths()), "2I");
    EXPECT_THAT(serialNumbers(next.currentLogicalDisks[0].getLastAllPhysicalDisks()), ElementsAre("NEW"));
}

TEST_F(BareMonitor, LogsEachChange) {
    // With the battery below, four controller fields change. The mask 0x4441 in the log has four
    // bits set, and the temperature gets no line of its own.
    controller().update(
        {{"fw_version", "5.0"}, {"cache_parity_read_errors", 2}, {"controller_temperature", 60}});
    enclosure()["fan_status"] = 0x8003;
    disk().update({{"paths", makePaths({"1I", "2I"})}, {"is_active_spare", true}});
    // Beyond the 32-bit limit of 4294967295, so a count cut to that width would show in the log.
    volume()["total_blocks"] = 5'000'000'000;
    failBatteryDiskAndVolume();
    runMonitor();

    // This is the whole log in its exact order, so one message more or less fails. Indications are
    // off, yet the messages about creating them still come.
    EXPECT_THAT(log.takeMessages(),
                ElementsAreArray({
                    "manageDynamic()",
                    "after first_status check",
                    "Controller Data count changed: Old: 1 New: 2",
                    "Controller data changed",
                    "Unexpected TA CTL Data Changed ChangeMask: 0x4441",
                    "TA CTL Data FW Change Old: 4.12, New: 5.0",
                    "TA CTL Data Battery Status Change Old: OK (1), New: Failed (2)",
                    "TA CTL Data Parity Cache Read Errors Change Old: 0, New: 2",
                    "after controller check",
                    "Disk vector count changed: Old: 1 New: 2",
                    "cxtor",
                    "Creating TroveArray Indication DB",
                    "cxtor",
                    "Creating TroveArray Indication DB",
                    "TA CTL Changed Enclosure : ENC",
                    "TA Enclosure Fan Status Change Old: OK (32769), New: Failed (32771)",
                    "dxtor",
                    "dxtor",
                    "after enclosure check",
                    "TA CTL Changed Physical Disk: DISK",
                    "TA Physical Disk Path Change Old: Port 1I, box 9, New: Port 1I+2I, box 9",
                    "TA Physical Disk Status Change Old: OK (1), New: Failed (3)",
                    "TA Physical Disk Active Spare Change Old: 0, New: 1",
                    "after physical disk check",
                    "TA CTL Logical Disk 0 last physicals start: 1",
                    "TA CTL Changed Logical Disk: VOL",
                    "TA Logical Disk Total Blocks Change Old: 0, New: 5000000000",
                    "TA Logical Disk Status Change Old: OK (2), New: Failed (4)",
                    "TA CTL Logical Disk 0 last physicals end: 1",
                    "return manageDynamic",
                }));
}

} // namespace
} // namespace ZOT::Testing
