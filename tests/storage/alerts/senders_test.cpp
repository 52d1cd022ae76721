// What each sender makes of an event, in full.

#include "common/zot_util.h"
#include "watched_array.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace ZOT::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::MatchesRegex;

// The search resumes behind the inserted text, so a replacement that contains the part is not
// replaced again and the loop ends. The part must not be empty, because an empty string is found
// at any position.
std::string replaced(std::string text, const std::string& part, const std::string& by) {
    for (auto place = text.find(part); place != std::string::npos;
         place = text.find(part, place + by.size())) {
        text.replace(place, part.size(), by);
    }
    return text;
}

/// Fills in HOST, and "~" for the maker's OID.
Lines expanded(Lines lines) {
    for (std::string& line : lines) {
        line = replaced(replaced(line, "HOST", ZOTUtil::getHostName()), "~", "1.3.6.1.4.1.32473");
    }
    return lines;
}

/// The properties that are not on every alert, and a line "..." in place of the record's fields.
Lines ownProperties(const Host::Instance& alert) {
    // The alert must have SystemName, Description and NetworkIPAddress, in that order. For a
    // missing line the search yields the end of the list, which may be neither written to nor
    // stepped past.
    Lines lines = describe(alert);
    // Looks through the lines as they are when it is called. Erasing invalidates iterators, so
    // positions are looked up anew after the first erase.
    const auto line = [&](const char* start) {
        return std::ranges::find_if(lines, [&](const std::string& it) { return it.starts_with(start); });
    };
    *lines.erase(line("string Description"), line("string NetworkIPAddress")) = "...";
    lines.erase(lines.begin(), line("string SystemName") + 1);
    return lines;
}

// Joins the watched array to the test fixture. Typically alertFor breaks one element and returns
// the indication, then expectTrap reads the trap of the same change. The order matters: expectTrap
// takes the first trap since the last reading, and alertFor did that reading just before the
// change.
class Senders : public ::testing::Test, public WatchedArray {
protected:
    /// The one alert that comes of changing an element so.
    Host::Instance alertFor(nlohmann::json& element, const nlohmann::json& change) {
        // Starting anew makes the first cycle a baseline, whose indications are ignored. A test
        // may therefore prepare the inventory beforehand, or call this twice, and still get one
        // alert for the last change.
        start();
        cycle();
        // Takes the traps written so far out of the way, so that the next one read belongs to the
        // change.
        traps();
        // Merges the keys and keeps the others. The element must be a reference into the
        // inventory, since cycle() saves that before it runs the provider.
        element.update(change);
        std::vector<Host::Instance> sent = cycle();
        EXPECT_EQ(sent.size(), 1U);
        return std::move(sent.at(0));
    }

    // An expected varbind reads "OID type length value". Type 2 is an integer and type 4 a string
    // with its length in bytes, as in 4 14 "T620 in Slot 6". The trap flags and the host name come
    // before the element's own varbinds.
    void expectTrap(int number, int flags, const Lines& ownVarbinds) {
        // The host name is put in here rather than through "HOST", because a trap holds at most 47
        // bytes of it and the length must agree.
        Lines lines{std::to_string(number), "~.11.2.11.1 2 4 " + std::to_string(flags),
                    "1.3.6.1.2.1.1.5 4 " + std::to_string(ZOTUtil::getHostName().substr(0, 47).size()) +
                        " \"" + ZOTUtil::getHostName().substr(0, 47) + '"'};
        lines.insert(lines.end(), ownVarbinds.begin(), ownVarbinds.end());
        EXPECT_EQ(describeTrap(traps().at(0)), expanded(lines));
    }
};

// NOLINTBEGIN(bugprone-suspicious-missing-comma): long lines are written in pieces.

