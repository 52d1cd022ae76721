// The classes that describe the controller itself, and all the associations of this folder.

#include "harness/expectations.h"
#include "harness/inventories.h"
#include "harness/machine.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace ZOT::Testing {
namespace {

/// No two numbers are alike, so that a value under the wrong name shows.
class Controller : public testing::Test, protected Machine {
protected:
    // The one controller here sets the values that the fixture's tests expect back. Some are
    // chosen for their range: extended_cache_size_total is 2^33 and would be cut short in 32 bits,
    // super_cap_temperature is negative to show that the sign survives, and install_date is
    // midnight UTC on 1 January 2026. Changing a value means changing the expected text in every
    // test that lists it.
    Controller()
        : Machine(inventoryWith(R"([{
            "controller_serial_number": "C1", "manufacturer": "Acme", "model": "RAID 9000", "fw_version": "4.12.7",
            "driver_name": "trove", "driver_version": "3.4.20.125-1OEM",
            "physloc": {"type": 5, "slot": 12}, "pci_slot_number": 12,
            "controller_operational_status": 1, "controller_status": 2, "controller_type": 3,
            "qpx_supported_type": 14, "rebuild_priority": 15, "battery_status": 16, "cache_board_present": 17,
            "cache_has_battery": 18, "cache_parity_read_errors": 19, "cache_parity_write_errors": 20,
            "cache_serial_number": "CACHE1", "extended_cache_size_total": 8589934592,
            "split_write_size": 24, "split_read_size": 25, "cache_size_total": 26, "read_cache_status": 27,
            "cache_read_percent": 28, "cache_write_percent": 29, "cache_size_in_bytes": 30,
            "controller_temperature": 31, "cache_module_temperature": 32, "super_cap_temperature": -33,
            "expand_priority": 34, "number_of_sas_ports": 35, "number_of_sas_internal_ports": 36,
            "number_of_sas_external_ports": 37, "cache_backup_power_source": 38, "cache_status": 39,
            "cache_state": 40, "cache_operational_status": 42, "encryption_status": [43, 4, 5],
            "encryption_self_test_status": 44, "encryption_csp_nvram_status": 45,
            "encrypt_cntlr_pwd_set_status": 46, "encrypt_crypto_officer_pwd_set_status": 47,
            "encrypted_cntlr_pwd_avail_status": 48, "encrypt_fw_lock_status": 49,
            "unencrypt_ld_creation_policy": 50, "encrypt_ld_creation_policy": 51,
            "split_cache_supported": true, "hba_mode_supported": true, "hba_mode_enabled": false,
            "sanitize_erase_supported": true,
            "licenses": [{
                "name": "Encryption", "version": 200, "supported": true, "operational_status": 32770,
                "license_type": 7, "install_date": 1767225600, "valid_days_since_install": 90,
                "identity_info_type": "Type", "identity_info_value": "Value"
            }]
          }])")) {}

    // Returns a reference into the inventory, so assigning to it or to its members edits the JSON
    // in place. The tests that edit before their first query need no further step;
    // FollowsTheLastPollExceptForDriverAndLicense has already queried, and so it goes through
    // save() and poll().
    nlohmann::json& controller() { return inventory["controllers"][0]; }
};

// With split_cache_supported set, the cache is described by SplitWriteSize, SplitReadSize and
// ReadCacheStatus, and CacheSizeTotal is 26, from cache_size_total. The read and write percentages
// and cache_size_in_bytes are in the input too, but do not appear in the expected text.
TEST_F(Controller, ArrayController) {
    // Status codes are translated, not copied: controller_operational_status 1 becomes
    // OperationalStatus 2 with HealthState 5, while controller_status 2 passes unchanged into
    // ControllerStatus. The encryption list keeps its three entries and their order.
    expectInstance(only("ZOT_TAArrayController"), R"(
        root/kvx:ZOT_TAArrayController.CreationClassName="ZOT_TAArrayController",Name="C1"
        string CreationClassName = "ZOT_TAArrayController"
        string ElementName = "Trove Array in Slot 12"
        string Name = "C1"
        string NameFormat = "Other"
        string[] OtherIdentifyingInfo = {"Trove Array in Slot 12"}
        string[] IdentifyingDescriptions = {"Other Vendor Specific Name"}
        uint16 HealthState = 5
        uint16[] OperationalStatus = {2}
        string[] StatusDescriptions = {"Array controller is operating properly"}
        uint16 EnabledDefault = 2
        uint16 EnabledState = 5
        uint16 RequestedState = 12
        uint16[] Dedicated = {0}
        uint16 QPXSupported = 14
        uint16 RebuildPriority = 15
        uint16 BatteryStatus = 16
        uint16 CacheBoardPresent = 17
        uint16 CacheHasBattery = 18
        uint32 CacheParityReadErrors = 19
        uint32 CacheParityWriteErrors = 20
        string CacheSerialNumber = "CACHE1"
        uint64 ExtendedCacheSizeTotal = 8589934592
        boolean IsSplitCacheSupported = true
        uint32 SplitWriteSize = 24
        uint32 SplitReadSize = 25
        uint32 CacheSizeTotal = 26
        uint16 ReadCacheStatus = 27
        sint32 ControllerTemperature = 31
        sint32 CacheModuleTemperature = 32
        sint32 SuperCapTemperature = -33
        uint16 ExpandPriority = 34
        uint16 NumberOfPorts = 35
        uint16 NumberOfInternalPorts = 36
        uint16 NumberOfExternalPorts = 37
        uint16 AcceleratorBackupPowerSource = 38
        uint16 CacheStatus = 39
        uint16 CacheState = 40
        uint16 ControllerStatus = 2
        uint16 CacheOperationalStatus = 42
        uint16[] EncryptionStatus = {43, 4, 5}
        uint16 EncryptSelfTestStatus = 44
        uint16 EncryptCSPNvramStatus = 45
        uint16 EncryptCntlrPwdSetStatus = 46
        uint16 EncryptCryptoOfficerPwdSetStatus = 47
        uint16 EncryptedCntlrPwdAvailStatus = 48
        uint16 EncryptFWLockStatus = 49
        uint16 UnencryptedLogicalDrvCreationPolicy = 50
        uint16 EncryptedLogicalDrvCreationPolicy = 51
        boolean IsHBAModeSupported = true
        boolean IsHBAModeEnabled = false
        boolean IsSanitizeEraseSupported = true
        uint16 TransitioningToState = 12)");
}

