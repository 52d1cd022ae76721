// What a provider meets at the broker's tables: the rules that it is held to, and the forms that it is
// handed.
#include "stage.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace ZOT::Testing {
namespace {

using Host::ObjectManager;
using Host::Reply;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Hands over the address of its own parameter, so the array must have taken the value before this
// returns. The status is dropped, which leaves it to the broker to act on a broken rule.
void setElement(CMPIArray* array, CMPICount index, CMPIValue value, CMPIType type) {
    array->ft->setElementAt(array, index, &value, type);
}

/// "Name=uint64/512" for each key: its type and its state.
Lines keysOf(const CMPIObjectPath* path) {
    // Lists the keys in the order of getKeyAt, so a test can see how the broker arranged them. The
    // state is in decimal, and a return code is added only when it is not CMPI_RC_OK.
    Lines keys;
    for (CMPICount index = 0; index < path->ft->getKeyCount(path, nullptr); ++index) {
        CMPIString* name = nullptr;
        CMPIStatus status = success;
        const CMPIData key = path->ft->getKeyAt(path, index, &name, &status);
        keys.push_back(textOf(name) + '=' + Host::typeName(key.type) + '/' + std::to_string(key.state) +
                       (status.rc == CMPI_RC_OK ? "" : " rc " + std::to_string(status.rc)));
    }
    return keys;
}

TEST(Broker, CopiesAnInstanceWhenItIsReturned) {
    // sfcb drops the unset elements of an array, OpenPegasus sends them as 0 or an empty text.
    for (const auto& [style, shownStates, shownNotes] :
         {std::tuple(Host::Style::sfcb, "{6, 32771}", R"({"n"})"),
          std::tuple(Host::Style::pegasus, "{6, 0, 32771}", R"({"n", ""})")}) {
        const Reply reply = Stage(style).serve("T_Disk", [](const Scene& scene) {
            CMPIObjectPath* path = scene.newPath("T_Disk", "d");
            path->ft->setHostname(path, "h");
            CMPIInstance* disk = scene.broker->eft->newInstance(scene.broker, path, nullptr);
            // The path can go as soon as newInstance has returned. The reply still shows its host
            // and key, so the instance does not depend on it.
            path->ft->release(path);
            CMPIArray* states = scene.newArray(3, CMPI_uint16);
            setElement(states, 0, {.uint16 = 6}, CMPI_uint16);
            // Element 1 is skipped and stays unset. With sfcb the reply therefore has two numbers,
            // with OpenPegasus three, the middle one 0.
            setElement(states, 2, {.uint16 = 32771}, CMPI_uint16);
            CMPIArray* notes = scene.newArray(2, CMPI_string);
            setElement(notes, 0, {.string = scene.newString("n")}, CMPI_string);
            // One million microseconds after the epoch; the 0 asks for a point in time, not an
            // interval. It reads 19700101000001.000000+000.
            CMPIDateTime* seen =
                scene.broker->eft->newDateTimeFromBinary(scene.broker, 1'000'000, 0, nullptr);

            setProperty(disk, "Offset", {.sint32 = 1}, CMPI_sint32);
            setText(disk, "name", "d");
            setProperty(disk, "States", {.array = states}, CMPI_uint16A);
            setProperty(disk, "Notes", {.array = notes}, CMPI_stringA);
            setProperty(disk, "Seen", {.dateTime = seen}, CMPI_dateTime);
            setProperty(disk, "Load", {.real32 = 0.25F}, CMPI_real32);
            setProperty(disk, "Spare", {.boolean = 1}, CMPI_boolean);
            // Names match without regard to case, so this overwrites the 1 set as "Offset". The
            // property keeps its first place and its first spelling.
            setProperty(disk, "OFFSET", {.sint32 = -2}, CMPI_sint32);
            scene.give(disk);
            // Set after the instance was returned, so it must not reach the reply, which holds a
            // copy made at that moment. The same copy lets the provider release the instance on
            // the next line.
            setText(disk, "Caption", "too late");
            disk->ft->release(disk);
        });
        ASSERT_EQ(reply.instances.size(), 1) << reply.message;
        EXPECT_EQ(reply.instances[0].path.text(), R"(//h/root/kvx:T_Disk.Name="d")");
        EXPECT_THAT(describe(reply.instances[0]), ElementsAre("sint32 Offset = -2", R"(string name = "d")",
                                                              std::string("uint16[] States = ") + shownStates,
                                                              std::string("string[] Notes = ") + shownNotes,
                                                              "datetime Seen = 19700101000001.000000+000",
                                                              "real32 Load = 0.25", "boolean Spare = true"));
    }
}

TEST(Broker, FillsInTheDefaultsThatAProviderLeavesAlone) {
    const Reply reply = Stage().serve("T_Disk", [](const Scene& scene) {
        const CMPIInstance* disk = scene.newInstance("T_Disk", "d");
        // The class's default can be read before the provider sets Load. Setting 0.25 replaces it,
        // while States, never touched, is sent as {2, 6}. Both fractions are exact in binary, so
        // comparing them for equality is sound.
        EXPECT_EQ(disk->ft->getProperty(disk, "Load", nullptr).value.real32, 0.5F);
        setProperty(disk, "Load", {.real32 = 0.25F}, CMPI_real32);
        scene.give(disk);
    });
    ASSERT_EQ(reply.instances.size(), 1) << reply.message;
    EXPECT_THAT(describe(reply.instances[0]),
                ElementsAre(R"(string Name = "d")", "real32 Load = 0.25", "uint16[] States = {2, 6}"));
}

TEST(Broker, FailsTheRequestOfAProviderThatBreaksARuleAndIgnoresTheStatus) {
    // Pairs a part of the expected message with a provider's body. The bodies capture nothing,
    // which lets them convert to plain function pointers.
    const std::pair<const char*, void (*)(const Scene&)> cases[] = {
        {"T_Disk.Colour is not declared",
         [](const Scene& s) { setText(s.newInstance("T_Disk"), "Colour", "red"); }},
        {"T_Disk.Bay is declared as uint8, not as uint16",
         [](const Scene& s) { setProperty(s.newInstance("T_Disk"), "Bay", {.uint16 = 1}, CMPI_uint16); }},
        {"root/kvx:T_Tape is not declared", [](const Scene& s) { s.newInstance("T_Tape"); }},
        {"T_Cools.Name is not a key",
         [](const Scene& s) { s.broker->eft->newInstance(s.broker, s.newPath("T_Cools", "c"), nullptr); }},
        {"control character", [](const Scene& s) { s.newPath("T_Disk", "a\nb"); }},
        {"invalid UTF-8",
         [](const Scene& s) {
             // The byte 0xFF occurs in no valid UTF-8 text.
             setElement(s.newArray(1, CMPI_string), 0, {.string = s.newString("\xFF")}, CMPI_string);
         }},
        {"an array of uint16 cannot hold uint8",
         [](const Scene& s) { setElement(s.newArray(1, CMPI_uint16), 0, {.uint8 = 1}, CMPI_uint8); }},
        {"an array has no element 1",
         [](const Scene& s) { setElement(s.newArray(1, CMPI_uint8), 1, {.uint8 = 1}, CMPI_uint8); }},
        {"an array of uint8 is passed as uint16[]",
         [](const Scene& s) {
             setProperty(s.newInstance("T_Disk"), "States", {.array = s.newArray(0, CMPI_uint8)},
                         CMPI_uint16A);
         }},
        {"addArg: an array has an unset element",
         [](const Scene& s) {
             // The one element is never set. A property may carry such an array, as
             // CopiesAnInstanceWhenItIsReturned shows, but a method's argument may not.
             const CMPIValue holed{.array = s.newArray(1, CMPI_uint16)};
             const CMPIArgs* args = s.newArgs();
             args->ft->addArg(args, "A", &holed, CMPI_uint16A);
         }},
        {"has no namespace",
         [](const Scene& s) {
             // The empty third argument leaves the fan's path without a namespace, which a
             // reference key has to have.
             const CMPIValue fan{.ref = s.newPath("T_Fan", "f", "")};
             CMPIObjectPath* link = s.newPath("T_Cools");
             link->ft->addKey(link, "Left", &fan, CMPI_ref);
         }},
        {"\"\" is not a host name",
         [](const Scene& s) {
             CMPIObjectPath* path = s.newPath("T_Disk");
             path->ft->setHostname(path, "");
         }},
        {"T_Disk.Name is not also set as an equal property",
         [](const Scene& s) {
             // The key is in the path alone. newInstance does not make a property of it, so a
             // provider has to set Name itself before it returns the instance.
             s.give(s.broker->eft->newInstance(s.broker, s.newPath("T_Disk", "d"), nullptr));
         }},
        {"T_Disk.Name is not also set as an equal property",
         [](const Scene& s) {
             const CMPIInstance* disk = s.newInstance("T_Disk", "d");
             // Overwrites the "d" that goes with the path. Key values are compared with regard to
             // case, so "D" contradicts it.
             setText(disk, "Name", "D");
             s.give(disk);
         }},
        {"T_Disk.Name is not also set as an equal property",
         [](const Scene& s) {
             const char* wanted[] = {"Caption", nullptr};
             const char* keys[] = {"Name", nullptr};
             CMPIInstance* disk = s.broker->eft->newInstance(s.broker, s.newPath("T_Disk", "d"), nullptr);
             disk->ft->setPropertyFilter(disk, wanted, keys);
             // Name is not among the wanted properties, so the filter hides it. A value that
             // contradicts the path is noticed all the same.
             setText(disk, "Name", "D");
             s.give(disk);
         }},
        {"T_Disk.Name is missing from the keys",
         [](const Scene& s) {
             // A pointer to a null pointer is an empty list. The key list then lacks Name, and the
             // call for the filter itself breaks the rule; no instance is returned here.
             const char* none = nullptr;
             CMPIInstance* disk = s.newInstance("T_Disk", "d");
             disk->ft->setPropertyFilter(disk, &none, &none);
         }},
        {"asks for no such result", [](const Scene& s) { s.giveNumber(1); }},
        {"after returnDone",
         [](const Scene& s) {
             s.result->ft->returnDone(s.result);
             s.give(s.newInstance("T_Disk", "d"));
         }},
        {"T_Disk is not an indication class",
         [](const Scene& s) { s.deliver(s.newInstance("T_Disk", "d")); }},
        {"not this provider's own",
         [](const Scene& s) {
             // The copy has the same contents and the same function tables as the provider's
             // broker, so only its address tells the two apart.
             const CMPIBroker other = *s.broker;
             other.eft->newArgs(&other, nullptr);
         }},
        {"a handle is null", [](const Scene& s) { s.give(nullptr); }},
        {"crossed the C boundary: oops", [](const Scene&) { throw std::runtime_error("oops"); }},
    };
    // One stage serves all the cases, so a failed request must not spoil those after it.
    Stage stage;
    for (const auto& [message, misdeed] : cases) {
        // The bodies ignore what the calls report, so the broker has to remember the breach until
        // the request ends. Some go on to return an instance, and that must not appear in the
        // reply either.
        const Reply reply = stage.serve("T_Disk", misdeed);
        EXPECT_EQ(reply.status, CMPI_RC_ERR_FAILED) << message;
        EXPECT_THAT(reply.message, HasSubstr(message));
        EXPECT_THAT(reply.instances, IsEmpty());
    }
}

TEST(Broker, TakesAGivenPathAndFiltersPropertiesBeforeAndAfterOnlyInSfcb) {
    // A key that the filter leaves out stays in the path alone. OpenPegasus's filter does nothing.
    const Lines unfiltered{
        R"(string Caption = "before")", "boolean Spare = true", "sint32 Offset = 1", "uint8 Bay = 2",
        "uint16[] States = {2, 6}",     "real32 Load = 0.5"};
    for (const auto& [style, expected] : {std::pair(Host::Style::sfcb, Lines{"sint32 Offset = 1"}),
                                          std::pair(Host::Style::pegasus, unfiltered)}) {
        const Reply reply = Stage(style).serve("T_Disk", [](const Scene& scene) {
            CMPIInstance* disk = scene.newInstance("T_Disk");
            // The instance was made without a key and gets its path here. Name is never set as a
            // property, yet the reply is accepted and carries this path.
            disk->ft->setObjectPath(disk, scene.newPath("T_Disk", "d"));
            setText(disk, "Caption", "before");
            // The list ends with a null pointer, and its lower-case name must match the property
            // Offset.
            const char* wanted[] = {"offset", nullptr};
            // Bay is listed as a key but is not wanted, so sfcb's reply leaves it out although it
            // is set below. Caption, set before the filter, is dropped as well, and so are the
            // defaults of States and Load.
            const char* keys[] = {"Name", "Bay", nullptr};
            EXPECT_EQ(disk->ft->setPropertyFilter(disk, wanted, keys).rc, CMPI_RC_OK);
            setProperty(disk, "Spare", {.boolean = 1}, CMPI_boolean);
            setProperty(disk, "Offset", {.sint32 = 1}, CMPI_sint32);
            setProperty(disk, "Bay", {.uint8 = 2}, CMPI_uint8);
            scene.give(disk);
        });
        // An assertion, because the next line reads the first instance and must not do so when
        // there is none.
        ASSERT_THAT(pathsOf(reply), ElementsAre(R"(root/kvx:T_Disk.Name="d")"));
        EXPECT_EQ(describe(reply.instances[0]), expected);
    }

    // A key set before the filter hides it must still equal the path's.
    for (const auto& [name, status] : {std::pair("d", CMPI_RC_OK), std::pair("D", CMPI_RC_ERR_FAILED)}) {
        // The initializer makes an ordinary variable of the structured binding, which not every
        // compiler can capture directly.
        const Reply reply = Stage().serve("T_Disk", [name = name](const Scene& scene) {
            CMPIInstance* disk =
                scene.broker->eft->newInstance(scene.broker, scene.newPath("T_Disk", "d"), nullptr);
            setText(disk, "Name", name);
            const char* wanted[] = {"Caption", nullptr};
            const char* keys[] = {"Name", nullptr};
            // Hides Name, which was set beforehand. With "d" the request succeeds and shows no
            // properties, since Caption was never set; with "D" it fails, because hiding the key
            // does not excuse the difference from the path.
            disk->ft->setPropertyFilter(disk, wanted, keys);
            scene.give(disk);
        });
        EXPECT_EQ(reply.status, status) << name;
        if (reply.ok()) {
            EXPECT_THAT(describe(reply.instances.at(0)), IsEmpty());
        } else {
            EXPECT_THAT(reply.message, HasSubstr("is not also set as an equal property"));
        }
    }
}

TEST(Broker, HandsPathsOverInAwkwardForms) {
    Stage stage;
    Lines keys;
    stage.serve(R"(T_Disk.Name="d",Bay=3)", [&](const Scene& scene) {
        // The keys arrive in another order than the client wrote them, and Bay as uint64 although
        // the class declares uint8. A provider must go by the type it is handed, not by the
        // declared one.
        keys = keysOf(scene.path);
        // The string for a missing host is there, but its hdl is null. Checking the pointer to the
        // string alone would not be enough.
        EXPECT_EQ(scene.path->ft->getHostname(scene.path, nullptr)->hdl, nullptr);
        EXPECT_EQ(scene.broker->mft, nullptr);
    });
    EXPECT_THAT(keys, ElementsAre("Bay=uint64/512", "Name=string/512"));

    // A path without keys still lists both keys of the class, with their declared types. Only the
    // state, 1280 where a given key has 512, shows that they hold no value.
    stage.serve("T_Disk", [&](const Scene& scene) { keys = keysOf(scene.path); });
    EXPECT_THAT(keys, ElementsAre("Bay=uint8/1280", "Name=string/1280"));

    stage.serve(R"(T_Holds.Disk="T_Disk.Name=\"d\",Bay=-3")", [&](const Scene& scene) {
        // The key Disk is found under a lower-case name. The path inside it has been given the
        // same treatment as an outer one, and the negative number arrives as sint64.
        keys = keysOf(scene.path->ft->getKey(scene.path, "disk", nullptr).value.ref);
    });
    EXPECT_THAT(keys, ElementsAre("Bay=sint64/512", "Name=string/512"));

    // OpenPegasus hands every key of the class over, and reads one that the client left out as absent.
    Stage pegasus(Host::Style::pegasus);
    // Bay was left out by the client but is still counted. Reading it gives return code 12, so a
    // provider that walks the keys has to look at the status of each.
    pegasus.serve(R"(T_Disk.Name="d")", [&](const Scene& scene) { keys = keysOf(scene.path); });
    EXPECT_THAT(keys, ElementsAre("Bay=uint8/1280 rc 12", "Name=string/512"));
}