TEST_F(Senders, OfTheBoard) {
    const Host::Instance alert = alertFor(controller(), {{"controller_operational_status", 3}});

    EXPECT_EQ(alert.path.className, "ZOT_TroveArrayCntlrIndication");
    // IndicationOIDs runs parallel to the properties from TrapID on. Its first entry is the OID of
    // the trap, the two empty ones stand for kvcHoTrapFlags and sysName, and the last two belong
    // to kvcDaCtrlrSlot and kvcDaCtrlrBoardStatus. Their final 2 is the index of the controller,
    // the second in the inventory.
    EXPECT_EQ(ownProperties(alert),
              expanded({
                  R"(string AlertingManagedElement = "//HOST/root/kvx:ZOT_TAArrayController.)"
                  R"(CreationClassName=\"ZOT_TAArrayController\",Name=\"CTL\"")",
                  "uint16 AlertingElementFormat = 2",
                  R"(string HWLogicalLocation = "T620 in Slot 3")",
                  R"(string HWFirmwareVersion = "Trove Array Controller:4.12")",
                  R"(string HWManufacturer = "Korvane")",
                  R"(string HWSerialNumber = "Trove Array Controller:CTL")",
                  R"(string DeviceModel = "T620")",
                  "...",
                  R"(string[] VariableNames = {"FailureDescription", "CacheSizeTotal", "CacheSerialNumber"})",
                  "uint16[] VariableTypes = {1, 5, 1}",
                  R"(string[] VariableValues = {"ControllerStateChange", "3221226495", "CACHE"})",
                  "sint32 TrapID = 3015",
                  "sint32 kvcHoTrapFlags = 16",
                  R"(string sysName = "HOST")",
                  "sint32 kvcDaCtrlrSlot = 3",
                  "sint32 kvcDaCtrlrBoardStatus = 3",
                  R"(string[] IndicationOIDs = {"~.0.3015", "", "", "~.3.2.2.1.1.5.2", "~.3.2.2.1.1.10.2"})",
              }));
    expectTrap(3015, 16, {"~.3.2.2.1.1.5.2 2 4 3", "~.3.2.2.1.1.10.2 2 4 3"});
}

TEST_F(Senders, OfTheCacheTellTheNewDataUnderTheOldName) {
    // The serial number changes together with the cache, to tell the name of the instance from its
    // data. The path and HWSerialNumber stay with "CTL", while firmware 5.0 and slot 6 are already
    // the new values.
    const Host::Instance alert = alertFor(controller(), {{"cache_status", 3},
                                                         {"cache_state", 4},
                                                         {"fw_version", "5.0"},
                                                         {"pci_slot_number", 6},
                                                         {"controller_serial_number", "NEW"}});

    EXPECT_EQ(alert.path.className, "ZOT_TroveArrayIndication");
    // The cache size is given in bytes in VariableValues but in units of 1024 bytes in
    // kvcDaAccelTotalMemory, rounded down: 3221226495 is 3145728 * 1024 + 1023. The new
    // cache_status 3 becomes kccDaAccelStatus 5, while cache_state 4 stays 4 in kvcDaAccelErrCode.
    EXPECT_EQ(ownProperties(alert),
              expanded({
                  R"(string AlertingManagedElement = "//HOST/root/kvx:ZOT_TAArrayController.)"
                  R"(CreationClassName=\"ZOT_TAArrayController\",Name=\"CTL\"")",
                  "uint16 AlertingElementFormat = 2",
                  R"(string HWLogicalLocation = "T620 in Slot 6")",
                  R"(string HWFirmwareVersion = "Trove Array Controller:5.0")",
                  R"(string HWManufacturer = "Korvane")",
                  R"(string HWSerialNumber = "Trove Array Controller:CTL")",
                  R"(string DeviceModel = "T620")",
                  "...",
                  R"(string[] VariableNames = {"FailureDescription", "CacheSizeTotal", "CacheSerialNumber"})",
                  "uint16[] VariableTypes = {1, 5, 1}",
                  R"(string[] VariableValues = {"ControllerCacheStateChange", "3221226495", "CACHE"})",
                  "sint32 TrapID = 3038",
                  "sint32 kvcHoTrapFlags = 12",
                  R"(string sysName = "HOST")",
                  R"(string kvcDaCtrlrHwLocation = "T620 in Slot 6")",
                  R"(string kvcDaCtrlrModel = "27")",
                  "sint32 kcvDaAccelCtrlrIndex = 2",
                  R"(string kvcDaAccelSerialNumber = "CACHE")",
                  "sint32 kvcDaAccelTotalMemory = 3145728",
                  "sint32 kccDaAccelStatus = 5",
                  "sint32 kvcDaAccelErrCode = 4",
                  R"(string[] IndicationOIDs = {"~.0.3038", "", "", "~.3.2.2.1.1.20.2", "~.3.2.2.1.1.2.2", )"
                  R"("~.3.2.2.2.1.1.2", "~.3.2.2.2.1.11.2", "~.3.2.2.2.1.12.2", "~.3.2.2.2.1.2.2", )"
                  R"("~.3.2.2.2.1.5.2"})",
              }));
    expectTrap(3038, 12,
               {R"(~.3.2.2.1.1.20.2 4 14 "T620 in Slot 6")", R"(~.3.2.2.1.1.2.2 4 2 "27")",
                "~.3.2.2.2.1.1.2 2 4 2", R"(~.3.2.2.2.1.11.2 4 5 "CACHE")", "~.3.2.2.2.1.12.2 2 4 3145728",
                "~.3.2.2.2.1.2.2 2 4 5", "~.3.2.2.2.1.5.2 2 4 4"});
}

