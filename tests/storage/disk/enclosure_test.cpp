// The objects of an enclosure: package, processor, firmware, cage and the two locations.
#include "small_array.h"

namespace ZOT::Testing {
namespace {

using Enclosure = SmallArray;

// "box 7" comes from box_number, whereas Tag and PhysicalPosition end in enclosure_box_number, the
// 2 of "1-2". Version stays "N/A" although the inventory has fw_version "1.36.9", because that
// text belongs to the firmware object.
TEST_F(Enclosure, PackageAndLocation) {
    expectProperties(only("ZOT_TAStorageEnclosure"), R"(
        string CreationClassName = "ZOT_TAStorageEnclosure"
        string Tag = "1-2"
        string SerialNumber = "EN55"
        string ElementName = "Port 1I, box 7"
        string Name = "Port 1I, box 7"
        string Manufacturer = "Korvane"
        string Model = "Backplane 8"
        string PartNumber = "N/A"
        string Version = "N/A"
        string Description = "Trove Array Enclosure Physical Package"
        uint16 RemovalConditions = 2
        uint16 Location = 1)");
    // The placement is worked out from the port name: "1I" gives "Internal" here and Location = 1
    // on the package above.
    expectProperties(only("ZOT_TAStorageEnclosureLocation"), R"(
        string Name = "ZOT_TAStorageEnclosureLocation"
        string PhysicalPosition = "1-2"
        string Caption = "Port 1I, box 7"
        string Description = "Port 1I, box 7"
        string ElementName = "Port 1I, box 7"
        string ElementLocationTag = "Internal"
        uint16 ElementLocationTagDesc = 19)");
}

// OperationalStatus lists the overall, fan, power supply and temperature sensor statuses in this
// order. The four numbers of the inventory all differ, so that a swap shows up.
TEST_F(Enclosure, ProcessorAndFirmware) {
    expectProperties(only("ZOT_TAStorageEnclosureProcessor"), R"(
        string CreationClassName = "ZOT_TAStorageEnclosureProcessor"
        string Name = "1-2"
        string NameFormat = "Other"
        string ElementName = "Port 1I, box 7"
        string[] IdentifyingDescriptions = {"Other Vendor Specific Name"}
        string[] OtherIdentifyingInfo = {"1I:7"}
        uint16 HealthState = 5
        uint16[] OperationalStatus = {2, 32769, 32774, 32777}
        uint16 EnabledDefault = 2
        uint16 EnabledState = 5
        uint16 RequestedState = 12
        uint16[] Dedicated = {2}
        string[] OtherDedicatedDescriptions = {"SDE"}
        uint16 TransitioningToState = 12)");
    // The version text is split at its dots: "1.36.9" gives 1 and 36, and the final 9 is left to
    // VersionString alone. IdentityInfoType and IdentityInfoValue belong together by position, so
    // an entry added to one needs its partner in the other.
    expectProperties(only("ZOT_TAEnclosureFirmware"), R"(
        string InstanceID = "KVX:ZOT_TAEnclosureFirmware-1-2"
        string Caption = "Storage Enclosure Processor Firmware"
        string Name = "Storage Enclosure Processor Firmware"
        string Description = "Storage Enclosure Processor Firmware"
        string Manufacturer = "Korvane"
        uint16[] Classifications = {10}
        string[] ClassificationDescriptions = {"Storage Enclosure Processor Firmware"}
        string VersionString = "1.36.9"
        uint16 MajorVersion = 1
        uint16 MinorVersion = 36
        boolean IsEntity = true
        string ElementName = "Backplane 8"
        string[] TargetTypes = {"Backplane 8"}
        string[] IdentityInfoType = {"CIM:SoftwareFamily", "KVX:SoftwareCategory"}
        string[] IdentityInfoValue = {"KVX:Backplane 8", "Storage Device"}
        boolean IsLargeBuildNumber = false)");
}

TEST_F(Enclosure, CageAndLocation) {
    // Cage and package come from the same JSON element and share "1-2", so the class name in front
    // keeps their tags apart. Name repeats the serial number here, where the package has port and
    // box.
    expectProperties(only("ZOT_TADriveCage"), R"(
        string CreationClassName = "ZOT_TADriveCage"
        string Tag = "ZOT_TADriveCage-1-2"
        string SerialNumber = "EN55"
        string Name = "EN55"
        string ElementName = "Port: 1I"
        string Manufacturer = "Korvane"
        string Model = "Backplane 8"
        string PartNumber = "N/A"
        string Version = "N/A"
        string Description = "Trove Array Drive Cage"
        uint16 RemovalConditions = 2
        uint16 BackplaneSpeed = 3
        uint32 DriveBays = 8
        uint16 DuplexLocation = 1)");
    // "Duplex Top" is the text for duplex_location 1, which the cage itself publishes as a number.
    expectProperties(only("ZOT_TADriveCageLocation"), R"(
        string Name = "ZOT_TADriveCageLocation"
        string PhysicalPosition = "1-2"
        string Caption = "Drive Cage"
        string Description = "Drive Cage"
        string ElementName = "Drive Cage"
        string ElementLocationTag = "Duplex Top"
        uint16 ElementLocationTagDesc = 22
        string[] LocationInformation = {"1I"}
        uint16[] LocationInfoDesc = {13})");
}

// The rows change one thing at a time: overall_status 3, 6 and 5 move HealthState to 10, 20 and 0,
// while a changed fan or sensor status leaves it at 5. An overall status of 5 is also published as
// 0. The sensor's 65539 does not fit the 16 bits of the property and comes out as 65539 - 65536 =
// 3.
TEST_F(Enclosure, HealthFollowsTheOverallStatusAlone) {
    expectOfEnclosures(
        "ZOT_TAStorageEnclosureProcessor", {"OperationalStatus", "HealthState"},
        {
            {R"("overall_status": 3)", "{3, 32769, 32774, 32777} | 10"},
            {R"("overall_status": 6)", "{6, 32769, 32774, 32777} | 20"},
            {R"("overall_status": 5)", "{0, 32769, 32774, 32777} | 0"},
            {R"("fan_status": 32771, "temp_sensor_status": 65539)", "{2, 32771, 32774, 3} | 5"},
        });
}

TEST_F(Enclosure, PortNamesTellInsideFromOutside) {
    // The expected values are compared as printed text, so strings need their own quotation marks
    // and numbers must have none. One table serves both classes, as they have to agree on the
    // placement of the same ports.
    const auto expectPlacements = [&](const char* className, const char* property, const char* internal,
                                      const char* external, const char* unknown) {
        // One internal port is enough, even when an external one is listed before it. Case
        // matters: "4i" does not count as internal. With no path at all the placement is unknown,
        // not external.
        expectOfEnclosures(className, {property},
                           {
                               {R"("paths": [{"port": "2E"}, {"port": "1I"}])", internal},
                               {R"("paths": [{"port": "2E"}])", external},
                               {R"("paths": [{"port": "3X"}])", external},
                               {R"("paths": [{"port": "4i"}])", unknown},
                               {R"("paths": [])", unknown},
                           });
    };
    expectPlacements("ZOT_TAStorageEnclosure", "Location", "1", "2", "0");
    expectPlacements("ZOT_TAStorageEnclosureLocation", "ElementLocationTag", R"("Internal")", R"("External")",
                     R"("Unknown")");
}

// An empty text turns into "N/A" or leaves the property out, and the choice differs by class. The
// package replaces all three, the cage replaces only the serial number and the Name made from it,
// and the firmware drops even the arrays built from the model. A shared helper for all classes
// would break one of these expectations.
TEST_F(Enclosure, EachClassHasItsOwnWayWithEmptyTexts) {
    const std::string empty = R"("serial_number": "", "manufacturer": "", "model": "")";
    expectOfEnclosures("ZOT_TAStorageEnclosure", {"SerialNumber", "Manufacturer", "Model"},
                       {{empty, R"("N/A" | "N/A" | "N/A")"}});
    expectOfEnclosures("ZOT_TADriveCage", {"SerialNumber", "Name", "Manufacturer", "Model"},
                       {{empty, R"("N/A" | "N/A" | absent | absent)"}});
    expectOfEnclosures(
        "ZOT_TAEnclosureFirmware",
        {"Manufacturer", "ElementName", "TargetTypes", "IdentityInfoType", "IdentityInfoValue"},
        {{empty, "absent | absent | absent | absent | absent"}});
}

// duplex_location 0, 1 and 2 have texts, and 3 has none, so the tag is left out while its Desc
// stays 22. LocationInfoDesc has one 13 for each port, in step with LocationInformation. Without
// paths both arrays are published empty instead of being absent.
TEST_F(Enclosure, CageLocationNamesItsHalfAndItsPorts) {
    expectOfEnclosures(
        "ZOT_TADriveCageLocation",
        {"ElementLocationTag", "ElementLocationTagDesc", "LocationInformation", "LocationInfoDesc"},
        {
            {R"("duplex_location": 0, "paths": [{"port": "2E"}, {"port": "1I"}])",
             R"("Non Duplex" | 22 | {"2E", "1I"} | {13, 13})"},
            {R"("duplex_location": 2, "paths": [])", R"("Duplex Bottom" | 22 | {} | {})"},
            {R"("duplex_location": 3)", R"(absent | 22 | {"1I"} | {13})"},
        });
}

TEST_F(Enclosure, ValuesFollowTheHardwareButForThePortsOfTheCageLocation) {
    // This read has to come before the change, so that the objects are made while the port is
    // still 1I. The last expectation depends on it: the cage location goes on naming that first
    // port.
    ASSERT_EQ(valueOf(only("ZOT_TADriveCage"), "ElementName"), R"("Port: 1I")");
    // A merge patch replaces an array as a whole, so 2E becomes the only path and is not added to
    // 1I.
    controller()["enclosures"][0].merge_patch(
        nlohmann::json::parse(R"({"fw_version": "", "paths": [{"port": "2E"}]})"));
    poll();

    EXPECT_EQ(valueOf(only("ZOT_TADriveCage"), "ElementName"), R"("Port: 2E")");
    // The empty version removes the property, although it had a value before the poll.
    EXPECT_EQ(valueOf(only("ZOT_TAEnclosureFirmware"), "VersionString"), "absent");
    EXPECT_EQ(valueOf(only("ZOT_TADriveCageLocation"), "LocationInformation"), R"({"1I"})");
}

} // namespace
} // namespace ZOT::Testing