// This is the counterpart of the test above for a controller without split_cache_supported, and it
// also shows which properties get a default and which drop out when their source is missing.
TEST_F(Controller, ArrayControllerWithAPlainCacheAndLittleElse) {
    // The assignment replaces the whole controller, so nothing from the constructor's JSON
    // remains, neither serial number nor status. The split sizes and cache_size_total are given on
    // purpose, to show that they are passed over here.
    controller() = nlohmann::json::parse(R"({
        "physloc": {"type": 0}, "hba_mode_enabled": true, "encryption_status": [],
        "split_write_size": 24, "split_read_size": 25, "cache_size_total": 26, "read_cache_status": 27,
        "cache_read_percent": 28, "cache_write_percent": 29, "cache_size_in_bytes": 30})");
    // CacheSizeTotal is now 30, from cache_size_in_bytes, and the two percentages appear in place
    // of the split sizes. A missing hba_mode_supported gives false, and IsHBAModeEnabled is not
    // listed although hba_mode_enabled is true. An empty encryption_status gives {0}, whereas a
    // missing one leaves the property absent, as ModelAndMaker checks. Without a serial number,
    // this external controller is named EXTERNAL-1.
    expectProperties(only("ZOT_TAArrayController"), R"(
        string CreationClassName = "ZOT_TAArrayController"
        string ElementName = "Trove Array "
        string Name = "EXTERNAL-1"
        string NameFormat = "Other"
        string[] OtherIdentifyingInfo = {"Trove Array "}
        string[] IdentifyingDescriptions = {"Other Vendor Specific Name"}
        uint16 HealthState = 0
        uint16[] OperationalStatus = {0}
        string[] StatusDescriptions = {"Array controller Unknown"}
        uint16 EnabledDefault = 2
        uint16 EnabledState = 5
        uint16 RequestedState = 12
        uint16[] Dedicated = {0}
        uint16 CacheReadPercent = 28
        uint16 CacheWritePercent = 29
        uint32 CacheSizeTotal = 30
        uint16[] EncryptionStatus = {0}
        boolean IsHBAModeSupported = false
        boolean IsSanitizeEraseSupported = false
        uint16 TransitioningToState = 12)");
}

