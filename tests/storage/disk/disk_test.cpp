// The objects of a physical disk: drive, extent, firmware, package, location and statistics.
#include "small_array.h"

#include <cstddef>
#include <string_view>

namespace ZOT::Testing {
namespace {

using Disk = SmallArray;

// The DeviceID joins model and serial number without their blanks, so "SAS 1200" and " D4 K8" give
// SAS1200-D4K8, while Name keeps the serial number as it was read. The negotiated speed of
// 12000000000 does not fit in 32 bits, hence the uint64.
TEST_F(Disk, DriveAndExtent) {
    expectProperties(only("ZOT_TADiskDrive"), R"(
        string SystemCreationClassName = "ZOT_TAArraySystem"
        string CreationClassName = "ZOT_TADiskDrive"
        string SystemName = "CTL1"
        string DeviceID = "SAS1200-D4K8"
        string Name = " D4 K8"
        string ElementName = "Port 1I, box 7, bay 5"
        uint16 EncryptionStatus = 6
        boolean IsSanitizeEraseSupported = false
        uint16 HealthState = 5
        uint16[] OperationalStatus = {2}
        string[] StatusDescriptions = {"Physical Disk is operating properly"}
        uint16 EnabledDefault = 2
        uint16 EnabledState = 5
        uint16 RequestedState = 12
        uint64 TotalPowerOnHours = 8760
        uint16 DriveConfiguration = 2
        boolean DriveHasMNPData = true
        uint16 DriveInterface = 3
        uint16 DrivePlacement = 1
        uint32 DriveRotationalSpeed = 10000
        uint32 NegotiatedDataWidth = 4
        uint64 NegotiatedSpeed = 12000000000
        uint16 TroveDriveCarrierAuthStatus = 2
        uint16 TransitioningToState = 12)");
    // The extent shares its DeviceID and its state with the drive and adds the size: 7814037168
    // blocks of 512 bytes are 4000787030016 bytes.
    expectProperties(only("ZOT_TAStorageExtent"), R"(
        string SystemCreationClassName = "ZOT_TAArraySystem"
        string CreationClassName = "ZOT_TAStorageExtent"
        string SystemName = "CTL1"
        string DeviceID = "SAS1200-D4K8"
        string Name = " D4 K8"
        string ElementName = "Port 1I, box 7, bay 5"
        uint16 HealthState = 5
        uint16[] OperationalStatus = {2}
        string[] StatusDescriptions = {"Physical Disk is operating properly"}
        uint16[] ExtentStatus = {2}
        uint16 EnabledDefault = 2
        uint16 EnabledState = 5
        uint16 RequestedState = 12
        uint64 BlockSize = 512
        uint64 ConsumableBlocks = 7814037168
        uint64 NumberOfBlocks = 7814037168
        boolean Primordial = true
        uint64 TotalPowerOnHours = 8760
        uint16 TransitioningToState = 12)");
}

// Expected rows hold the operational status, the health state and the descriptions, in that order
// and parted by bars.
const std::string unknown = R"({0} | 0 | {"Physical Disk Unknown"})";

// Builds the row of a degraded disk: the code 32768 with a text T gives {3, 32768} | 10 |
// {"Physical Disk is degraded.", "T"}. The code is passed as text because it need not equal the
// status that was read, as 65537 shows further down.
std::string degraded(const std::string& code, const std::string& text) {
    return "{3, " + code + R"(} | 10 | {"Physical Disk is degraded.", ")" + text + "\"}";
}

TEST_F(Disk, DriveAndExtentAgreeOnMostStatuses) {
    // Status 4 and status 32771 both publish the code 32771, once next to 6 for a failed disk and
    // once next to 3 for a degraded one. A rebuild, 32773, keeps the health state at 5. The value
    // 32767 lies just below the first extended status and is unknown like 0 and -1.
    for (const char* className : {"ZOT_TADiskDrive", "ZOT_TAStorageExtent"}) {
        expectOfDisks(
            className, statusProperties,
            {
                {R"("status": 2)", R"({5} | 10 | {"Physical Disk is predicted to fail."})"},
                {R"("status": 3)", R"({6} | 25 | {"Physical Disk has failed."})"},
                {R"("status": 4)", R"({6, 32771} | 25 | {"Physical Disk has failed.", )"
                                   R"("Physical Disk has had a failure on all of its paths."})"},
                {R"("status": 32768)", degraded("32768", "Physical Disk has secure erase queued.")},
                {R"("status": 32769)", degraded("32769", "Physical Disk has secure erase in progress.")},
                {R"("status": 32770)", degraded("32770", "Physical Disk has completed secure erase.")},
                {R"("status": 32771)",
                 degraded("32771", "Physical Disk has had a failure on one of its paths.")},
                {R"("status": 32772)", degraded("32772", "Physical Disk has unknown extended status.")},
                {R"("status": 32773)", R"({2, 32773} | 5 | {"Physical Disk is operating properly", )"
                                       R"("Physical Disk data is being rebuilt."})"},
                {R"("status": -1)", unknown},
                {R"("status": 0)", unknown},
                {R"("status": 32767)", unknown},
            });
    }
}

TEST_F(Disk, OnlyTheDriveKnowsOfWearAndCarriers) {
    const std::string noWords = "Physical Disk has unknown extended status.";
    // For the extent an extended status without a text of its own still counts as degraded. The
    // published code has 16 bits, so 65537 becomes 65537 - 65536 = 1.
    expectOfDisks("ZOT_TAStorageExtent", statusProperties,
                  {
                      {R"("status": 32774, "supports_gas_gauge": true)", degraded("32774", noWords)},
                      {R"("status": 32775)", degraded("32775", noWords)},
                      {R"("status": 65537)", degraded("1", noWords)},
                  });
    // The drive has texts for 32774 and 32775, but the first needs a disk that supports the gas
    // gauge. Without that, and for 32776, it falls back to unknown where the extent reports
    // degraded. The wording "has Degraded" differs from that of degraded(), so the row is written
    // out.
    expectOfDisks(
        "ZOT_TADiskDrive", statusProperties,
        {
            {R"("status": 32774, "supports_gas_gauge": true)",
             R"({5, 32774} | 10 | {"Physical Disk is predicted to fail.", )"
             R"("A Solid State wear out has occurred."})"},
            {R"("status": 32774)", unknown},
            {R"("status": 32775)",
             R"({3, 32775} | 10 | {"Physical Disk has Degraded.", )"
             R"("The physical drive was not able to be authenticated and could not be validated."})"},
            {R"("status": 32776)", unknown},
        });
    // The edit stays in force for the rest of the test, so it has to follow the rows that need the
    // support switched on.
    controller()["supports_trove_carrier_authentication"] = false;
    expectOfDisks("ZOT_TADiskDrive", statusProperties, {{R"("status": 32775)", unknown}});
}

TEST_F(Disk, ConditionalPropertiesOfDriveAndExtent) {
    // A rebuild changes ExtentStatus from the usual {2} to {11}. Zero power-on hours are left out
    // of the extent, whereas the drive publishes them as 0, as the last row for the drive's hours
    // shows.
    expectOfDisks("ZOT_TAStorageExtent", {"ExtentStatus", "TotalPowerOnHours"},
                  {{R"("status": 32773, "total_power_on_hours": 0)", "{11} | absent"}});
    // The three erase methods are published only when sanitize erase as a whole is supported, and
    // then as true or false. A disk that claims block erase alone gets false for the whole and no
    // property for the methods.
    expectOfDisks("ZOT_TADiskDrive",
                  {"IsSanitizeEraseSupported", "IsCryptoScrambleEraseSupported", "IsBlockEraseSupported",
                   "IsOverWriteEraseSupported"},
                  {
                      {R"("sanitize_erase_supported": true, "crypto_scramble_erase_supported": true)",
                       "true | true | false | false"},
                      {R"("sanitize_erase_supported": true, "block_erase_supported": true)",
                       "true | false | true | false"},
                      {R"("sanitize_erase_supported": true, "overwrite_erase_supported": true)",
                       "true | false | false | true"},
                      {R"("block_erase_supported": true)", "false | absent | absent | absent"},
                  });
    // With a gas gauge the 8760 hours move to the SSD property and TotalPowerOnHours disappears.
    // The remaining life of -1 is published as an unsigned 64-bit number and so wraps to 2^64 - 1.
    expectOfDisks("ZOT_TADiskDrive",
                  {"SSDTotalPowerOnHours", "SSDPercentageEnduranceUsed", "SSDLifeRemaining", "SSDWearStatus",
                   "TotalPowerOnHours"},
                  {
                      {R"("supports_gas_gauge": true, "percent_endurance_used": 4, )"
                       R"("life_remaining": -1, "ssd_wear_status": 3)",
                       "8760 | 4 | 18446744073709551615 | 3 | absent"},
                      {R"("total_power_on_hours": 0)", "absent | absent | absent | absent | 0"},
                  });

    const Lines carrier{"TroveDriveCarrierAuthStatus", "OtherTroveDriveCarrierAuthStatus"};
    const std::string other =
        R"("trove_carrier_auth_status": 3, "trove_carrier_other_auth_status": "No reply")";
    expectOfDisks("ZOT_TADiskDrive", carrier, {{other, R"(3 | "No reply")"}});
    // Support is decided by the controller, so the disk's own values are no longer published
    // although they are still in the inventory.
    controller()["supports_trove_carrier_authentication"] = false;
    expectOfDisks("ZOT_TADiskDrive", carrier, {{other, "absent | absent"}});
}

TEST_F(Disk, KeysOfADiskWithoutSerialNumberAndOfOneWithABlankOne) {
    // Checks one key property for a disk with an empty serial number and for one with two blanks.
    // The empty one falls back to a key made from the position. The blank one counts as present
    // and loses its blanks afterwards, which leaves the model alone in SAS1200- and nothing at all
    // in PhysicalPosition.
    const auto expectKeys = [&](const char* className, const char* key, const char* without,
                                const char* blank) {
        expectOfDisks(className, {key},
                      {{R"("serial_number": "")", without}, {R"("serial_number": "  ")", blank}});
    };
    expectKeys("ZOT_TADiskDrive", "DeviceID", R"("1-2:5")", R"("SAS1200-")");
    expectKeys("ZOT_TAStorageExtent", "DeviceID", R"("2:5")", R"("SAS1200-")");
    expectKeys("ZOT_TADiskPhysicalPackage", "Tag", R"("ZOT_TADiskPhysicalPackage-1-2:5")",
               R"("ZOT_TADiskPhysicalPackage-SAS1200-")");
    expectKeys("ZOT_TADiskDriveLocation", "PhysicalPosition", R"("1-2:5")", R"("")");
    expectKeys("ZOT_TAMediaAccessStatData", "InstanceID", R"("ZOT_TAMediaAccessStatData-2:5")",
               R"("ZOT_TAMediaAccessStatData-SAS1200-")");
    // The number at the end is that of the target and follows either form of the key.
    expectKeys("ZOT_TATSASPort", "DeviceID", R"("1I:2:5:0")", R"("SAS1200-:0")");
    expectKeys("ZOT_TATSASSCSIProtocolEndpoint", "Name", R"("1I:2:5:0")", R"("SAS1200-:0")");
}

// Replaces every occurrence of mark in its own copy of the text. The search resumes at the start
// of the inserted value, so the value must not contain the mark and the mark must not be empty, or
// the loop would not end. With x replaced by yy, x-x becomes yy-x and then yy-yy.
std::string replaced(std::string text, std::string_view mark, std::string_view value) {
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
        text.replace(at, mark.size(), value);
    }
    return text;
}