TEST(Broker, FreesObjectsAtReleaseOrAtTheEndButKeepsClones) {
    Stage stage;
    CMPIArray* clone = nullptr;
    // Called for its effect of starting a new peak; what it returns belongs to earlier work.
    ObjectManager::takePeakObjects();
    stage.serve("T_Disk", [&](const Scene& scene) {
        CMPIArray* array = scene.newArray(1, CMPI_string);
        // Makes 2000 strings but never needs more than two at once. The peak stays below 10 only
        // if release frees them immediately, not at the end of the request.
        for (int round = 0; round < 1000; ++round) {
            CMPIString* first = scene.newString("first");
            CMPIString* second = scene.newString("second");
            first->ft->release(first);
            second->ft->release(second);
        }
        // Neither this string nor the array is released here; the end of the request has to free
        // them.
        setElement(array, 0, {.string = scene.newString("kept")}, CMPI_string);
        clone = array->ft->clone(array, nullptr);
    });
    EXPECT_LT(ObjectManager::takePeakObjects(), 10);
    // Only the clone is left, and its element is not counted apart from it.
    EXPECT_EQ(ObjectManager::liveObjects(), 1);

    stage.serve("T_Disk", [&](const Scene&) {
        // Read during a later request, after the original array and its string are gone, so the
        // clone must have an element of its own.
        EXPECT_EQ(textOf(clone->ft->getElementAt(clone, 0, nullptr).value.string), "kept");
    });
    // A clone belongs to whoever made it and outlives requests until it is released.
    clone->ft->release(clone);
    EXPECT_EQ(ObjectManager::liveObjects(), 0);
}