// Driver and firmware are separate instances with separate version rules, and both draw on the
// manufacturer and model of the same controller.
TEST_F(Controller, DriverAndFirmware) {
    expectInstance(only("ZOT_TASoftwareIdentityDriver"), R"(
        root/kvx:ZOT_TASoftwareIdentityDriver.InstanceID="KVX:ZOT_TASoftwareIdentityDriver:1"
        string Caption = "Trove Array Controller Driver AcmeRAID 9000"
        string ElementName = "Trove Array Controller Driver AcmeRAID 9000"
        string Manufacturer = "Korvane Vistal Company"
        string Status = "OK"
        string Description = "TA Software is installed properly"
        uint16 HealthState = 5
        uint16[] OperationalStatus = {2}
        string[] StatusDescriptions = {"TA Software is installed properly"}
        string[] ClassificationDescriptions = {"Trove Array Controller Driver AcmeRAID 9000"}
        uint16[] Classifications = {2}
        string Name = "trove"
        string VersionString = "3.4.20.125-1OEM"
        uint16 MajorVersion = 3
        uint16 MinorVersion = 4
        uint16 RevisionNumber = 20
        string InstanceID = "KVX:ZOT_TASoftwareIdentityDriver:1"
        string[] IdentityInfoType = {"CIM:SoftwareFamily", "KVX:SoftwareCategory"}
        string[] IdentityInfoValue = {"KVX:Trove Array Controller Driver.", "AcmeRAID 9000"}
        boolean IsLargeBuildNumber = false
        boolean IsEntity = false)");
    // Here Manufacturer does come from the controller. The version 4.12.7 yields MajorVersion 4
    // and MinorVersion 12, and its third part is not given as a RevisionNumber, unlike for the
    // driver.
    expectInstance(only("ZOT_TAFirmware"), R"(
        root/kvx:ZOT_TAFirmware.InstanceID="KVX:ZOT_TAFirmware-1"
        string InstanceID = "KVX:ZOT_TAFirmware-1"
        string Caption = "Array Controller Firmware"
        string Name = "Array Controller Firmware"
        string Description = "Array Controller Firmware"
        boolean IsEntity = true
        string Manufacturer = "Acme"
        uint16[] Classifications = {10}
        string[] ClassificationDescriptions = {"Array Controller Firmware"}
        uint16[] OperationalStatus = {2}
        string[] StatusDescriptions = {"Array Firmware Status: OK"}
        uint16 HealthState = 5
        string VersionString = "4.12.7"
        uint16 MajorVersion = 4
        uint16 MinorVersion = 12
        string ElementName = "RAID 9000"
        string[] TargetTypes = {"RAID 9000"}
        string[] IdentityInfoType = {"CIM:SoftwareFamily", "KVX:SoftwareCategory"}
        string[] IdentityInfoValue = {"KVX:RAID 9000", "Storage Controller"}
        boolean IsLargeBuildNumber = false)");
}

// The license hangs below its controller, so the InstanceID carries two numbers, the controller's
// and then the license's.
TEST_F(Controller, License) {
    // Operational status 32770 is reported twice over: as the general status 15, "Dormant", with
    // HealthState 10, and as itself with the text "Key Expired". The number 200 serves both as
    // MajorVersion and, behind "v.", as VersionString. The install date in epoch seconds comes out
    // as a CIM datetime with a UTC offset of zero.
    expectInstance(only("ZOT_TALicense"), R"(
        root/kvx:ZOT_TALicense.InstanceID="KVX:ZOT_TAArrayController-1,ZOT_TALicense-1"
        string InstanceID = "KVX:ZOT_TAArrayController-1,ZOT_TALicense-1"
        string Description = "The license details of Trove Array Controller"
        string Name = "Encryption"
        string Caption = "Encryption"
        string VersionString = "v.200"
        uint16 MajorVersion = 200
        uint16 HealthState = 10
        uint16[] OperationalStatus = {15, 32770}
        string[] StatusDescriptions = {"License Key Status:Dormant", "Key Expired"}
        uint32 ValidDaysSinceInstall = 90
        datetime InstallDate = 20260101000000.000000+000
        string[] IdentityInfoValue = {"KVX:Value"}
        string[] IdentityInfoType = {"CIM:SoftwareFamilyType"}
        uint16 LicenseType = 7
        boolean IsLargeBuildNumber = false
        boolean IsEntity = false)");
}

// Both package classes describe the same board and share the serial number as Tag, so the class
// name is what keeps their paths apart.
TEST_F(Controller, PackagesAndProduct) {
    // The shared text opens with a line break, which lets it be appended straight after the last
    // property of either package.
    const std::string board = R"(
        string Manufacturer = "Acme"
        string Model = "RAID 9000"
        string PartNumber = "N/A"
        string Version = "N/A"
        string Description = "Host Based RAID Controller"
        uint16 RemovalConditions = 2)";
    expectInstance(only("ZOT_TAPhysicalPackage"), R"(
        root/kvx:ZOT_TAPhysicalPackage.CreationClassName="ZOT_TAPhysicalPackage",Tag="C1"
        string CreationClassName = "ZOT_TAPhysicalPackage"
        string Tag = "C1"
        string ElementName = "Trove Array in Slot 12"
        string SerialNumber = "C1"
        string Name = "C1")" + board);
    expectInstance(only("ZOT_TAArrayControllerPhysicalPackage"), R"(
        root/kvx:ZOT_TAArrayControllerPhysicalPackage.CreationClassName="ZOT_TAArrayControllerPhysicalPackage",Tag="C1"
        string CreationClassName = "ZOT_TAArrayControllerPhysicalPackage"
        string Tag = "C1"
        string SerialNumber = "C1"
        string Name = "C1"
        string ElementName = "Trove Array in Slot 12")" + board);
    // Name and Version are keys of the product and come from the model and the firmware version. A
    // firmware update therefore changes the path of the instance, not just one of its properties.
    expectInstance(only("ZOT_TAProduct"), R"(
        root/kvx:ZOT_TAProduct.IdentifyingNumber="ZOT_TAProduct-1",Name="RAID 9000",Vendor="KVE",Version="4.12.7"
        string ElementName = "Trove Array in Slot 12"
        string IdentifyingNumber = "ZOT_TAProduct-1"
        string Name = "RAID 9000"
        string Vendor = "KVE"
        string Version = "4.12.7")");
}