TEST_F(Senders, OfAVolume) {
    // Set before alertFor, so that the first cycle learns it as the earlier status. It comes back
    // as {3, 32772}: a translated status, then the raw code 0x8004 in decimal.
    volume()["status"] = 0x8004;
    const Host::Instance alert = alertFor(volume(), {{"status", 4}});

    // logical_volume_number 5 is shown as 6, both in the location and at the end of the OIDs. The
    // new status 4 appears as 6 and the raw 4 in DeviceOperationalStatus, but as 3 in
    // kvcDaLogDrvStatus. The location follows "..." here, because a volume has it after the
    // record's fields.
    EXPECT_EQ(
        ownProperties(alert),
        expanded({
            R"(string AlertingManagedElement = "//HOST/root/kvx:ZOT_TAStorageVolume.)"
            R"(SystemCreationClassName=\"ZOT_TAArraySystem\",CreationClassName=\"ZOT_TAStorageVolume\",)"
            R"(SystemName=\"CTL\",DeviceID=\"VOL\"")",
            "uint16 AlertingElementFormat = 2",
            "...",
            R"x(string HWLogicalLocation = "Logical Volume 6 (RAID 5)")x",
            R"(string[] VariableNames = {"FailureDescription"})",
            "uint16[] VariableTypes = {1}",
            R"(string[] VariableValues = {"StorageVolumeStateChange"})",
            "uint16[] DeviceOperationalStatus = {6, 4}",
            "uint16[] DeviceOperationalStatusPrevious = {3, 32772}",
            "sint32 TrapID = 3034",
            "sint32 kvcHoTrapFlags = 16",
            R"(string sysName = "HOST")",
            R"x(string kvcDaCtrlrHwLocation = "Logical Volume 6 (RAID 5)")x",
            "sint32 kvcDaLogDrvCtlrIndex = 2",
            "sint32 kcvDaLogDrvIndex = 6",
            "sint32 kvcDaLogDrvStatus = 3",
            R"(string[] IndicationOIDs = {"~.0.3034", "", "", "~.3.2.2.1.1.20.2", "~.3.2.3.1.1.1.2.6", )"
            R"("~.3.2.3.1.1.2.2.6", "~.3.2.3.1.1.4.2.6"})",
        }));
    expectTrap(3034, 16,
               {R"x(~.3.2.2.1.1.20.2 4 25 "Logical Volume 6 (RAID 5)")x", "~.3.2.3.1.1.1.2.6 2 4 2",
                "~.3.2.3.1.1.2.2.6 2 4 6", "~.3.2.3.1.1.4.2.6 2 4 3"});
}

