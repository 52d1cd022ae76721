// The keys and properties of the server's classes and associations.
#include "harness/expectations.h"
#include "server_fixture.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace ZOT::Testing {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

class ServerClasses : public Server {
protected:
    /// HOST stands for the host's name.
    void expectInstance(const Host::Instance& instance, const std::string& path,
                        const std::string& properties) {
        EXPECT_EQ(pathOf(instance), "root/kvx:" + withHost(path));
        expectProperties(instance, withHost(properties));
    }

    /// The class's one instance has exactly these two keys, and then the same as properties, and then the
    /// rest.
    void expectLink(const std::string& className, const std::pair<std::string, std::string>& first,
                    const std::pair<std::string, std::string>& second, const Lines& rest = {}) {
        SCOPED_TRACE(className);
        const Host::Instance link = only(className);
        Lines properties;
        for (const auto& [role, endClass] : {first, second}) {
            properties.push_back("ref " + role + " = " + names(endClass).at(0));
        }
        EXPECT_EQ(describe({link.path, link.path.keys}), properties);
        properties.insert(properties.end(), rest.begin(), rest.end());
        EXPECT_EQ(describe(link), properties);
        for (const auto& [from, to] : {std::pair(first, second), std::pair(second, first)}) {
            EXPECT_EQ(paths("associators " + names(from.second).at(0) + " assoc=" + className),
                      names(to.second));
        }
    }

private:
    std::string withHost(std::string text) const {
        for (auto place = text.find("HOST"); place != std::string::npos;
             place = text.find("HOST", place + hostName.size())) {
            text.replace(place, 4, hostName);
        }
        return text;
    }
};

TEST_F(ServerClasses, ComputerSystemAsAnAssociationGivesIt) {
    server().update({{"primary_owner_pager", "11"},
                     {"secondary_owner_pager", "22"},
                     {"included_in_solution", true},
                     {"solution_name", "Cluster A"}});
    expectInstance(
        ok("associators " + names("ZOT_OperatingSystem").at(0) + " assoc=ZOT_RunningOS").instances.at(0),
        R"(ZOT_ComputerSystem.CreationClassName="ZOT_ComputerSystem",Name="HOST")", R"(
        string CreationClassName = "ZOT_ComputerSystem"
        string Name = "HOST"
        string ElementName = "HOST"
        string NameFormat = "DNSName"
        string PrimaryOwnerName = "Operations"
        string PrimaryOwnerContact = "ops@example.org"
        string PrimaryOwnerPager = "11"
        string SecondaryOwnerName = "Storage team"
        string SecondaryOwnerContact = "storage@example.org"
        string SecondaryOwnerPager = "22"
        string[] Roles = {"not set"}
        uint16 EnabledState = 5
        uint16 RequestedState = 12
        string Status = "OK"
        string Description = "HOST"
        string Caption = "HOST"
        datetime TimeOfLastStateChange = 00000000000000.000000:000
        uint16 ResetCapability = 4
        uint16[] Dedicated = {0}
        string[] IdentifyingDescriptions = {"CIM:GUID", "CIM:MAC", "CIM:Model:SerialNumber", "CIM:Tag", "CIM:CorrelatableID", "KVX:ProductID", "KVX:ZOTTarget"}
        string[] OtherIdentifyingInfo = {"5f0c1c1e-7a52-4d0b-9b7e-2f6a9d41c003", "00:00:5E:00:53:21", "Ridge R240:KV24A0173", "1", "KV24A0173-R240", "R240-2S", "x86-vmwarehost"}
        string Model = "Ridge R240"
        string SerialNumber = "KV24A0173"
        string IdentifyingNumber = "5f0c1c1e-7a52-4d0b-9b7e-2f6a9d41c003"
        boolean IncludedInSolution = true
        string SolutionName = "Cluster A"
        uint16 LocationIndicator = 3
        uint16 EnabledDefault = 2
        uint16 TransitioningToState = 12)");
}

