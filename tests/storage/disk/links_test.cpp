// How disks are joined to the rest: SAS paths, spares, and the roles of every association.
#include "small_array.h"

#include <gmock/gmock.h>

namespace ZOT::Testing {
namespace {

using nlohmann::json;
using testing::EndsWith;

using Sas = SmallArray;

// The key of port and endpoint is the controller's serial number, a colon and the port name, here
// "CTL1:1I". Both use the same text and are told apart by their class name.
TEST_F(Sas, InitiatorPortAndEndpoint) {
    expectProperties(only("ZOT_TAISASPort"), R"(
        string CreationClassName = "ZOT_TAISASPort"
        string SystemCreationClassName = "ZOT_TAArraySystem"
        string SystemName = "CTL1"
        string DeviceID = "CTL1:1I"
        uint16 PortType = 94
        string ElementName = "Port:1I"
        string Caption = "Port:1I"
        uint16[] OperationalStatus = {2}
        uint16 HealthState = 5
        string[] StatusDescriptions = {"Controller port is operating properly"}
        uint16 EnabledDefault = 2
        uint16 EnabledState = 5
        uint16 RequestedState = 12
        uint16 UsageRestriction = 4
        uint16 TransitioningToState = 12)");
    expectProperties(only("ZOT_TAISASSCSIProtocolEndpoint"), R"(
        string CreationClassName = "ZOT_TAISASSCSIProtocolEndpoint"
        string SystemCreationClassName = "ZOT_TAArraySystem"
        string SystemName = "CTL1"
        string Name = "CTL1:1I"
        string ElementName = "Protocol Endpoint for Port:1I"
        string Caption = "Protocol Endpoint for Port:1I"
        uint16 ProtocolIFType = 1
        string OtherTypeDescription = "SCSI"
        uint16 Role = 2
        uint16 HealthState = 5
        uint16[] OperationalStatus = {2}
        string[] StatusDescriptions = {"Endpoint is operating properly"}
        uint16 EnabledDefault = 2
        uint16 EnabledState = 5
        uint16 RequestedState = 12
        uint16 TransitioningToState = 12)");
}

// SystemName falls back to the PCI slot in both cases, but the port keys do not. An empty serial
// number is used as it is, which leaves ":1 I" with nothing before the colon. A missing one is
// replaced by the class name and the number of the controller, counted from 1, so the second
// controller gives "ZOT_TAISASPort:2:1I". The blank inside "1 I" is kept.
TEST_F(Sas, InitiatorKeysTellAnEmptySerialNumberFromAMissingOne) {
    inventory["controllers"] = json::parse(R"([
        {"controller_serial_number": "", "physloc": {"type": 5, "slot": 3}, "ta_ports": ["1 I"]},
        {"physloc": {"type": 5, "slot": 4}, "ta_ports": ["1I"]}])");

    EXPECT_EQ(valuesOf(instances("ZOT_TAISASPort"), "SystemName"),
              (Lines{R"("PCISLOT-3")", R"("PCISLOT-4")"}));
    EXPECT_EQ(valuesOf(instances("ZOT_TAISASPort"), "DeviceID"),
              (Lines{R"(":1 I")", R"("ZOT_TAISASPort:2:1I")"}));
    // The endpoint puts its own class name into the replacement key, so without a serial number
    // its Name no longer equals the DeviceID of its port.
    EXPECT_EQ(valuesOf(instances("ZOT_TAISASSCSIProtocolEndpoint"), "Name"),
              (Lines{R"(":1 I")", R"("ZOT_TAISASSCSIProtocolEndpoint:2:1I")"}));
}

// The disk's part of the key is model, dash and serial number with the blanks taken out: "SAS
// 1200" and " D4 K8" become "SAS1200-D4K8". The 0 after the colon is the position of the path in
// the disk's list, not the name of the controller port.
TEST_F(Sas, TargetPortAndEndpoint) {
    expectProperties(only("ZOT_TATSASPort"), R"(
        string CreationClassName = "ZOT_TATSASPort"
        string SystemCreationClassName = "ZOT_TAArraySystem"
        string SystemName = "CTL1"
        string DeviceID = "SAS1200-D4K8:0"
        uint16 PortType = 94
        string ElementName = "Port 0"
        string Caption = "Port 0"
        uint16 HealthState = 5
        uint16[] OperationalStatus = {2}
        string[] StatusDescriptions = {"Target port is operating properly"}
        uint16 EnabledDefault = 2
        uint16 EnabledState = 5
        uint16 RequestedState = 12
        uint16 UsageRestriction = 4
        uint16 TransitioningToState = 12)");
    // Path is the status of the disk's path cut to 16 bits: 65545 - 65536 = 9. The association
    // between initiator and target publishes the same status as a 32-bit State and keeps 65545.
    expectProperties(only("ZOT_TATSASSCSIProtocolEndpoint"), R"(
        string CreationClassName = "ZOT_TATSASSCSIProtocolEndpoint"
        string SystemCreationClassName = "ZOT_TAArraySystem"
        string SystemName = "CTL1"
        string Name = "SAS1200-D4K8:0"
        string ElementName = "Protocol Endpoint for 0"
        string Caption = "Protocol Endpoint for 0"
        uint16 ProtocolIFType = 1
        string OtherTypeDescription = "SCSI"
        uint16 Role = 3
        uint16 HealthState = 5
        uint16[] OperationalStatus = {2}
        string[] StatusDescriptions = {"Endpoint is operating properly"}
        uint16 EnabledDefault = 2
        uint16 EnabledState = 5
        uint16 RequestedState = 12
        uint16 Path = 9
        uint16 TransitioningToState = 12)");
}

// The disk's "1i" differs in case from the controller's "1I" and finds no initiator, so only the
// path through 2E gets an association. Both paths still have a target port, and the second keeps
// index 1: the index counts the disk's paths, whether or not they were matched.
TEST_F(Sas, EachPathHasItsOwnIndexInitiatorAndState) {
    controller()["ta_ports"] = {"1I", "2E"};
    controller()["physical_disks"][0]["paths"] =
        json::parse(R"([{"port": "1i", "status": 2}, {"port": "2E", "status": 4}])");

    EXPECT_EQ(valuesOf(instances("ZOT_TATSASPort"), "ElementName"), (Lines{R"("Port 0")", R"("Port 1")"}));
    const Host::Instance path = only("ZOT_TASCSIInitiatorTargetLogicalUnitPath");
    EXPECT_THAT(valueOf(path, "Initiator"), EndsWith(R"(Name="CTL1:2E")"));
    EXPECT_THAT(valueOf(path, "Target"), EndsWith(R"(Name="SAS1200-D4K8:1")"));
    EXPECT_EQ(valueOf(path, "State"), "4");
}

// Adds the volume and its spare before the first request, so that the redundancy set and the spare
// links are there from the start.
class Spares : public SmallArray {
protected:
    Spares() { addVolumeWithSpare(); }