TEST_F(Disk, FirmwareOfDiskAndCarrier) {
    // The three kinds of firmware share this text. The version is a slot for whole lines, because
    // the kinds differ in which version properties they have and in their order. The InstanceID
    // takes the serial number without blanks and leaves out the model.
    const std::string pattern = R"(
        string InstanceID = "KVX:<class>-D4K8"
        string Caption = "<title>"
        string ElementName = "<title>"
        string Name = "<title>"
        string Description = "<title>"
        boolean IsEntity = true
        string Manufacturer = "Acme"
        uint16[] Classifications = {10}
        string[] ClassificationDescriptions = {"<title>"}
        uint16[] OperationalStatus = {2}
        string[] StatusDescriptions = {"<title> Status: OK"}
        uint16 HealthState = 5
        <version>
        string[] TargetTypes = {"SAS 1200"}
        string[] IdentityInfoType = {"CIM:SoftwareFamily", "KVX:SoftwareCategory"}
        string[] IdentityInfoValue = {"KVX:SAS 1200", "Storage Device"}
        boolean IsLargeBuildNumber = false)";
    const auto expectFirmware = [&](const char* className, const char* title, const char* version) {
        const std::string named = replaced(replaced(pattern, "<class>", className), "<title>", title);
        expectProperties(only(className), replaced(named, "<version>", version));
    };
    // The revision 2.07.5 is split at its dots: the string stays as it is, the minor number loses
    // its leading zero, and the third part has no property of its own.
    expectFirmware("ZOT_TADiskDriveFirmware", "Disk Drive Firmware", R"(
        string VersionString = "2.07.5"
        uint16 MajorVersion = 2
        uint16 MinorVersion = 7)");
    // The carrier's revision is a plain number, so there is no minor version, and the major
    // version comes before the string.
    expectFirmware("ZOT_TATroveDriveCarrierAppFirmware", "Trove Drive Carrier Application Firmware", R"(
        uint16 MajorVersion = 11
        string VersionString = "11")");
    expectFirmware("ZOT_TATroveDriveCarrierBootldrFirmware", "Trove Drive Carrier Bootloader Firmware", R"(
        uint16 MajorVersion = 8
        string VersionString = "8")");
}

