// The seven requests, asked of the storage provider in the manner of either object manager.

#include "harness/inventories.h"
#include "harness/machine.h"

#include <gmock/gmock.h>

namespace ZOT::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// Written without a namespace. The answers carry one, hence the "root/kvx:" that the tests put in
// front when they compare.
const std::string arraySystem =
    R"(ZOT_TAArraySystem.CreationClassName="ZOT_TAArraySystem",Name="TA7C41K209")";
// The starting point of the traversals below. It is linked to seven classes of instances, which
// gives every filter something to leave out.
const std::string extent =
    R"(ZOT_TAStorageExtent.SystemCreationClassName="ZOT_TAArraySystem",CreationClassName="ZOT_TAStorageExtent",)"
    R"(SystemName="TA7C41K209",DeviceID="SAS1200-D4K81WQA")";

// Runs each test once for each style of object manager, on a machine of its own with a new example
// inventory. A test may therefore change the inventory without affecting the next.
class Collection : public testing::TestWithParam<Host::Style>, public Machine {
protected:
    Collection() : Machine(exampleInventory(), GetParam()) {}

    // Reduces the paths in an answer to their class names. Repeats are kept, so the matchers also
    // notice an instance that is answered twice.
    Lines classesFrom(const std::string& line) {
        Lines classes = paths(line);
        for (std::string& path : classes) {
            path = Host::Path::parse(path).className;
        }
        return classes;
    }
};

// The prefix is empty, so the name of the style is the only addition to a test's name. GoogleTest
// accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(, Collection, testing::ValuesIn(bothStyles),
                         [](const auto& style) { return nameOf(style.param); });

TEST_P(Collection, AnswersOnceForEachSubclassAndWithoutErrorForAnEmptyOne) {
    // The request names a superclass in lower case; the answer has the subclasses in their own
    // spelling, each once.
    EXPECT_THAT(classesFrom("names cim_storagepool"),
                testing::UnorderedElementsAre("ZOT_TAPrimordialPool", "ZOT_TAStoragePool"));
    EXPECT_THAT(names("ZOT_TACacheVolumeStorageVolume"), IsEmpty());
}

TEST_P(Collection, FindsAnInstanceHoweverItsPathIsWritten) {
    // The host is foreign, the namespace is in capitals, the class and key names are in lower case
    // and the keys are in reverse order. The instance is still found, and its path comes back in
    // the usual spelling.
    EXPECT_EQ(
        pathOf(get(
            R"(//other/ROOT/KVX:zot_taarraysystem.name="TA7C41K209",creationclassname="ZOT_TAArraySystem")")),
        "root/kvx:" + arraySystem);
    // Tag is written as a bare number here, not as quoted text.
    EXPECT_TRUE(
        run(R"(get ZOT_ComputerSystemChassis.Tag=1,CreationClassName="ZOT_ComputerSystemChassis")").ok());

    // No keys, one key of two, and a key value in the wrong case. Unlike names, values are
    // compared with regard to case, and a path with too few keys does not match the one instance
    // that would fit.
    for (const char* keys :
         {"", R"(.Name="TA7C41K209")", R"(.CreationClassName="ZOT_TAArraySystem",Name="ta7c41k209")"}) {
        EXPECT_EQ(run(std::string("get ZOT_TAArraySystem") + keys).status, CMPI_RC_ERR_NOT_FOUND) << keys;
    }
    EXPECT_THAT(paths(R"(reference-names ZOT_TADiskDrive.DeviceID="SAS1200-D4K81WQA")"), IsEmpty());

    // OpenPegasus hands a path without keys to the providers, which find nothing; sfcb refuses it itself.
    const Host::Reply ofClass = run("associator-names ZOT_TAArraySystem");
    EXPECT_EQ(ofClass.status, GetParam() == Host::Style::sfcb ? CMPI_RC_ERR_NOT_SUPPORTED : CMPI_RC_OK);
    EXPECT_THAT(ofClass.paths, IsEmpty());
}

TEST_P(Collection, GivesOnlyTheListedPropertiesAndLeavesTheKeysInThePath) {
    // The known name is in the wrong case and must match; the unknown one is passed over without
    // an error.
    const Host::PropertyList list = {{"healthstate", "NoSuchProperty"}};
    const Host::Filter toSystem{.resultClass = "ZOT_TAArraySystem"};
    // Enumeration, get and associators each have to apply the list, so all three are held to the
    // same result.
    for (const Host::Reply& reply :
         {ok("instances ZOT_TAArraySystem healthstate"), host().get(Host::Path::parse(arraySystem), list),
          host().traverse(Host::Traversal::associators, Host::Path::parse(extent), toSystem, list)}) {
        ASSERT_EQ(reply.instances.size(), 1) << reply.message;
        // The list names no key, so the keys are absent from the properties, but the path must
        // still identify the instance.
        EXPECT_EQ(pathOf(reply.instances[0]), "root/kvx:" + arraySystem);
        EXPECT_THAT(describe(reply.instances[0]), ElementsAre("uint16 HealthState = 5"));
    }
}

