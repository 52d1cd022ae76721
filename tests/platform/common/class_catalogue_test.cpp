/*
 * Checks what the class catalogue knows: which class derives from which, and which classes a
 * provider hands over, each with its namespace. The first test asks isA about pairs of names, the
 * second asks classesHandedOverBy about provider names.
 */
#include "common/class_catalogue.h"

#include <gmock/gmock.h>

#include <string>
#include <tuple>
#include <vector>

namespace ZOT::Testing {
namespace {

TEST(ClassCatalogue, KnowsEachAncestryFromOurMofFilesUpThroughTheStandardClasses) {
    // A class counts as its own ancestor, names match without regard to case, and the relation
    // runs upwards only: CIM_ManagedElement is no CIM_LogicalDevice. The trailing underscore in
    // the last case shows that whole names are compared, not beginnings.
    const std::vector<std::tuple<std::string, std::string, bool>> cases{
        {"ZOT_TADiskDrive", "ZOT_TADiskDrive", true},
        {"ZOT_TADiskDrive", "CIM_DiskDrive", true},
        {"zot_tadiskdrive", "cim_logicaldevice", true},
        {"ZOT_TADiskDrive", "CIM_ManagedElement", true},
        {"ZOT_TADiskDrive", "CIM_StorageExtent", false},
        {"ZOT_TADiskDriveStorageExtent", "CIM_Dependency", true},
        {"ZOT_TADiskDriveStorageExtent", "CIM_Component", false},
        {"ZOT_ComputerSystem", "CIM_System", true},
        {"ZOT_BaseServerIndication", "CIM_Indication", true},
        {"KVVC_TABattery", "CIM_LogicalDevice", true},
        {"CIM_SystemDevice", "CIM_Component", true},
        {"CIM_ManagedElement", "CIM_LogicalDevice", false},
        // A class of no MOF file derives from nothing.
        {"ZOT_NoSuchClass", "CIM_ManagedElement", false},
        {"ZOT_TADiskDrive", "CIM_DiskDrive_", false},
    };
    for (const auto& [className, ancestor, expected] : cases) {
        EXPECT_EQ(isA(className, ancestor), expected) << className << " is a " << ancestor;
    }
}

TEST(ClassCatalogue, GivesEachProviderItsClassesAndTheEndsThatItPassesOn) {
    std::vector<std::string> storage;
    // The namespace is joined to the class name because one provider's classes lie in both
    // root/kvx and root/cimv2.
    for (const CmpiObjectPath& path : classesHandedOverBy("zottrovearray")) {
        storage.push_back(path.getNameSpace().str() + ":" + path.getClassName().str());
    }
    // A superset is enough, so a class added to the provider does not break this test.
    EXPECT_THAT(storage,
                testing::IsSupersetOf({"root/kvx:ZOT_TADiskDrive", "root/kvx:ZOT_AutoStartTroveArray",
                                       "root/kvx:ZOT_TroveArrayDiskDriveIndication",
                                       "root/cimv2:KVVC_TABattery", "root/kvx:ZOT_ComputerSystem"}));
    EXPECT_THAT(storage, testing::Not(testing::Contains("root/kvx:ZOT_OperatingSystem")));
    // The standard classes have no provider.
    EXPECT_THAT(classesHandedOverBy(""), testing::IsEmpty());
    // An unknown provider name gives an empty list, not an error.
    EXPECT_THAT(classesHandedOverBy("ZOTNobody"), testing::IsEmpty());
}

} // namespace
} // namespace ZOT::Testing