TEST_F(Disk, FirmwareWithOddOrMissingValues) {
    const Lines version{"VersionString", "MajorVersion", "MinorVersion"};
    // A part is published as a number only if it can be read and fits in 16 bits. With A7.1 the
    // minor version is missing too, while 70000.3 loses just the major one, as 70000 is above
    // 65535.
    expectOfDisks("ZOT_TADiskDriveFirmware", version,
                  {
                      {R"("firmware_revision": "A7.1")", R"("A7.1" | absent | absent)"},
                      {R"("firmware_revision": "70000.3")", R"("70000.3" | absent | 3)"},
                      {R"("firmware_revision": "")", "absent | absent | absent"},
                  });
    // Here the major version is cut to 16 bits instead of being left out: -1 becomes 65535 and
    // 65538 becomes 2. The string is made separately, so it shows 0 for the negative value and the
    // full 65538 for the large one.
    expectOfDisks("ZOT_TATroveDriveCarrierAppFirmware", version,
                  {
                      {R"("trove_carrier_app_fw_rev": -1)", R"("0" | 65535 | absent)"},
                      {R"("trove_carrier_app_fw_rev": 65538)", R"("65538" | 2 | absent)"},
                  });
    // An empty model still yields a target type, the empty string, but the identity lists are
    // dropped as a whole. An empty manufacturer is left out.
    expectOfDisks("ZOT_TADiskDriveFirmware",
                  {"Manufacturer", "TargetTypes", "IdentityInfoType", "IdentityInfoValue"},
                  {{R"("manufacturer": "", "model": "")", R"(absent | {""} | absent | absent)"}});
}