TEST_P(Collection, AnswersEachKindOfPropertyList) {
    const bool sfcb = GetParam() == Host::Style::sfcb;
    const Lines everything = describe(get(arraySystem));
    // Lines{} is a list that is present but empty, which differs from giving no list. A list with
    // no property to give still yields the instance, with its path and no properties.
    const std::vector<std::pair<Host::PropertyList, Lines>> cases{
        // TransitioningToState is the class's default: the provider leaves it alone.
        {{{"TransitioningToState", "ElementName"}},
         {R"(string ElementName = "Trove Array in Slot 3")", "uint16 TransitioningToState = 12"}},
        {{{"name", "HealthState"}}, {R"(string Name = "TA7C41K209")", "uint16 HealthState = 5"}},
        {{{"NoSuchProperty", "SampleInterval"}}, {}},
        // sfcb hands an empty list to the provider as none at all.
        {Lines{}, sfcb ? everything : Lines{}},
    };
    for (const auto& [list, expected] : cases) {
        const Host::Reply reply = host().get(Host::Path::parse(arraySystem), list);
        ASSERT_EQ(reply.instances.size(), 1) << reply.message;
        EXPECT_EQ(pathOf(reply.instances[0]), "root/kvx:" + arraySystem);
        EXPECT_THAT(describe(reply.instances[0]), UnorderedElementsAreArray(expected))
            << testing::PrintToString(*list);
    }

    // Repeats the empty list for a traversal, where sfcb's style again gives every property and
    // OpenPegasus's none.
    const Host::Reply associated = host().traverse(Host::Traversal::associators, Host::Path::parse(extent),
                                                   {.resultClass = "ZOT_TAArraySystem"}, Lines{});
    ASSERT_EQ(associated.instances.size(), 1) << associated.message;
    EXPECT_EQ(pathOf(associated.instances[0]), "root/kvx:" + arraySystem);
    EXPECT_THAT(describe(associated.instances[0]), UnorderedElementsAreArray(sfcb ? everything : Lines{}))
        << "an empty list for associators";
}

TEST_P(Collection, AppliesTheFourAssociatorFilters) {
    // role is the part that the starting instance plays, result-role that of the other end. The
    // extent is Antecedent towards its volume and Dependent towards its disk, so role=antecedent
    // finds the volume and result-role=Antecedent the disk. Filters given together must all hold;
    // a combination that matches nothing gives an empty answer.
    const std::vector<std::pair<std::string, Lines>> cases{
        {"",
         {"ZOT_TAArraySystem", "ZOT_TADiskDrive", "ZOT_TAISASSCSIProtocolEndpoint",
          "ZOT_TATSASSCSIProtocolEndpoint", "ZOT_TAStoragePool", "ZOT_TAStorageVolume",
          "ZOT_TAStorageRedundancySet"}},
        {"assoc=CIM_Component", {"ZOT_TAArraySystem", "ZOT_TAStoragePool"}},
        {"assoc=zot_tadiskdrivestorageextent", {"ZOT_TADiskDrive"}},
        {"result=CIM_LogicalDevice", {"ZOT_TADiskDrive", "ZOT_TAStorageVolume"}},
        {"role=antecedent", {"ZOT_TAStorageVolume"}},
        {"result-role=Antecedent", {"ZOT_TADiskDrive"}},
        {"role=LogicalUnit", {"ZOT_TAISASSCSIProtocolEndpoint", "ZOT_TATSASSCSIProtocolEndpoint"}},
        {"role=LogicalUnit result-role=Target", {"ZOT_TATSASSCSIProtocolEndpoint"}},
        {"assoc=CIM_Component result=CIM_System role=PartComponent result-role=GroupComponent",
         {"ZOT_TAArraySystem"}},
        {"assoc=CIM_Component role=GroupComponent", {}},
    };
    for (const auto& [filter, classes] : cases) {
        // Both commands must choose the same ends, whether they return paths or whole instances.
        for (const char* command : {"associator-names ", "associators "}) {
            EXPECT_THAT(classesFrom(command + extent + ' ' + filter), UnorderedElementsAreArray(classes))
                << command << filter;
        }
    }
}