// Two classes locate the same controller. They agree on Name and on the descriptive texts, and
// differ in how PhysicalPosition is written and in LocationInfoDesc.
TEST_F(Controller, Locations) {
    const std::string names = R"(
        string Caption = "Trove Array in Slot 12"
        string Description = "Trove Array in Slot 12"
        string ElementName = "Trove Array in Slot 12"
        string ElementLocationTag = "Slot 12"
        uint16 ElementLocationTagDesc = 23)";
    // The position is the plain decimal slot number here, repeated in LocationInformation.
    expectInstance(only("ZOT_TAArraySystemLocation"), R"(
        root/kvx:ZOT_TAArraySystemLocation.Name="PCISLOT-12",PhysicalPosition="12"
        string Name = "PCISLOT-12"
        string PhysicalPosition = "12")" + names + R"(
        uint16[] LocationInfoDesc = {3}
        string[] LocationInformation = {"12"})");
    // The position is eight hexadecimal bytes here: the first holds the physloc type, 5, and the
    // third the slot, 12, which is 0C.
    expectInstance(only("ZOT_TAArrayControllerLocation"), R"(
        root/kvx:ZOT_TAArrayControllerLocation.Name="PCISLOT-12",PhysicalPosition="05-00-0C-00-00-00-00-00"
        string Name = "PCISLOT-12"
        string PhysicalPosition = "05-00-0C-00-00-00-00-00")" +
                                                              names + R"(
        string[] LocationInformation = {"12"}
        uint16[] LocationInfoDesc = {23})");
}

// The nested braces below make a JSON object with the single member type, so the slot is dropped
// along with the old type. The remaining values of the fixture, such as pci_slot_number 12, still
// apply.
TEST_F(Controller, PortsAndProtocol) {
    // An external controller, since only there do the two kinds of ElementName differ.
    controller()["physloc"] = {{"type", 0}};
    // The port controller takes the short ElementName, without the word External. Its status
    // follows controller_operational_status 1, and controller_type 3 becomes the text "SAS/SATA".
    expectInstance(only("ZOT_TAPortController"), R"(
        root/kvx:ZOT_TAPortController.CreationClassName="ZOT_TAPortController",SystemCreationClassName="ZOT_TAArraySystem",SystemName="C1",DeviceID="C1"
        string CreationClassName = "ZOT_TAPortController"
        string SystemCreationClassName = "ZOT_TAArraySystem"
        string SystemName = "C1"
        string ElementName = "Trove Array "
        string DeviceID = "C1"
        uint16 HealthState = 5
        uint16[] OperationalStatus = {2}
        string[] StatusDescriptions = {"Port controller is operating properly"}
        uint16 EnabledDefault = 2
        uint16 EnabledState = 5
        uint16 RequestedState = 12
        uint16 ControllerType = 1
        string OtherControllerType = "SAS/SATA"
        uint16 TransitioningToState = 12)");
    // The port takes the long ElementName and reads its status from controller_status, where 2 is
    // the good value. PortType is 82 because pci_slot_number is above zero; the Types test covers
    // the other cases.
    expectProperties(only("ZOT_TADAPort"), R"(
        string CreationClassName = "ZOT_TADAPort"
        string SystemCreationClassName = "ZOT_TAArraySystem"
        string SystemName = "C1"
        string DeviceID = "C1"
        string ElementName = "Trove Array External "
        uint16 PortType = 82
        uint16 HealthState = 5
        uint16[] OperationalStatus = {2}
        string[] StatusDescriptions = {"Array port is operating properly"}
        uint16 EnabledDefault = 2
        uint16 EnabledState = 5
        uint16 RequestedState = 12
        uint16 UsageRestriction = 2
        uint16 TransitioningToState = 12)");
    // The endpoint goes with the port controller and uses the short ElementName. Its key is Name,
    // where the other three classes of this test have DeviceID.
    expectProperties(only("ZOT_TASCSIProtocolEndpoint"), R"(
        string CreationClassName = "ZOT_TASCSIProtocolEndpoint"
        string SystemCreationClassName = "ZOT_TAArraySystem"
        string SystemName = "C1"
        string Name = "C1"
        string ElementName = "Trove Array "
        uint16 ProtocolIFType = 1
        string OtherTypeDescription = "SCSI"
        uint16 ConnectionType = 1
        string OtherConnectionType = "PCI"
        uint16 Role = 3
        uint16 HealthState = 5
        uint16[] OperationalStatus = {2}
        string[] StatusDescriptions = {"Endpoint is operating properly"}
        uint16 EnabledDefault = 2
        uint16 EnabledState = 5
        uint16 RequestedState = 12
        uint16 TransitioningToState = 12)");
    // The protocol controller goes with the port and uses the long ElementName.
    expectProperties(only("ZOT_TASCSIProtocolController"), R"(
        string CreationClassName = "ZOT_TASCSIProtocolController"
        string SystemCreationClassName = "ZOT_TAArraySystem"
        string SystemName = "C1"
        string DeviceID = "C1"
        string ElementName = "Trove Array External "
        uint32 MaxUnitsControlled = 32
        uint16 HealthState = 5
        uint16[] OperationalStatus = {2}
        string[] StatusDescriptions = {"Array protocol controller is operating properly"}
        uint16 EnabledDefault = 2
        uint16 EnabledState = 5
        uint16 RequestedState = 12
        uint16 TransitioningToState = 12)");
}