TEST_F(Senders, OfAVolumeKnowNoEarlierStatusAtStartUp) {
    // The volume has its problem from the start, so the first cycle has nothing to compare it with
    // and the property is left out altogether.
    volume()["status"] = 4;
    start();
    EXPECT_THAT(valuesOf(cycle(), "DeviceOperationalStatusPrevious"), ElementsAre("absent"));

    // As an earlier status 0x800F gives {0} alone, without the raw code that follows the 3 for
    // 0x8004. alertFor starts the providers again, so the status 4 from above plays no part.
    volume()["status"] = 0x800F;
    EXPECT_EQ(valueOf(alertFor(volume(), {{"status", 2}}), "DeviceOperationalStatusPrevious"), "{0}");
}

TEST_F(Senders, OfADisk) {
    const Host::Instance alert = alertFor(disk(), {{"status", 3}});

    // kvcDaPhyDrvIndex joins the enclosure's number and the bay: 4 * 65536 + 7 = 262151, which
    // also ends the drive's OIDs. The box in the texts is the separate key "box", 9, whereas
    // kvcDaPhyDrvBusNumber is the enclosure's 4. Interface 2 stays 2 in DriveInterface but becomes
    // 3 in kvcDaPhyDrvType. The "-1" stands where the OID of a wear status would be.
    EXPECT_EQ(
        ownProperties(alert),
        expanded({
            R"(string AlertingManagedElement = "//HOST/root/kvx:ZOT_TADiskDrive.)"
            R"(SystemCreationClassName=\"ZOT_TAArraySystem\",CreationClassName=\"ZOT_TADiskDrive\",)"
            R"(SystemName=\"CTL\",DeviceID=\"SSD480-DISK\"")",
            "uint16 AlertingElementFormat = 2",
            R"(string HWFirmwareVersion = "Trove Array Physical Drive:1.4")",
            R"(string HWLogicalLocation = "Physical Volume Port 1I, box 9, bay 7")",
            R"(string HWPhysicalLocation = "7")",
            R"(string DeviceControllerLogicalLocation = "T620 in Slot 3")",
            R"(string HWSerialNumber = "Trove Array Physical Disk:DISK")",
            R"(string DeviceModel = "SSD 480")",
            "...",
            R"(string[] VariableNames = {"FailureDescription", "DriveInterface", "LastFailureDescription"})",
            "uint16[] VariableTypes = {1, 4, 1}",
            R"(string[] VariableValues = {"DiskDriveStatusChange", "2", "Failure code 4660"})",
            "sint32 TrapID = 3046",
            "sint32 kvcHoTrapFlags = 16",
            R"(string sysName = "HOST")",
            R"(string kvcDaCntlrHwLocation = "T620 in Slot 3")",
            "sint32 kvcDaPhyDrvCntlrIndex = 2",
            "sint32 kvcDaPhyDrvIndex = 262151",
            R"(string kvcDaPhyDrvLocationString = "Physical Volume Port 1I, box 9, bay 7")",
            "sint32 kvcDaPhyDrvType = 3",
            R"(string kvcDaPhyDrvModel = "SSD 480")",
            R"(string kvcDaPhyDrvFWRev = "1.4")",
            R"(string kvcDaPhyDrvSerialNum = "DISK")",
            "sint32 kvcDaPhyDrvFailureCode = 4660",
            "sint32 kvcDaPhyDrvStatus = 3",
            "sint32 kvcDaPhyDrvBusNumber = 4",
            R"(string[] IndicationOIDs = {"~.0.3046", "", "", "~.3.2.2.1.1.20.2", "~.3.2.5.1.1.1.2.262151", )"
            R"("~.3.2.5.1.1.2.2.262151", "~.3.2.5.1.1.64.2.262151", "~.3.2.5.1.1.60.2.262151", )"
            R"("~.3.2.5.1.1.3.2.262151", "~.3.2.5.1.1.4.2.262151", "~.3.2.5.1.1.51.2.262151", )"
            R"("~.3.2.5.1.1.55.2.262151", "~.3.2.5.1.1.37.2.262151", "~.3.2.5.1.1.50.2.262151", "-1"})",
        }));
    expectTrap(3046, 16,
               {
                   R"(~.3.2.2.1.1.20.2 4 14 "T620 in Slot 3")",
                   "~.3.2.5.1.1.1.2.262151 2 4 2",
                   "~.3.2.5.1.1.2.2.262151 2 4 262151",
                   R"(~.3.2.5.1.1.64.2.262151 4 37 "Physical Volume Port 1I, box 9, bay 7")",
                   "~.3.2.5.1.1.60.2.262151 2 4 3",
                   R"(~.3.2.5.1.1.3.2.262151 4 7 "SSD 480")",
                   R"(~.3.2.5.1.1.4.2.262151 4 3 "1.4")",
                   R"(~.3.2.5.1.1.51.2.262151 4 4 "DISK")",
                   "~.3.2.5.1.1.55.2.262151 2 2 4660",
                   "~.3.2.5.1.1.37.2.262151 2 4 3",
                   "~.3.2.5.1.1.50.2.262151 2 4 4",
               });
}