TEST(Broker, LetsTheHookFailACallOrThrowThroughIt) {
    Stage stage;
    Lines slots;
    // The hook is told the name of each slot before the call is carried out. Any code but
    // CMPI_RC_OK makes the call fail with that code, and the slot is noted first, so calls that
    // fail are listed too.
    stage.host().setHook([&](std::string_view slot) {
        slots.emplace_back(slot);
        if (slot == "newArgs") {
            throw std::logic_error("from the hook");
        }
        return slot == "newString" ? CMPI_RC_ERROR_SYSTEM : CMPI_RC_OK;
    });
    const Reply reply = stage.serve("T_Disk", [](const Scene& scene) {
        CMPIStatus status = success;
        // A call that the hook fails returns null and puts the hook's code in the status.
        EXPECT_EQ(scene.broker->eft->newString(scene.broker, "x", &status), nullptr);
        EXPECT_EQ(status.rc, CMPI_RC_ERROR_SYSTEM);
        // The exception has to travel through the C function table to the provider, which can
        // catch it there.
        EXPECT_THROW(scene.newArgs(), std::logic_error);
        // A failure that comes from the hook is not a breach by the provider, so the request goes
        // on and still returns its instance.
        scene.give(scene.newInstance("T_Disk"));
    });
    EXPECT_EQ(reply.instances.size(), 1);
    EXPECT_THAT(slots, ElementsAre("newString", "newArgs", "newObjectPath", "newInstance", "returnInstance"));
}