// The order of steps matters: the first query has to come before the edit, so that there are old
// values to compare with.
TEST_F(Controller, FollowsTheLastPollExceptForDriverAndLicense) {
    // The path is kept from before the edit because it contains the firmware version as a key.
    const std::string oldProduct = names("ZOT_TAProduct").at(0);
    controller()["fw_version"] = controller()["driver_version"] = "5.0";
    controller()["licenses"][0]["name"] = "Other";
    save();
    // Saving alone changes nothing that a client sees; the firmware still reports the version from
    // before the edit.
    EXPECT_EQ(valueOf(only("ZOT_TAFirmware"), "VersionString"), R"("4.12.7")");

    poll();
    EXPECT_EQ(valueOf(only("ZOT_TAFirmware"), "VersionString"), R"("5.0")");
    // The path with Version 4.12.7 no longer leads to an instance once the poll has brought in
    // 5.0.
    EXPECT_EQ(run("get " + oldProduct).status, 6);
    // The name has to be listed afresh, as the product now lives under another path.
    EXPECT_EQ(valueOf(get(names("ZOT_TAProduct").at(0)), "Version"), R"("5.0")");
    // The inventory says 5.0 for the driver as well, yet the value from before the edit stays, and
    // the same holds for the license name below.
    EXPECT_EQ(valueOf(only("ZOT_TASoftwareIdentityDriver"), "VersionString"), R"("3.4.20.125-1OEM")");
    EXPECT_EQ(valueOf(only("ZOT_TALicense"), "Name"), R"("Encryption")");
}

// In the tables from here on, the first column of a row is the value that takes the place of $ in
// the template. An empty column supplies no value at all, which differs from a quoted empty JSON
// string. The second column lists the requested properties in order, separated by bars, with
// "absent" for one that is not there.
TEST(ControllerMappings, Statuses) {
    const std::string operational = R"({"controller_operational_status": $})";
    // The rows give OperationalStatus, HealthState and StatusDescriptions. The good value 1 is
    // missing here because the fixture's tests cover it.
    ControllerCases{"ZOT_TAArrayController", statusProperties, operational}.expect({
        {"2", R"({3} | 10 | {"Array controller Degraded"})"},
        {"3", R"({6} | 20 | {"Array controller Failed"})"},
        {"4", R"({0} | 0 | {"Array controller Unknown"})"},
    });
    // The port controller reads the same source as the array controller and maps it alike, with
    // its own wording; a missing status counts as unknown.
    ControllerCases{"ZOT_TAPortController", statusProperties, operational}.expect({
        {"2", R"({3} | 10 | {"Port controller Degraded"})"},
        {"3", R"({6} | 20 | {"Port controller Failed"})"},
        {"", R"({0} | 0 | {"Port controller Unknown"})"},
    });
    // The port uses another source with another scale: 2 is good here, as the fixture shows, and 1
    // is unknown, whereas for controller_operational_status 1 is good and 2 is degraded. Mixing up
    // the two sources would make these rows fail.
    ControllerCases{"ZOT_TADAPort", statusProperties, R"({"controller_status": $})"}.expect({
        {"3", R"({6} | 20 | {"Array port Failed"})"},
        {"1", R"({0} | 0 | {"Array port Unknown"})"},
        {"", R"({0} | 0 | {"Array port Unknown"})"},
    });
}