TEST_F(Senders, OfAnEnclosure) {
    const Host::Instance alert = alertFor(enclosure(), {{"fan_status", 0x8002}});

    // The instance is named by the controller's index and the box number as stored, "2-4", while
    // kvcSsBoxBusIndex and the OIDs use one more, 5. The raw fan status 0x8002 is reported as 5
    // too, which has nothing to do with that index.
    EXPECT_EQ(ownProperties(alert),
              expanded({
                  R"(string AlertingManagedElement = "//HOST/root/kvx:ZOT_TAStorageEnclosureProcessor.)"
                  R"(CreationClassName=\"ZOT_TAStorageEnclosureProcessor\",Name=\"2-4\"")",
                  "uint16 AlertingElementFormat = 2",
                  R"(string HWLogicalLocation = "Port 1I, box 9")",
                  R"(string HWSerialNumber = "Trove Array Enclosure:ENC")",
                  R"(string DeviceModel = "B8")",
                  "...",
                  "sint32 TrapID = 8029",
                  "sint32 kvcHoTrapFlags = 12",
                  R"(string sysName = "HOST")",
                  R"(string kvcSsBoxCntlrHwLocation = "T620 in Slot 3")",
                  "sint32 kvcSsBoxCntlrIndex = 2",
                  "sint32 kvcSsBoxBusIndex = 5",
                  R"(string kvcSsBoxVendor = "Boxes")",
                  R"(string kvcSsBoxModel = "B8")",
                  R"(string kvcSsBoxSerialNumber = "ENC")",
                  "sint32 kvcSsBoxFanorPowerSupplyStatus = 5",
                  R"(string kvcSsBoxLocationString = "Port 1I, box 9")",
                  R"(string[] IndicationOIDs = {"~.0.8029", "", "", "~.8.2.1.1.18.2.5", "~.8.2.1.1.1.2.5", )"
                  R"("~.8.2.1.1.2.2.5", "~.8.2.1.1.6.2.5", "~.8.2.1.1.4.2.5", "~.8.2.1.1.17.2.5", )"
                  R"("~.8.2.1.1.7.2.5", "~.8.2.1.1.23.2.5"})",
              }));
    expectTrap(8029, 12,
               {R"(~.8.2.1.1.18.2.5 4 14 "T620 in Slot 3")", "~.8.2.1.1.1.2.5 2 4 2", "~.8.2.1.1.2.2.5 2 4 5",
                R"(~.8.2.1.1.6.2.5 4 5 "Boxes")", R"(~.8.2.1.1.4.2.5 4 2 "B8")",
                R"(~.8.2.1.1.17.2.5 4 3 "ENC")", "~.8.2.1.1.7.2.5 2 4 5",
                R"(~.8.2.1.1.23.2.5 4 14 "Port 1I, box 9")"});

    // The fan status 0x8002 is still in the inventory, but the new start makes it part of the
    // baseline, so the power supply is again the one change. Its status goes under "~.8.2.1.1.11",
    // that of the fans under "~.8.2.1.1.7".
    alertFor(enclosure(), {{"power_supply_status", 0x8007}});
    EXPECT_THAT(describeTrap(traps().at(0)), IsSupersetOf(expanded({"~.8.2.1.1.11.2.5 2 4 3"})));
}