TEST_F(Disk, PackageAndLocation) {
    // The Tag puts the class name before the same key that the drive has. SerialNumber keeps its
    // blanks, unlike the part of the Tag that is made from it.
    expectProperties(only("ZOT_TADiskPhysicalPackage"), R"(
        string CreationClassName = "ZOT_TADiskPhysicalPackage"
        string Tag = "ZOT_TADiskPhysicalPackage-SAS1200-D4K8"
        string SerialNumber = " D4 K8"
        string ElementName = "Port 1I, box 7, bay 5"
        string Name = "Port 1I, box 7, bay 5"
        string Manufacturer = "Acme"
        string Model = "SAS 1200"
        boolean HotSwappable = true
        uint16 RemovalConditions = 4
        string PartNumber = "N/A"
        string Version = "N/A"
        string Description = "Trove Array Disk Drive Physical Package")");
    // PhysicalPosition is the serial number without blanks and without the model. The T620 in the
    // captions is the controller's model, and the location tag is the bay as text.
    expectProperties(only("ZOT_TADiskDriveLocation"), R"(
        string Name = "ZOT_TADiskDriveLocation"
        string PhysicalPosition = "D4K8"
        string Caption = "T620 Physical Drive - Port 1I, box 7, bay 5"
        string Description = "T620 Physical Drive - Port 1I, box 7, bay 5"
        string ElementName = "T620 Physical Drive - Port 1I, box 7, bay 5"
        string ElementLocationTag = "5"
        uint16 ElementLocationTagDesc = 20)");
}