TEST(ControllerMappings, Licenses) {
    // The unsupported license comes first so that the table also shows it is passed over and the
    // supported one is reported.
    const std::string license =
        R"({"licenses": [{"supported": false}, {"supported": true, "operational_status": $}]})";
    // Codes from 32768 up, except for the unknown 32769, are added behind the general status
    // together with a second text. So 32768 gives {2, 32768} and stays healthy, while 32771 gives
    // {6, 32771} with HealthState 25. Code 32770 is covered by the fixture's License test.
    ControllerCases{"ZOT_TALicense", statusProperties, license}.expect({
        {"2", R"({2} | 5 | {"License Key Status:OK"})"},
        {"32768", R"({2, 32768} | 5 | {"License Key Status:OK", "Duplicate Feature Name"})"},
        {"32769", R"({0} | 0 | {"License Key Status:Unknown"})"},
        {"32771", R"({6, 32771} | 25 | {"License Key Status:Error", "Hardware Mismatch"})"},
        {"32772", R"({6, 32772} | 25 | {"License Key Status:Error", "Invalid Key"})"},
        {"32773", R"({6, 32773} | 25 | {"License Key Status:Error", "Unsupported Key"})"},
        {"32774", R"({6, 32774} | 25 | {"License Key Status:Error", "Serial Number Mismatch"})"},
    });

    // The first controller has no license, yet the license of the second still carries controller
    // number 2 and its own number 1. A missing version is written as "v.0", while a missing
    // install date leaves the property out.
    Machine machine(inventoryWith(R"([{}, {"licenses": [{"supported": true}]}])"));
    EXPECT_EQ(summaryOf(machine.only("ZOT_TALicense"), {"InstanceID", "VersionString", "InstallDate"}),
              R"("KVX:ZOT_TAArrayController-2,ZOT_TALicense-1" | "v.0" | absent)");
}

TEST(ControllerMappings, Types) {
    // A type outside the known ones gives "Unknown", but a missing type leaves the property out.
    // Type 3 is covered by PortsAndProtocol and reads the same as 2.
    ControllerCases{"ZOT_TAPortController", {"OtherControllerType"}, R"({"controller_type": $})"}.expect(
        {{"0", R"("Unknown")"},
         {"1", R"("SCSI")"},
         {"2", R"("SAS/SATA")"},
         {"4", R"("Unknown")"},
         {"", "absent"}});
    // The slot number is tested for its sign: above zero gives 82, zero gives 81, and a negative
    // or missing number gives 1.
    ControllerCases{"ZOT_TADAPort", {"PortType"}, R"({"pci_slot_number": $})"}.expect(
        {{"1", "82"}, {"0", "81"}, {"-1", "1"}, {"", "1"}});
}

TEST(ControllerMappings, Versions) {
    const Lines version{"VersionString", "MajorVersion", "MinorVersion", "RevisionNumber"};
    // Text ahead of the numbers is skipped, so "el-rel2.8-1" yields 2 and 8. A letter directly
    // after the numbers spoils the match: "2.8beta" keeps its VersionString but has no parts. An
    // empty driver version leaves out even VersionString.
    ControllerCases{"ZOT_TASoftwareIdentityDriver", version, R"({"driver_version": $})"}.expect({
        {R"("el-rel2.8-1")", R"("el-rel2.8-1" | 2 | 8 | absent)"},
        {R"("2.8beta")", R"("2.8beta" | absent | absent | absent)"},
        {R"("inbox")", R"("inbox" | absent | absent | absent)"},
        {R"("")", "absent | absent | absent | absent"},
    });
    // Firmware is parsed more strictly: the suffix in "2.8-1", which the driver accepts, leaves
    // both numbers absent. The parts are judged one by one, so 70000, too large for a uint16, is
    // left out while the 8 beside it stays. An empty string is kept as VersionString here, unlike
    // for the driver.
    ControllerCases{"ZOT_TAFirmware", version, R"({"fw_version": $})"}.expect({
        {R"("2.8-1")", R"("2.8-1" | absent | absent | absent)"},
        {R"("70000.8")", R"("70000.8" | absent | 8 | absent)"},
        {R"("")", R"("" | absent | absent | absent)"},
        {"", "absent | absent | absent | absent"},
    });
}

// Keys must have a value even when the serial number is missing or empty, so the fallbacks add the
// controller's number. That number follows the position of the row, as UNKNOWN-2 in a second row
// shows; inserting or moving rows changes the expected names.
TEST(ControllerFallbacks, SerialNumber) {
    const std::string serialNumber = R"({"controller_serial_number": $})";
    for (const char* package : {"ZOT_TAPhysicalPackage", "ZOT_TAArrayControllerPhysicalPackage"}) {
        // The value in the first row serves as Tag and Name but is not reported as a SerialNumber.
        // An empty serial number stays empty in SerialNumber and Name, and just the Tag falls
        // back.
        ControllerCases{package, {"Tag", "SerialNumber", "Name"}, serialNumber}.expect({
            {R"("xNoSerialNum1")", R"("xNoSerialNum1" | absent | "xNoSerialNum1")"},
            {R"("")", R"("UNKNOWN-2" | "" | "")"},
            {"", R"("UNKNOWN-3" | absent | absent)"},
        });
    }
    using Key = std::pair<std::string, std::string>;
    // The pairs name the key property along with the class, since the endpoint is keyed by Name
    // and the others by DeviceID.
    for (const auto& [className, key] :
         {Key{"ZOT_TAPortController", "DeviceID"}, Key{"ZOT_TADAPort", "DeviceID"},
          Key{"ZOT_TASCSIProtocolEndpoint", "Name"}, Key{"ZOT_TASCSIProtocolController", "DeviceID"}}) {
        // The two keys fall back differently. SystemName becomes UNKNOWN with the number for an
        // empty and for a missing serial number, while the other key keeps the empty string and
        // turns into class name and number, such as ZOT_TADAPort-2, when there is none.
        ControllerCases{className, {"SystemName", key}, serialNumber}.expect({
            {R"("")", R"("UNKNOWN-1" | "")"},
            {"", R"("UNKNOWN-2" | ")" + className + R"(-2")"},
        });
    }
}