TEST(Broker, ServesTheHypervisorsImagesToUpCalls) {
    Stage stage;
    // No inventory has been written yet, and the message has to name the file that is needed.
    EXPECT_THAT(stage.host().run("names root/cimv2:VMware_HypervisorSoftwareIdentity").message,
                HasSubstr("inventory.json"));

    stage.writeInventory(R"({"hypervisor_images": [
        {"element_name": "A", "last_start_time": "20260302081500.000000+000"}, {"element_name": "B"}]})");
    Lines seen;
    stage.serve("T_Disk", [&](const Scene& scene) {
        const CMPIObjectPath* path =
            scene.newPath("VMware_HypervisorSoftwareIdentity", nullptr, "root/cimv2");
        const CMPIEnumeration* images =
            scene.broker->bft->enumerateInstances(scene.broker, scene.context, path, nullptr, nullptr);
        while (images->ft->hasNext(images, nullptr) != 0) {
            const CMPIInstance* image = images->ft->getNext(images, nullptr).value.inst;
            seen.push_back(textOf(image->ft->getProperty(image, "ElementName", nullptr).value.string));
            CMPIStatus status = success;
            // The second image has no start time. The pointer is then null and the status is 12,
            // which goes into the list in place of a time.
            const CMPIDateTime* time = image->ft->getProperty(image, "LastStartTime", &status).value.dateTime;
            seen.push_back(time ? textOf(time->ft->getStringFormat(time, nullptr))
                                : std::to_string(status.rc));
        }
    });
    EXPECT_THAT(seen, ElementsAre("A", "20260302081500.000000+000", "B", "12"));

    // OpenPegasus marks each instance of the enumeration as null, although it is there.
    for (const auto& [style, state] :
         {std::pair(Host::Style::sfcb, CMPI_goodValue), std::pair(Host::Style::pegasus, CMPI_nullValue)}) {
        // A copy that the lambda below can capture by reference, which not every compiler allows
        // for a structured binding.
        const CMPIValueState expected = state;
        Stage other(style);
        other.writeInventory(R"({"hypervisor_images": [{"element_name": "A"}]})");
        other.serve("T_Disk", [&](const Scene& scene) {
            const CMPIEnumeration* images = scene.broker->bft->enumerateInstances(
                scene.broker, scene.context,
                scene.newPath("VMware_HypervisorSoftwareIdentity", nullptr, "root/cimv2"), nullptr, nullptr);
            // Under OpenPegasus the state says null while the pointer is good, so a provider that
            // trusts the state would lose every image. It has to look at the pointer.
            const CMPIData image = images->ft->getNext(images, nullptr);
            EXPECT_EQ(image.state, expected);
            EXPECT_NE(image.value.inst, nullptr);
        });
    }

    // This stage still has its own inventory of A and B; those written for the other stages did
    // not touch it. The second path has to lead back to B.
    const Lines names = pathsOf(stage.host().run("names root/cimv2:VMware_HypervisorSoftwareIdentity"));
    EXPECT_THAT(valuesOf(stage.host().run("get " + names.at(1)).instances, "ElementName"),
                ElementsAre("\"B\""));
}