TEST_P(Collection, AppliesTheTwoReferenceFilters) {
    // Here result names the association class itself. The LogicalUnit association has two further
    // ends, so it is a single reference although the associator test finds two endpoints through
    // it.
    const std::vector<std::pair<std::string, Lines>> cases{
        {"result=CIM_Dependency", {"ZOT_TADiskDriveStorageExtent", "ZOT_TAStorageExtentStorageVolume"}},
        {"result=CIM_Dependency role=Dependent", {"ZOT_TADiskDriveStorageExtent"}},
        {"role=LogicalUnit", {"ZOT_TASCSIInitiatorTargetLogicalUnitPath"}},
        {"role=Stats", {}},
    };
    for (const auto& [filter, classes] : cases) {
        for (const char* command : {"reference-names ", "references "}) {
            EXPECT_THAT(classesFrom(command + extent + ' ' + filter), UnorderedElementsAreArray(classes))
                << command << filter;
        }
    }
}

/// OpenPegasus refuses a role that is not a CIM name; sfcb hands it over, and no end has such a role.
TEST_P(Collection, AnswersARoleThatIsNotANameAsEachObjectManagerDoes) {
    const bool sfcb = GetParam() == Host::Style::sfcb;
    for (const char* request : {"associator-names ", "associators ", "reference-names ", "references "}) {
        const Host::Reply reply = run(request + extent + " role=1bad");
        EXPECT_EQ(reply.status, sfcb ? CMPI_RC_OK : CMPI_RC_ERR_INVALID_PARAMETER)
            << request << reply.message;
        EXPECT_THAT(reply.paths, IsEmpty()) << request;
        EXPECT_THAT(reply.instances, IsEmpty()) << request;
    }
    // Only the associator operations take a result role, so it is tried apart from the loop.
    const Host::Reply reply = run("associator-names " + extent + " result-role=1bad");
    EXPECT_EQ(reply.status, sfcb ? CMPI_RC_OK : CMPI_RC_ERR_INVALID_PARAMETER) << reply.message;
    EXPECT_THAT(reply.paths, IsEmpty());
}

TEST_P(Collection, LeavesOutAnEndThatTheOtherProviderCannotGive) {
    // Taken out before the first request. The systems that remain are still returned, and the
    // request does not fail for the lost one.
    inventory.erase("server");
    const LogCapture quiet;
    EXPECT_THAT(classesFrom("associators " + arraySystem + " result=CIM_System"),
                testing::UnorderedElementsAre("ZOT_TAArrayController", "ZOT_TAStorageEnclosureProcessor"));
}

TEST_P(Collection, NoticesKeysThatChange) {
    // Both paths are noted and fetched before the change, which shows that they were valid until
    // then.
    const std::string oldProduct = pathOf(only("ZOT_TAProduct"));
    const std::string oldLink = names("ZOT_TAProductPhysicalPackage").at(0);
    get(oldProduct);
    get(oldLink);

    // The firmware version is the product's key Version, so changing it gives the product a new
    // path, and the link that refers to the product a new one too.
    inventory["controllers"][0]["fw_version"] = "5.0";
    poll();

    const std::string newProduct =
        R"(ZOT_TAProduct.IdentifyingNumber="ZOT_TAProduct-1",Name="Trove Array T620",Vendor="KVE",Version="5.0")";
    EXPECT_THAT(classesFrom("associator-names " + newProduct), ElementsAre("ZOT_TAPhysicalPackage"));
    // A stale path gives an empty traversal, but NOT_FOUND from get.
    EXPECT_THAT(paths("associator-names " + oldProduct), IsEmpty());
    EXPECT_EQ(run("get " + oldProduct).status, CMPI_RC_ERR_NOT_FOUND);
    EXPECT_EQ(run("get " + oldLink).status, CMPI_RC_ERR_NOT_FOUND);
    EXPECT_TRUE(run("get " + names("ZOT_TAProductPhysicalPackage").at(0)).ok());
}

TEST_P(Collection, ReleasesEachResultAsSoonAsItIsReturned) {
    const auto peakWith = [&](int disks) {
        nlohmann::json& controller = inventory["controllers"][0] = makeController("C");
        for (int id = 0; id < disks; ++id) {
            controller["physical_disks"].push_back(makeDisk(id, "D" + std::to_string(id)));
        }
        // The inventory is complete before stop(), and names() comes before the peak is reset, so
        // that the work of a first request is not counted.
        stop();
        names("ZOT_TADiskDrive");
        Host::ObjectManager::takePeakObjects();
        instances("ZOT_TADiskDrive");
        instances("ZOT_TADiskDriveStorageExtent");
        return Host::ObjectManager::takePeakObjects();
    };
    // If results were kept until the end of the request, twenty disks would give a higher peak
    // than one.
    EXPECT_EQ(peakWith(20), peakWith(1));
}

} // namespace
} // namespace ZOT::Testing