TEST(ControllerFallbacks, ModelAndMaker) {
    // Two empty controllers are used and the second is examined, so that the generated numbers
    // show the position and not a constant 1.
    Machine machine(inventoryWith("[{}, {}]"));
    const auto second = [&](const std::string& className, const Lines& properties) {
        return summaryOf(machine.instances(className).at(1), properties);
    };
    // Name and Version are keys and fall back to "UNKNOWN"; the packages below, where manufacturer
    // and model are ordinary properties, leave them out.
    EXPECT_EQ(second("ZOT_TAProduct", {"IdentifyingNumber", "Name", "Version", "ElementName"}),
              R"("ZOT_TAProduct-2" | "UNKNOWN" | "UNKNOWN" | "Trove Array Unknown ")");
    EXPECT_EQ(second("ZOT_TAPhysicalPackage", {"Manufacturer", "Model"}), "absent | absent");
    EXPECT_EQ(second("ZOT_TAFirmware",
                     {"InstanceID", "Manufacturer", "ElementName", "TargetTypes", "IdentityInfoType"}),
              R"("KVX:ZOT_TAFirmware-2" | absent | absent | absent | absent)");
    // The driver's Name turns into an empty string instead of being absent, and the caption ends
    // after its fixed prefix.
    EXPECT_EQ(second("ZOT_TASoftwareIdentityDriver", {"InstanceID", "Name", "Caption"}),
              R"("KVX:ZOT_TASoftwareIdentityDriver:2" | "" | "Trove Array Controller Driver ")");
    // A missing list leaves the property out, in contrast to the empty list that gives {0} in
    // ArrayControllerWithAPlainCacheAndLittleElse.
    EXPECT_EQ(second("ZOT_TAArrayController", {"EncryptionStatus"}), "absent");
}

TEST(ControllerFallbacks, Location) {
    const Lines place{"PhysicalPosition", "Caption", "ElementLocationTagDesc", "LocationInformation",
                      "LocationInfoDesc"};
    // Without a pci_slot_number the position falls back to the controller's number, which is why
    // it counts up with the rows; the slot 9 in physloc does not show up in it.
    // ElementLocationTagDesc is 23 where physloc has a slot and 3 where it has none. An embedded
    // controller reports slot "0", and the others give empty lists, not absent ones.
    ControllerCases{"ZOT_TAArraySystemLocation", place, R"({"physloc": $})"}.expect({
        {R"({"type": 1, "slot": 9})", R"("1" | "Trove Array Embedded" | 23 | {"0"} | {3})"},
        {R"({"type": 0, "slot": 9})", R"("2" | "Trove Array External " | 23 | {} | {})"},
        {R"({"type": 0})", R"("3" | "Trove Array External " | 3 | {} | {})"},
        {"", R"("4" | "Trove Array Unknown " | 3 | {} | {})"},
    });
    // A missing physloc gives the same eight zero bytes as type 0, so the caption is what tells
    // them apart. ElementLocationTagDesc remains 23 without a slot, unlike in the table above.
    ControllerCases{"ZOT_TAArrayControllerLocation", place, R"({"physloc": $})"}.expect({
        {R"({"type": 1})",
         R"("01-00-00-00-00-00-00-00" | "Trove Array Embedded" | 23 | {"Embedded"} | {23})"},
        {R"({"type": 0})", R"("00-00-00-00-00-00-00-00" | "Trove Array External " | 23 | {} | {})"},
        {"", R"("00-00-00-00-00-00-00-00" | "Trove Array in Slot Unknown" | 23 | {} | {})"},
    });
}