TEST_F(ServerClasses, OperatingSystem) {
    server()["other_type_description"] = "Type 1";
    Host::Instance instance = only("ZOT_OperatingSystem");
    // The local time follows the clock: it only has to be there, and a date of this millennium.
    EXPECT_THAT(valueOf(instance, "LocalDateTime"), testing::StartsWith("2"));
    std::erase_if(instance.properties, [](const Host::Property& it) { return it.name == "LocalDateTime"; });
    expectInstance(instance,
                   R"(ZOT_OperatingSystem.CreationClassName="ZOT_OperatingSystem",)"
                   R"(CSCreationClassName="ZOT_ComputerSystem",CSName="HOST",Name="Hypervisor")",
                   R"(
        string CSName = "HOST"
        string CreationClassName = "ZOT_OperatingSystem"
        string Name = "Hypervisor"
        string ElementName = "Hypervisor"
        string CSCreationClassName = "ZOT_ComputerSystem"
        uint16 OSType = 39
        uint16 EnabledState = 2
        uint16 RequestedState = 0
        string Status = "OK"
        uint16 HealthState = 5
        uint16 PrimaryStatus = 1
        uint16[] OperationalStatus = {2}
        string[] StatusDescriptions = {"Operating System is operating properly"}
        string Description = "Bare-metal hypervisor"
        string Version = "7.0"
        string Caption = "Hypervisor 7.0 build 1042"
        datetime LastBootUpTime = 20261201063000.000000+000
        string OtherTypeDescription = "Type 1"
        uint16 EnabledDefault = 2
        uint16 TransitioningToState = 12)");
}

TEST_F(ServerClasses, AnOrdinaryServerHasOneChassisAndNoProducts) {
    server().update(
        {{"system_virtual_serial_number", "V1"}, {"system_virtual_uuid", "V2"}, {"tpm_status", 0x10003}});
    expectInstance(only("ZOT_ComputerSystemChassis"),
                   R"(ZOT_ComputerSystemChassis.CreationClassName="ZOT_ComputerSystemChassis",Tag="1")", R"(
        string Caption = "Physical Package for this system"
        string Description = "Physical Package for this system"
        string ElementName = "Ridge R240"
        string Name = "Ridge R240"
        uint16[] OperationalStatus = {2}
        string[] StatusDescriptions = {"System is Functional"}
        string Status = "OK"
        uint16 HealthState = 5
        string Tag = "1"
        string UserTracking = "rack 12, unit 7"
        string CreationClassName = "ZOT_ComputerSystemChassis"
        string Manufacturer = "Korvane Vistal Company"
        string Model = "Ridge R240"
        string ProductID = "R240-2S"
        string SerialNumber = "KV24A0173"
        string[] VirtualSerialNumber = {"V1"}
        string[] VirtualUUID = {"V2"}
        uint16 TPMModule = 3
        string Version = "B1"
        boolean PoweredOn = true
        uint16 RemovalConditions = 2
        uint16 ChassisPackageType = 23
        string ChassisTypeDescription = "Rack Mount Chassis"
        uint16 PackageType = 3
        uint16 RackMountable = 1)");
    EXPECT_THAT(names("ZOT_ServerProduct"), IsEmpty());
    EXPECT_THAT(names("ZOT_AggregateProduct"), IsEmpty());
}