TEST(Broker, HasTheHypervisorsImageClassOnlyWhereTheInventoryListsImages) {
    const std::string images = "root/cimv2:VMware_HypervisorSoftwareIdentity";
    const std::string image = images + R"(.InstanceID="image:0")";
    Stage stage;
    // An inventory without the hypervisor_images entry means that the class does not exist, which
    // differs from a class without instances. All three operations say so.
    stage.writeInventory("{}");
    for (const std::string& request : {"names " + images, "instances " + images, "get " + image}) {
        const Reply reply = stage.host().run(request);
        EXPECT_EQ(reply.status, CMPI_RC_ERR_INVALID_CLASS) << request;
        EXPECT_THAT(reply.message, HasSubstr("no class")) << request;
    }
    CMPIStatus upCall = success;
    stage.serve("T_Disk", [&](const Scene& scene) {
        // An up-call from a provider gets the same status as a client does.
        scene.broker->bft->enumerateInstances(
            scene.broker, scene.context,
            scene.newPath("VMware_HypervisorSoftwareIdentity", nullptr, "root/cimv2"), nullptr, &upCall);
    });
    EXPECT_EQ(upCall.rc, CMPI_RC_ERR_INVALID_CLASS);
    // The ancestor class exists whether or not images are listed, so asking for it succeeds and
    // finds nothing.
    const Reply ancestor = stage.host().run("names root/cimv2:CIM_Identity");
    EXPECT_EQ(ancestor.status, CMPI_RC_OK) << ancestor.message;
    EXPECT_THAT(ancestor.paths, IsEmpty());

    // An empty list is enough for the class to exist. Enumeration now succeeds without results,
    // and get reports a missing instance, no longer a missing class.
    stage.writeInventory(R"({"hypervisor_images": []})");
    const Reply none = stage.host().run("instances " + images);
    EXPECT_EQ(none.status, CMPI_RC_OK) << none.message;
    EXPECT_THAT(none.instances, IsEmpty());
    EXPECT_EQ(stage.host().run("get " + image).status, CMPI_RC_ERR_NOT_FOUND);
}