    // Changes the inventory only. The published status follows after the next poll().
    void setSpareAvailable(bool available) {
        controller()["logical_disks"][0]["at_least_one_spare_available"] = available;
    }

    std::string redundancy() { return valueOf(only("ZOT_TAStorageRedundancySet"), "RedundancyStatus"); }
};

// The InstanceID keeps the blank of the volume's serial number "LV 1", unlike the keys made from a
// disk's serial number.
TEST_F(Spares, RedundancySet) {
    expectProperties(only("ZOT_TAStorageRedundancySet"), R"(
        string InstanceID = "ZOT_TAStorageRedundancySet-LV 1"
        string ElementName = "Storage Redundancy Set"
        uint16 RedundancyStatus = 2
        uint16 LoadBalanceAlgorithm = 2
        uint32 MinNumberNeeded = 0
        uint32 MaxNumberSupported = 0
        uint16[] TypeOfSet = {5})");
}

// The set starts with status 2 whatever the inventory says, and a cycle then works out the real
// one. That is why the first read gives "2" although no spare is available, and "4" appears only
// after poll(). The way back to 2 shows that the value is worked out again and not just lowered
// once.
TEST_F(Spares, RedundancyIsWorkedOutInEachCycle) {
    setSpareAvailable(false);
    EXPECT_EQ(redundancy(), "2");
    poll();
    EXPECT_EQ(redundancy(), "4");
    setSpareAvailable(true);
    poll();
    EXPECT_EQ(redundancy(), "2");
}

// Both ends are storage extents, so the roles can only be told apart by the keys. The spare has no
// model in the inventory, which leaves "-SPARE" with nothing before the dash. The disk it replaces
// is found through "replaces": 40.
TEST_F(Spares, TheSpareIsTheAntecedentOfTheDiskThatItReplaced) {
    const Host::Instance link = only("ZOT_TASpareExtentStorageExtent");
    EXPECT_THAT(valueOf(link, "Antecedent"), EndsWith(R"(DeviceID="-SPARE")"));
    EXPECT_THAT(valueOf(link, "Dependent"), EndsWith(R"(DeviceID="SAS1200-D4K8")"));
}

using Associations = SmallArray;

// Names stand without the prefix "ZOT_TA" that the classes have elsewhere in these tests. The
// order of the roles within a text is part of the expectation: some classes name Dependent first
// and others Antecedent. What follows the roles, such as runsSoftware or the State of the last
// entry, are properties of the association itself. SpareExtentStorageExtent has the same class at
// both ends, so a swap would go unseen here; the Spares test above covers it by key.
TEST_F(Associations, HaveTheirRolesInOrderAndTheirOwnProperties) {
    const std::vector<AssociationShape> shapes{
        {"ArraySystemDiskDrive", "GroupComponent=ArraySystem, PartComponent=DiskDrive"},
        {"ArraySystemStorageExtent", "GroupComponent=ArraySystem, PartComponent=StorageExtent"},
        {"DiskDriveStorageExtent", "Antecedent=DiskDrive, Dependent=StorageExtent"},
        {"DiskDriveMediaAccessStatData", "ManagedElement=DiskDrive, Stats=MediaAccessStatData"},
        {"DiskPhysicalPackageDiskDrive", "Dependent=DiskDrive, Antecedent=DiskPhysicalPackage"},
        {"DiskPhysicalPackageDiskDriveLocation",
         "PhysicalLocation=DiskDriveLocation, Element=DiskPhysicalPackage"},
        {"DriveCageDiskPhysicalPackage", "PartComponent=DiskPhysicalPackage, GroupComponent=DriveCage"},

        {"DiskDriveDiskDriveFirmware", "Dependent=DiskDrive, Antecedent=DiskDriveFirmware" + runsSoftware},
        {"TroveDrvCarrierAppElementFirmwareIdentity",
         "Dependent=DiskDrive, Antecedent=TroveDriveCarrierAppFirmware" + runsSoftware},
        {"TroveDrvCarrierAppInstalledFirmwareIdentity",
         "System=ArraySystem, InstalledSoftware=TroveDriveCarrierAppFirmware"},
        {"TroveDrvCarrierBootldrElementFirmwareIdentity",
         "Dependent=DiskDrive, Antecedent=TroveDriveCarrierBootldrFirmware" + runsSoftware},
        {"TroveDrvCarrierBootldrInstalledFirmwareIdentity",
         "System=ArraySystem, InstalledSoftware=TroveDriveCarrierBootldrFirmware"},

        {"StorageExtentStorageVolume", "Dependent=StorageVolume, Antecedent=StorageExtent"},
        {"StoragePoolStorageExtent", "GroupComponent=StoragePool, PartComponent=StorageExtent"},
        {"StorageRedundancySetStorageExtent", "Collection=StorageRedundancySet, Member=StorageExtent"},
        {"SpareExtentStorageRedundancySet", "Dependent=StorageRedundancySet, Antecedent=StorageExtent"},
        {"SpareExtentStorageExtent", "Antecedent=StorageExtent, Dependent=StorageExtent"},

        {"PhysicalPackageStorageEnclosure", "PartComponent=StorageEnclosure, GroupComponent=PhysicalPackage"},
        {"StorageEnclosureEnclosureLocation",
         "PhysicalLocation=StorageEnclosureLocation, Element=StorageEnclosure"},
        {"StorageEnclosureStorageEnclosureProcessor",
         "Dependent=StorageEnclosureProcessor, Antecedent=StorageEnclosure"},
        {"ArraySystemStorageEnclosureProcessor",
         "GroupComponent=ArraySystem, PartComponent=StorageEnclosureProcessor"},
        {"StorageEnclosureProcessorEnclosureFirmware",
         "Dependent=StorageEnclosureProcessor, Antecedent=EnclosureFirmware" + runsSoftware},
        {"StorageEnclosureDriveCage", "PartComponent=DriveCage, GroupComponent=StorageEnclosure"},
        {"DriveCageDriveCageLocation", "PhysicalLocation=DriveCageLocation, Element=DriveCage"},

        {"ArraySystemISASPort", "GroupComponent=ArraySystem, PartComponent=ISASPort"},
        {"ArraySystemISASSCSIProtocolEndpoint", "Antecedent=ArraySystem, Dependent=ISASSCSIProtocolEndpoint"},
        {"ISASPortISASSCSIProtocolEndpoint", "Dependent=ISASSCSIProtocolEndpoint, Antecedent=ISASPort"},
        {"PortControllerISASPort", "Dependent=ISASPort, Antecedent=PortController"},
        {"ArraySystemTSASPort", "GroupComponent=ArraySystem, PartComponent=TSASPort"},
        {"ArraySystemTSASSCSIProtocolEndpoint", "Antecedent=ArraySystem, Dependent=TSASSCSIProtocolEndpoint"},
        {"TSASPortTSASSCSIProtocolEndpoint", "Dependent=TSASSCSIProtocolEndpoint, Antecedent=TSASPort"},
        {"DiskDriveTSASSCSIProtocolEndpoint",
         "AvailableSAP=TSASSCSIProtocolEndpoint, ManagedElement=DiskDrive"},
        {"SCSIInitiatorTargetLogicalUnitPath",
         "Initiator=ISASSCSIProtocolEndpoint, Target=TSASSCSIProtocolEndpoint, LogicalUnit=StorageExtent, "
         "uint32 State = 65545"},
    };
    // Without a volume and a spare, the associations of volumes, pools, redundancy sets and spares
    // would have no instance to look at. The spare has no paths, so it adds no further target
    // ports.
    addVolumeWithSpare();
    expectShapes(*this, shapes);
}

} // namespace
} // namespace ZOT::Testing