// The added logical disk gives the volume and pool associations something to link. Its
// logical_volume_number 3 comes back as the string DeviceNumber "3" in
// SCSIProtocolControllerStorageVolume.
TEST_F(Controller, AssociationsHaveTheirRolesInOrder) {
    controller()["logical_disks"] =
        nlohmann::json::parse(R"([{"serial_number": "V1", "logical_volume_number": 3}])");
    // An entry holds the association's short name, then its references as role and target class in
    // the expected order, then further properties with type and value. The order differs between
    // associations, with Dependent first in some and Antecedent first in others, so it should not
    // be tidied up. ZOT_ComputerSystem is spelled in full because it lacks the TA prefix of the
    // other classes.
    const std::vector<AssociationShape> shapes{
        {"ComputerSystemArraySystem", "GroupComponent=ZOT_ComputerSystem, PartComponent=ArraySystem"},
        {"PhysicalPackageArraySystem", "Dependent=ArraySystem, Antecedent=PhysicalPackage"},
        {"ArraySystemArrayController", "GroupComponent=ArraySystem, PartComponent=ArrayController"},
        {"StorageSpecificCollectionArraySystem", "Member=ArraySystem, Collection=StorageSpecificCollection"},
        {"StorageGroupHostedCollection",
         "Antecedent=ZOT_ComputerSystem, Dependent=StorageSpecificCollection"},
        {"InstalledSoftwareIdentityDriver", "System=ArraySystem, InstalledSoftware=SoftwareIdentityDriver"},
        {"ElementSoftwareIdentityDriver",
         "Dependent=ArraySystem, Antecedent=SoftwareIdentityDriver" + runsSoftware},
        {"ArraySystemFirmware", "System=ArraySystem, InstalledSoftware=Firmware"},
        {"FirmwareArraySystem", "Dependent=ArraySystem, Antecedent=Firmware" + runsSoftware},
        {"ArrayControllerLicense", "Dependent=ArrayController, Antecedent=License"},
        {"ProductPhysicalPackage", "GroupComponent=Product, PartComponent=PhysicalPackage"},
        {"PhysicalPackagePortController", "Dependent=PortController, Antecedent=PhysicalPackage"},
        {"ArraySystemPortController", "SameElement=ArraySystem, SystemElement=PortController"},
        {"ComputerSystemPortController", "GroupComponent=ZOT_ComputerSystem, PartComponent=PortController"},
        {"ArrayControllerPhysicalPackageArrayController",
         "Dependent=ArrayController, Antecedent=ArrayControllerPhysicalPackage"},
        {"PhysicalPackageArrayControllerPhysicalPackage",
         "PartComponent=ArrayControllerPhysicalPackage, GroupComponent=PhysicalPackage"},
        {"PhysicalPackageArraySystemLocation",
         "PhysicalLocation=ArraySystemLocation, Element=PhysicalPackage"},
        {"ArrayControllerPhysicalPackageArrayControllerLocation",
         "PhysicalLocation=ArrayControllerLocation, Element=ArrayControllerPhysicalPackage"},
        {"ArraySystemDAPort", "GroupComponent=ArraySystem, PartComponent=DAPort"},
        {"DAPortSCSIProtocolEndpoint", "Dependent=SCSIProtocolEndpoint, Antecedent=DAPort"},
        {"ArraySystemSCSIProtocolEndpoint", "Antecedent=ArraySystem, Dependent=SCSIProtocolEndpoint"},
        {"ArraySystemSCSIProtocolController",
         "GroupComponent=ArraySystem, PartComponent=SCSIProtocolController"},
        {"SCSIProtocolEndpointSCSIProtocolController",
         "AvailableSAP=SCSIProtocolEndpoint, ManagedElement=SCSIProtocolController"},
        {"ArraySystemStorageVolume", "GroupComponent=ArraySystem, PartComponent=StorageVolume"},
        {"SCSIProtocolControllerStorageVolume", "Dependent=StorageVolume, Antecedent=SCSIProtocolController, "
                                                R"(uint16 DeviceAccess = 2, string DeviceNumber = "3")"},
        {"StorageVolumeStorageSetting", "ManagedElement=StorageVolume, SettingData=StorageSetting, "
                                        "uint16 IsCurrent = 1, uint16 IsDefault = 1"},
        {"ArraySystemStoragePool", "GroupComponent=ArraySystem, PartComponent=StoragePool"},
        {"ArraySystemPrimordialPool", "GroupComponent=ArraySystem, PartComponent=PrimordialPool"},
        {"PrimordialPoolStoragePool",
         "Dependent=StoragePool, Antecedent=PrimordialPool, uint64 SpaceConsumed = 0"},
        {"StoragePoolStorageVolume",
         "Antecedent=StoragePool, Dependent=StorageVolume, uint64 SpaceConsumed = 0"},
        {"PrimordialPoolStorageCapabilities",
         "ManagedElement=PrimordialPool, Capabilities=StorageCapabilities"},
        {"StoragePoolStorageCapabilities", "ManagedElement=StoragePool, Capabilities=StorageCapabilities"},
    };
    // The fixture is itself the Machine. That base is protected, but the test body may still use
    // it, since TEST_F makes the body a member of a class derived from the fixture.
    expectShapes(*this, shapes);
}

} // namespace
} // namespace ZOT::Testing