TEST_F(ServerClasses, ALargeServerHasAChassisAndAProductForEachBlade) {
    server()["is_stormkite"] = true;
    json& blades = server()["blades"];
    blades[0].update({{"manufacturer", "Blade Works"}, {"chassis_oem_information", 0xFF00'0001}});
    blades.push_back({{"chassis_serial_number", "B2"}, {"chassis_oem_information", 0x00FF'FFFF}});
    blades.push_back(json::object());

    const auto chassis = instances("ZOT_ComputerSystemChassis");
    EXPECT_THAT(valuesOf(chassis, "Tag"), ElementsAre(R"("255")", R"("0")", "absent"));
    expectInstance(chassis.at(0),
                   R"(ZOT_ComputerSystemChassis.CreationClassName="ZOT_ComputerSystemChassis",Tag="255")", R"(
        string ElementName = "Ridge B40"
        string Name = "Ridge B40"
        string Description = "Ridge B40"
        string Manufacturer = "Blade Works"
        string Tag = "255"
        string SerialNumber = "KV24B0009"
        string ProductID = "B40-01"
        string Model = "A2"
        uint16 ChassisPackageType = 28
        uint16 RemovalConditions = 2)");
    expectInstance(chassis.at(2),
                   R"(ZOT_ComputerSystemChassis.CreationClassName="ZOT_ComputerSystemChassis")", R"(
        string ElementName = "ZOT_ComputerSystemChassis"
        string Description = "ZOT_ComputerSystemChassis"
        uint16 RemovalConditions = 2)");

    const auto products = instances("ZOT_ServerProduct");
    expectInstance(
        products.at(0),
        R"(ZOT_ServerProduct.Vendor="Blade Works",Name="A2",IdentifyingNumber="KV24B0009",Version="A2")", R"(
        string Vendor = "Blade Works"
        string Name = "A2"
        string SKUNumber = "B40-01"
        string IdentifyingNumber = "KV24B0009"
        string Version = "A2")");
    EXPECT_EQ(pathOf(products.at(2)), "root/kvx:ZOT_ServerProduct");
    EXPECT_THAT(paths("associators " + pathOf(products.at(1)) + " role=GroupComponent"),
                ElementsAre(pathOf(chassis.at(1))));

    const Host::Instance aggregate = only("ZOT_AggregateProduct");
    expectInstance(aggregate,
                   R"(ZOT_AggregateProduct.Vendor="Korvane Vistal Company",Name="Ridge R240",)"
                   R"(IdentifyingNumber="KV24A0173",Version="B1")",
                   R"(
        string Vendor = "Korvane Vistal Company"
        string Name = "Ridge R240"
        string SKUNumber = "R240-2S-08"
        string IdentifyingNumber = "KV24A0173"
        string Version = "B1")");
    EXPECT_EQ(paths("associators " + pathOf(aggregate)), names("ZOT_ServerProduct"));
}

TEST_F(ServerClasses, ProviderIdentity) {
    expectInstance(only("ZOT_ZOTSoftwareIdentity"),
                   R"(ZOT_ZOTSoftwareIdentity.InstanceID="KVX:ZOT_ZOTSoftwareIdentity-1")", R"(
        string InstanceID = "KVX:ZOT_ZOTSoftwareIdentity-1"
        string Name = "zot-limited"
        string ElementName = "zot-limited"
        string Caption = "Limited VAVO Zadovezev"
        string Description = "Limited VAVO Zadovezev provides only a subset of the full provider capability from VAVO Zadovezev for use on systems that are not managed using the full VAVO Zadovezev."
        string VersionString = "03.12.10"
        uint16 MajorVersion = 3
        uint16 MinorVersion = 12
        uint16 RevisionNumber = 10
        boolean IsEntity = true
        string Manufacturer = "Korvane Vistal Company"
        uint16[] Classifications = {5}
        string Status = "OK"
        uint16 HealthState = 5
        uint16[] OperationalStatus = {2}
        string[] StatusDescriptions = {"ZOT is installed properly"}
        uint16[] TargetOSTypes = {39}
        string[] IdentityInfoValue = {"KVX:zot-limited", "System Management"}
        string[] IdentityInfoType = {"CIM:SoftwareFamily", "KVX:SoftwareCategory"}
        boolean IsLargeBuildNumber = false)");
}

TEST_F(ServerClasses, SystemFirmware) {
    json& images = inventory["system_firmware"];
    images[0]["majmin_version"] = "2.14.7";
    images.push_back({{"majmin_version", "1.2"}, {"active", false}});
    images.push_back({{"version", "1.2"}, {"majmin_version", "1.x"}, {"boot_indicator", 1}});
    images.push_back({{"version", "1.2"}, {"boot_indicator", 5}});

    const auto firmware = instances("ZOT_SystemFirmware");
    expectInstance(firmware.at(0), R"(ZOT_SystemFirmware.InstanceID="KVX:ZOT_SystemFirmware:1")", R"x(
        string InstanceID = "KVX:ZOT_SystemFirmware:1"
        uint16 HealthState = 5
        string Manufacturer = "KVE"
        boolean IsEntity = true
        uint16[] Classifications = {10}
        string[] ClassificationDescriptions = {"Unified Extensible Firmware Interface(UEFI)"}
        uint16[] OperationalStatus = {2}
        string[] StatusDescriptions = {"System Firmware Status: OK"}
        string Caption = "System ROM"
        string Name = "Ridge R240 System ROM"
        string ElementName = "Ridge R240 System ROM"
        string Description = "Ridge R240 System ROM"
        string VersionString = "2.14 (2026-08-19)"
        uint16 MajorVersion = 2
        uint16 MinorVersion = 14
        string[] IdentityInfoValue = {"KVX:R240-ROM"}
        string[] IdentityInfoType = {"CIM:SoftwareFamily"}
        datetime ReleaseDate = 20260819000000.000000+000
        boolean IsLargeBuildNumber = false)x");
    expectInstance(firmware.at(1), R"(ZOT_SystemFirmware.InstanceID="KVX:ZOT_SystemFirmware:2")", R"(
        string InstanceID = "KVX:ZOT_SystemFirmware:2"
        uint16 HealthState = 5
        string Manufacturer = "KVE"
        boolean IsEntity = true
        uint16[] Classifications = {11}
        string[] ClassificationDescriptions = {"System Firmware"}
        uint16[] OperationalStatus = {2}
        string[] StatusDescriptions = {"System Firmware Status: OK"}
        boolean IsLargeBuildNumber = false)");
    EXPECT_THAT(valuesOf(firmware, "MajorVersion"), ElementsAre("2", "absent", "absent", "absent"));
    // The unknown boot indicator leaves one unset element each, and sfcb drops it.
    EXPECT_THAT(valuesOf(firmware, "Classifications"), ElementsAre("{10}", "{11}", "{11}", "{}"));
    EXPECT_EQ(valueOf(firmware.at(3), "ClassificationDescriptions"), "{}");
    EXPECT_THAT(valuesOf(instances("ZOT_SystemElementFirmwareIdentity"), "ElementSoftwareStatus"),
                ElementsAre("{6, 2}", "{6, 4}", "{6, 2}", "{6, 2}"));
}

TEST_F(ServerClasses, ProgrammableLogicFirmware) {
    expectInstance(only("ZOT_CPLDFirmware"), R"(ZOT_CPLDFirmware.InstanceID="KVX:ZOT_CPLDFirmware:0")", R"x(
        string InstanceID = "KVX:ZOT_CPLDFirmware:0"
        string Name = " System Programmable Logic Device(Ridge R240):0"
        string Caption = " System Programmable Logic Device(Ridge R240):0"
        string ElementName = " System Programmable Logic Device(Ridge R240):0"
        uint16 HealthState = 5
        string Status = "OK"
        uint16[] OperationalStatus = {2}
        string[] StatusDescriptions = {" System Programmable Logic Device(Ridge R240) firmware is installed properly"}
        string Description = " System Programmable Logic Device(Ridge R240)"
        string[] IdentityInfoType = {"CIM:SoftwareFamily", "KVX:SoftwareCategory"}
        string[] IdentityInfoValue = {"KVX:Ridge R240", "System Programmable Logic Device:0"}
        string VersionString = "Ridge R240 System CPLD 0x1C"
        boolean IsEntity = true
        string Manufacturer = "Korvane Vistal Company"
        uint16[] Classifications = {10}
        string[] ClassificationDescriptions = {"System Programmable Logic Device CPLD Firmware"}
        boolean IsLargeBuildNumber = false)x");

    restartWith({{"server", {{"rz_chassis_cpld", true}, {"cpld_firmware_versions", {"0x1C", "0x07"}}}}});
    expectAmongProperties(instances("ZOT_CPLDFirmware").at(1), R"(
        string InstanceID = "KVX:ZOT_CPLDFirmware:1"
        string Name = "RZ-Ridge R240 Backplane Programmable Logic Device:1"
        string[] IdentityInfoValue = {"KVX:Ridge R240", "RZ-Backplane Programmable Logic Device:1"}
        string VersionString = "Ridge R240 System CPLD 0x07"
        string[] ClassificationDescriptions = {"RZ-Backplane Programmable Logic Device  Firmware"})");
}

TEST_F(ServerClasses, AssociationsHaveTheirRolesInOrderAndLeadBothWays) {
    server()["is_stormkite"] = true;
    const std::string computer = "ZOT_ComputerSystem";
    const std::string chassis = "ZOT_ComputerSystemChassis";
    expectLink("ZOT_RunningOS", {"Antecedent", "ZOT_OperatingSystem"}, {"Dependent", computer});
    expectLink("ZOT_InstalledOS", {"PartComponent", "ZOT_OperatingSystem"}, {"GroupComponent", computer});
    expectLink("ZOT_ComputerSystemPackage", {"Antecedent", chassis}, {"Dependent", computer},
               {R"(string PlatformGUID = "5f0c1c1e-7a52-4d0b-9b7e-2f6a9d41c003")"});
    expectLink("ZOT_ServerProductPhysicalComponent", {"GroupComponent", "ZOT_ServerProduct"},
               {"PartComponent", chassis});
    expectLink("ZOT_ProductParentChild", {"Parent", "ZOT_AggregateProduct"}, {"Child", "ZOT_ServerProduct"});
    expectLink("ZOT_ZOTInstalledSoftwareIdentity", {"InstalledSoftware", "ZOT_ZOTSoftwareIdentity"},
               {"System", computer});
    expectLink("ZOT_SystemElementFirmwareIdentity", {"Antecedent", "ZOT_SystemFirmware"},
               {"Dependent", computer},
               {"uint16 UpgradeCondition = 3", "uint16[] ElementSoftwareStatus = {6, 2}"});
    expectLink("ZOT_SystemInstalledFirmwareIdentity", {"System", computer},
               {"InstalledSoftware", "ZOT_SystemFirmware"});
    expectLink("ZOT_CPLDElementFirmwareIdentity", {"Antecedent", "ZOT_CPLDFirmware"}, {"Dependent", computer},
               {"uint16 UpgradeCondition = 3", "uint16[] ElementSoftwareStatus = {2, 6}"});
    expectLink("ZOT_CPLDInstalledFirmwareIdentity", {"System", computer},
               {"InstalledSoftware", "ZOT_CPLDFirmware"});
}

TEST_F(ServerClasses, ValuesFollowTheServersCodesOrFallBack) {
    const char* computer = "ZOT_ComputerSystem";
    const char* chassis = "ZOT_ComputerSystemChassis";
    for (const auto& [record, className, property, value] : std::vector<std::array<const char*, 4>>{
             {R"({})", computer, "OtherIdentifyingInfo", R"({"", "", ":", "1", "", "", "x86-vmwarehost"})"},
             {R"({})", computer, "ResetCapability", "absent"},
             {R"({"can_system_be_reset": false})", computer, "ResetCapability", "3"},
             {R"({"is_stormkite": true})", computer, "Dedicated", "{2, 32569, 32572}"},
             {R"({"is_stormkite": true})", computer, "PartitionNumber", R"("None")"},
             {R"({"is_stormkite": true, "partition_number": "7"})", computer, "PartitionNumber", R"("7")"},
             {R"({"solution_name": ""})", computer, "SolutionName", "absent"},
             {R"({"os_type": 2})", "ZOT_OperatingSystem", "OSType", "36"},
             {R"({"os_type": 3})", "ZOT_OperatingSystem", "OSType", "0"},
             {R"({})", "ZOT_ZOTSoftwareIdentity", "TargetOSTypes", "{0}"},
             {R"({})", chassis, "ElementName", R"("ZOT_ComputerSystemChassis")"},
             {R"({})", chassis, "RackMountable", "2"},
             {R"({"chassis_type": 28})", chassis, "PackageType", "16"},
             {R"({"system_virtual_uuid": ""})", chassis, "VirtualUUID", "absent"},
         }) {
        stop();
        server() = json::parse(record);
        EXPECT_EQ(valueOf(only(className), property), value) << record << ' ' << property;
    }
    const Host::Instance nameless = only("ZOT_OperatingSystem");
    EXPECT_THAT(pathOf(nameless), testing::EndsWith(R"(,Name="undefined")"));
    EXPECT_EQ(valueOf(nameless, "Name"), "absent");
}

TEST_F(ServerClasses, TheLocationIndicatorFollowsTheLightsAtEachRequest) {
    for (const auto& [leds, indicator] : std::vector<std::pair<const char*, const char*>>{
             {R"([{"type": 4, "state": 3}, {"type": 1, "state": 1}, {"type": 4, "state": 2}])", "2"},
             {R"([{"type": 4, "state": 1}, {"type": 4, "state": 3}, {"type": 2, "state": 1}])", "5"},
             {R"([{"state": 1}, {"type": 1, "state": 9}])", "0"},
             {R"([{"type": 1}, {"type": 4, "state": 1}])", "absent"},
         }) {
        server()["leds"] = json::parse(leds);
        save();
        EXPECT_EQ(valueOf(get(system), "LocationIndicator"), indicator) << leds;
    }
}

TEST(HypervisorLookUp, GivesTheCaptionAndTheBootTimeUnderEitherObjectManager) {
    for (const Host::Style style : bothStyles) {
        Machine machine(exampleInventory(), style);
        const Host::Instance system = machine.only("ZOT_OperatingSystem");
        EXPECT_EQ(valueOf(system, "Caption"), R"("Hypervisor 7.0 build 1042")") << nameOf(style);
        EXPECT_EQ(valueOf(system, "LastBootUpTime"), "20261201063000.000000+000") << nameOf(style);
    }
}

TEST_F(ServerClasses, NoBootTimeIsPublishedUnlessTheHypervisorTellsOne) {
    for (
        const auto& [images, caption, bootTime] : std::vector<std::array<const char*, 3>>{
            {R"([{"element_name": "A", "last_start_time": "20260101010000.000000+060"}, {"element_name": "B"}])",
             R"("A")", "20260101000000.000000+000"},
            {R"([{"element_name": "An Alt Boot Bank too", "last_start_time": "20260101010000.000000+000"}])",
             "absent", "absent"},
            {R"([{"last_start_time": "20260101010000.000000+000"}, {"element_name": "B"}])", "absent",
             "absent"},
            {R"([{"element_name": "A"}])", R"("A")", "absent"},
            {R"([{"element_name": "A", "last_start_time": "yesterday"}])", R"("A")", "absent"},
            {R"([{"element_name": "A", "last_start_time": "00000001000000.000000:000"}])", R"("A")",
             "absent"},
        }) {
        restartWith({{"hypervisor_images", json::parse(images)}});
        const Host::Instance instance = only("ZOT_OperatingSystem");
        EXPECT_EQ(valueOf(instance, "Caption"), caption) << images;
        EXPECT_EQ(valueOf(instance, "LastBootUpTime"), bootTime) << images;
    }
}

} // namespace
} // namespace ZOT::Testing