TEST_F(Senders, OfTheTemperature) {
    const Host::Instance alert = alertFor(enclosure(), {{"temp_sensor_status", 0x800B}});

    // The raw sensor status 0x800B is reported as 4. The OID ends in 2.4, with the box number as
    // stored, and not in the 2.5 of the fan trap.
    EXPECT_EQ(ownProperties(alert),
              expanded({
                  R"(string AlertingManagedElement = "//HOST/root/kvx:ZOT_TAStorageEnclosureProcessor.)"
                  R"(CreationClassName=\"ZOT_TAStorageEnclosureProcessor\",Name=\"2-4\"")",
                  "uint16 AlertingElementFormat = 2",
                  R"(string HWLogicalLocation = "Port 1I, box 9")",
                  R"(string HWSerialNumber = "Trove Array Enclosure:ENC")",
                  R"(string DeviceModel = "B8")",
                  "...",
                  "sint32 TrapID = 8009",
                  "sint32 kvcHoTrapFlags = 16",
                  R"(string sysName = "HOST")",
                  "sint32 kvcTAEncTempTrapStatus = 4",
                  R"(string[] IndicationOIDs = {"~.0.8009", "", "", "~.8.2.1.1.9.2.4"})",
              }));
    expectTrap(8009, 16, {"~.8.2.1.1.9.2.4 2 4 4"});
}

// NOLINTEND(bugprone-suspicious-missing-comma)

TEST_F(Senders, TellTheOperatorWhatHappenedAndWhatToDo) {
    const Host::Instance alert = alertFor(disk(), {{"status", 3}});

    EXPECT_THAT(describe(alert), IsSupersetOf(expanded({
                                     "uint16 PerceivedSeverity = 6",
                                     R"(string SystemName = "HOST")",
                                     R"(string EventID = "2")",
                                     "uint16 AlertType = 5",
                                     R"(string ProviderName = "ZOTTroveArray")",
                                     R"(string SystemCreationClassName = "ZOT_ComputerSystem")",
                                     R"(string Summary = "Disk has failed")",
                                     "uint16 ProbableCause = 86",
                                 })));
    EXPECT_THAT(valueOf(alert, "RecommendedActions"), MatchesRegex(R"(\{"Replace the disk.*"\})"));
    // A CIM date: fourteen digits from year to second, six for the microseconds, then the signed
    // offset from UTC in minutes, as in +060.
    EXPECT_THAT(valueOf(alert, "IndicationTime"), MatchesRegex(R"(2[0-9]{13}\.[0-9]{6}[+-][0-9]{3})"));
    EXPECT_THAT(alert.at("NetworkIPAddress").string(), ::testing::Not(::testing::AnyOf("127.0.0.1", "::1")));
}

TEST_F(Senders, NumberTheirHeartbeats) {
    set("ZOT_HEARTBEAT", "1");
    start();
    const std::vector<Host::Instance> beats{cycle().at(0), cycle().at(0)};

    for (const Host::Instance& beat : beats) {
        EXPECT_EQ(beat.at("EventID").string(), "100");
        EXPECT_EQ(beat.at("Summary").string(),
                  "Storage provider heartbeat #" + beat.at("IndicationIdentifier").string());
        // Ten slots, the first "-1" and the rest unset; sfcb drops the unset ones.
        EXPECT_THAT(ownProperties(beat), ElementsAre("...", R"(string[] IndicationOIDs = {"-1"})",
                                                     "uint16 AlertingElementFormat = 0"));
    }
    // The loop above would also accept a number that stands still, so this shows that it moves on
    // between cycles.
    EXPECT_NE(valueOf(beats[0], "Summary"), valueOf(beats[1], "Summary"));
    EXPECT_THAT(traps(), IsEmpty());
}