TEST_F(Disk, PackageAndLocationWithMissingValues) {
    // RemovalConditions follows the hot-swap flag: 4 when the disk can be swapped in operation, 3
    // when it cannot.
    expectOfDisks("ZOT_TADiskPhysicalPackage",
                  {"SerialNumber", "Manufacturer", "Model", "HotSwappable", "RemovalConditions"},
                  {{R"("serial_number": "", "manufacturer": "", "model": "", "is_hot_swappable": false)",
                    "absent | absent | absent | false | 3"}});
    // The caption has a substitute for each missing part: UNKNOWN for the controller's model and
    // "No path" in place of port and box. The bay is still given.
    controller().erase("model");
    expectOfDisks("ZOT_TADiskDriveLocation", {"Caption"},
                  {{R"("paths": [])", R"("UNKNOWN Physical Drive - No path, bay 5")"}});
}

TEST_F(Disk, StatisticsLeaveOutCountersWithoutAValue) {
    // Zero is a value, so HardReadErrors is published, while counters that have none do not
    // appear. SeekCount at 4294967295, the largest 32-bit number, is passed on unchanged, and
    // SectorsRead goes beyond that range.
    expectProperties(only("ZOT_TAMediaAccessStatData"), R"(
        string InstanceID = "ZOT_TAMediaAccessStatData-SAS1200-D4K8"
        datetime SampleInterval = 00000000000000.000000:000
        string ElementName = "Port 1I, box 7, bay 5"
        uint64 HardReadErrors = 0
        uint64 SectorsRead = 91442875113
        uint64 SeekCount = 4294967295
        uint64 ServiceHours = 8759)");
}

TEST_F(Disk, StatisticsPublishEveryCounterInOrder) {
    Lines expected;
    for (const char* counter : {"AbortedCommands",
                                "BadTargetErrors",
                                "ECCRecoveredReadErrors",
                                "FormatErrors",
                                "HardReadErrors",
                                "HardWriteErrors",
                                "HardwareErrors",
                                "HotPlugCount",
                                "MediaFailures",
                                "NotReadyErrors",
                                "OtherTimeOuts",
                                "SCSIBusFaults",
                                "SectorsRead",
                                "SectorsWritten",
                                "SeekCount",
                                "SeekErrors",
                                "SpinUpErrors",
                                "DRQTimeOuts",
                                "RetryRecoveredReadErrors",
                                "RetryRecoveredWriteErrors",
                                "FailedReadRecovers",
                                "FailedWriteRecovers",
                                "ServiceHours"}) {
        // The number of lines so far serves as the value, so the counters run from 0 for
        // AbortedCommands to 22 for ServiceHours. As no two are equal, a counter published under
        // another's name would show up. The same number goes into the expected line below, before
        // that line is added.
        controller()["physical_disks"][0]["disk_statistics"][counter] = expected.size();
        expected.push_back(std::string("uint64 ") + counter + " = " + std::to_string(expected.size()));
    }
    const Lines published = describe(only("ZOT_TAMediaAccessStatData"));
    // The first three properties are InstanceID, SampleInterval and ElementName. The check has to
    // stop the test if there are fewer, since the comparison starts three places after the
    // beginning.
    ASSERT_GE(published.size(), 3U);
    EXPECT_EQ(Lines(published.begin() + 3, published.end()), expected);
}

} // namespace
} // namespace ZOT::Testing