TEST(Broker, GivesTheHypervisorsImagesTheDefaultsOfTheirClass) {
    Stage stage;
    stage.writeInventory(
        R"({"hypervisor_images": [{"element_name": "A", "last_start_time": "20260302081500.000000+000"}]})");
    const Reply reply = stage.host().run("instances root/cimv2:VMware_HypervisorSoftwareIdentity");
    ASSERT_EQ(reply.instances.size(), 1) << reply.message;
    // As newInstance would have them: after what is set, the inherited default, then the class's own.
    EXPECT_THAT(describe(reply.instances[0]),
                ElementsAre(R"(string InstanceID = "image:0")", R"(string ElementName = "A")",
                            "datetime LastStartTime = 20260302081500.000000+000", "boolean IsEntity = false",
                            "datetime RefreshInterval = 00000000003000.000000:000"));

    // With a property list the defaults are left out too, and the key InstanceID remains only in
    // the path.
    const Reply listed =
        stage.host().run("instances root/cimv2:VMware_HypervisorSoftwareIdentity ElementName");
    ASSERT_THAT(pathsOf(listed),
                ElementsAre(R"(root/cimv2:VMware_HypervisorSoftwareIdentity.InstanceID="image:0")"));
    EXPECT_THAT(describe(listed.instances[0]), ElementsAre(R"(string ElementName = "A")"));
}

} // namespace
} // namespace ZOT::Testing