TEST_F(Senders, LeaveOutWhatIsNotKnown) {
    controller().erase("model");
    controller().erase("pci_slot_number");
    // HWSerialNumber leaves this serial number out, yet kvcDaPhyDrvSerialNum passes it on
    // unchanged. Interface 5 gives drive type 1, where 2 gives 3 and 3 gives 4.
    disk().update({{"serial_number", "xNoSerialNum1"}, {"firmware_revision", ""}, {"interface", 5}});
    const Host::Instance alert = alertFor(disk(), {{"status", 3}});

    EXPECT_EQ(valueOf(alert, "HWSerialNumber"), "absent");
    EXPECT_EQ(valueOf(alert, "HWFirmwareVersion"), "absent");
    EXPECT_THAT(
        describe(alert),
        IsSupersetOf({R"(string kvcDaPhyDrvSerialNum = "xNoSerialNum1")", "sint32 kvcDaPhyDrvType = 1",
                      R"(string DeviceControllerLogicalLocation = "Trove Array in Slot Unknown")"}));
}

TEST_F(Senders, FitLongTextsAndLargeNumbersIntoATrap) {
    // A trap text holds 47 bytes. The 46 letters leave room for one more, but "ü" takes two in
    // UTF-8, so the cut must come before it or the text would end in half a character.
    const std::string fits(46, 'm');
    // The box number 65535 gives the index 65535 * 65536 + 7 = 4294901767. It stays unsigned in
    // the OIDs, but as a signed 32-bit value it reads 4294901767 - 4294967296 = -65529.
    disk().update({{"model", fits + "ü and more"}, {"enclosure_box_number", 65535}, {"interface", 3}});
    const Host::Instance alert = alertFor(disk(), {{"ssd_wear_status", 3}});

    EXPECT_EQ(alert.at("kvcDaPhyDrvModel").string(), fits + "ü and more");
    EXPECT_THAT(
        describeTrap(traps().at(0)),
        IsSupersetOf(expanded({"~.3.2.5.1.1.3.2.4294901767 4 46 \"" + fits + '"',
                               "~.3.2.5.1.1.2.2.4294901767 2 4 -65529", "~.3.2.5.1.1.60.2.4294901767 2 4 4",
                               "~.3.2.5.1.1.73.2.4294901767 2 4 3"})));
    // The fifteenth entry, which is "-1" in the alert of a disk without a wear status.
    EXPECT_EQ(alert.at("IndicationOIDs").elements().at(14).string(),
              "1.3.6.1.4.1.32473.3.2.5.1.1.73.2.4294901767");
}

TEST_F(Senders, NameADriveThatExistsWhateverItsSerialNumber) {
    // The serial number is part of the disk's key. alerts() does a get on the path that the alert
    // names, so a quote or backslash escaped wrongly, or a blank number treated differently in
    // alert and instance, fails there.
    for (const char* serialNumber : {"", "  ", R"( a"b\ )"}) {
        disk().update({{"serial_number", serialNumber}, {"status", 0x8005}});
        start();
        EXPECT_THAT(alerts(), ElementsAre("DiskDrive 3:")) << serialNumber;
        stop();
    }
}

TEST_F(Senders, DeliverTheIndicationWhenTheTrapCannotBeWritten) {
    // A plain file under the directory's name makes an attempt to write a trap inside it fail.
    writeFile(stateDirectory(), "a file in the directory's place");
    set("ZOT_LOG", "info");
    LogCapture log;

    EXPECT_EQ(valueOf(alertFor(disk(), {{"status", 3}}), "TrapID"), "3046");
    EXPECT_THAT(log.takeMessages(), Contains("Failed sending snmp trap to eKM 3046"));
    stop();
}

} // namespace
} // namespace ZOT::Testing
