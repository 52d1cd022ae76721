// How requests find their way to providers, and what becomes of the answers.
#include "harness/delivery_gate.h"
#include "harness/machine.h"
#include "host/watch.h"
#include "stage.h"

#include <gmock/gmock.h>

#include <chrono>
#include <future>
#include <latch>
#include <thread>

namespace ZOT::Testing {
namespace {

using namespace std::chrono_literals;
using Host::ObjectManager;
using Host::Reply;
using Host::Style;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Makes a part that returns one instance with the given key and a Caption. The closure copies the
// pointers and not the text, so both arguments have to outlive the stage, as literals do.
Stage::Part giving(const char* className, const char* name) {
    return [=](const Scene& scene) {
        const CMPIInstance* instance = scene.newInstance(className, name);
        setText(instance, "Caption", "c");
        return scene.give(instance);
    };
}

// Delivers one T_BaseAlert and returns the status of the delivery. A part may pass that on, which
// makes a refused delivery fail the request, or drop it and return a number of its own.
CMPIStatus alert(const Scene& scene, const char* summary) {
    const CMPIInstance* indication = scene.newInstance("T_BaseAlert");
    setText(indication, "Summary", summary);
    return scene.deliver(indication);
}

/// Calls a method through the broker and returns the status of that.
Stage::Part calling(const char* className, const char* method, const char* nameSpace = "root/kvx") {
    return [=](const Scene& scene) {
        CMPIStatus status = success;
        scene.broker->bft->invokeMethod(scene.broker, scene.context, scene.newPath(className, "x", nameSpace),
                                        method, scene.newArgs(), scene.newArgs(), &status);
        // The status of the inner call becomes the return value of the outer method. The outer
        // request thus succeeds even where the inner one failed, and the test reads the number
        // from its values.
        return scene.giveNumber(static_cast<CMPIUint32>(status.rc));
    };
}

// Gives a provider the instance from which a poll or a watch learns the namespace of its worker
// and the times to call it. For "Top" the class is T_TopStart and the part answers "Top
// enumerateInstances T_TopStart".
void addAutoStart(Stage& stage, const std::string& provider, CMPIUint16 interval, CMPIUint16 stagger) {
    const std::string className = "T_" + provider + "Start";
    // The closure runs long after this function has returned, so it holds className as a copied
    // string. The pointer from c_str() is taken only while the part runs.
    stage.parts[provider + " enumerateInstances " + className] = [=](const Scene& scene) {
        const CMPIInstance* instance = scene.newInstance(className.c_str(), "s");
        setText(instance, "WorkerMethodNameSpace", "root/kvx");
        // The union member that is filled has to match the type passed beside it, here uint16 for
        // both properties.
        setProperty(instance, "WorkerPollInterval", {.uint16 = interval}, CMPI_uint16);
        setProperty(instance, "WorkerPollIntervalStagger", {.uint16 = stagger}, CMPI_uint16);
        return scene.give(instance);
    };
}

TEST(Requests, EnumerateEachSubclassAndCallItsFactoryOnce) {
    Stage stage;
    stage.parts["Base enumerateInstances T_Fan"] = giving("T_Fan", "f");
    stage.parts["Top enumerateInstances T_Rack"] = giving("T_Rack", "r");
    // The class is written in lower case on purpose, since class names match in any case. T_Disk
    // is asked as well, but has no part and adds nothing to the answer.
    EXPECT_THAT(pathsOf(stage.host().run("instances cim_element")),
                ElementsAre(R"(root/kvx:T_Fan.Name="f")", R"(root/kvx:T_Rack.Name="r")"));
    // Creation goes by class: Base is created for T_Disk and again for T_Fan, each time just
    // before the class is enumerated.
    EXPECT_THAT(stage.takeCues(), ElementsAre("Base create Instance", "Base enumerateInstances T_Disk",
                                              "Base create Instance", "Base enumerateInstances T_Fan",
                                              "Top create Instance", "Top enumerateInstances T_Rack"));
    // T_Fan was created by the request above, so a second request, even for another operation,
    // reaches the provider without the factory.
    stage.host().run("names t_fan");
    EXPECT_THAT(stage.takeCues(), ElementsAre("Base enumerateInstanceNames T_Fan"));
}

TEST(Requests, FailWithTheStatusThatFits) {
    Stage stage;
    // Answers a request for T_Disk with a T_Fan, which the host has to refuse instead of handing
    // on.
    stage.parts["Base enumerateInstances T_Disk"] = giving("T_Fan", "f");
    // Gives an instance and fails afterwards. The instance must not reach the client, which the
    // check for empty instances below verifies.
    stage.parts["Top enumerateInstances T_Rack"] = [](const Scene& scene) {
        giving("T_Rack", "r")(scene);
        return scene.fail(CMPI_RC_ERROR_SYSTEM, "it vanished");
    };
    // Ends the result without having returned a value, which a method may not do.
    stage.parts["Base Mute"] = [](const Scene& scene) { return scene.result->ft->returnDone(scene.result); };
    // Status 1 is for providers that break a rule of the interface, and 100 is passed through from
    // the provider itself. 3, 5, 6 and 7 say that a namespace, a class, an instance or a provider
    // is not there. 4 is for lines that cannot be read as a request, such as uint8:256, one more
    // than the type holds.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"instances T_Rack", 100, "it vanished"},
        {"instances T_Disk", 1, "asked for T_Disk, it returned root/kvx:T_Fan"},
        {R"(get T_Fan.Name="f")", 1, "must return one instance"},
        {"call T_Fan Mute", 1, "returnData once, then returnDone"},
        {"names root/none:T_Fan", 3, "unknown namespace root/none"},
        {"names root/cimv2:T_Fan", 5, "unknown class root/cimv2:T_Fan"},
        {"names VMware_HypervisorSoftwareIdentity", 5, "unknown class"},
        {R"(get CIM_Element.Name="f")", 6, "there is no"},
        {"call CIM_Element Identify", 7, "no provider serves CIM_Element"},
        {"", 4, "no command"},
        {"fetch T_Fan", 4, "unknown command fetch"},
        {"names T_Fan T_Disk", 4, "usage: names CLASS"},
        {"names T_Fan.Name=1", 4, "expected a class"},
        {"get T_Fan.Name", 4, "malformed path"},
        {R"(get T_Cools.Left="no path")", 4, "malformed path no path"},
        {"references T_Fan assoc=T_Cools", 4, "filter assoc=T_Cools"},
        {"associators T_Fan role=A role=B", 4, "filter role=B"},
        {"references T_Fan role=", 4, "filter role="},
        {"associators T_Fan assoc=1st", 4, "filter assoc=1st"},
        {"call T_Fan Identify Duration=5", 4, "NAME=TYPE:VALUE"},
        {"call T_Fan Identify Duration=uint8:256", 4, "does not fit"},
        {"call T_Fan Identify Text=string:\xFF", 4, "invalid UTF-8"},
    };
    for (const auto& [line, status, message] : cases) {
        const Reply reply = stage.host().run(line);
        EXPECT_EQ(reply.status, status) << line;
        // Messages are compared in part, so that the table names just what tells one failure from
        // another.
        EXPECT_THAT(reply.message, HasSubstr(message));
        EXPECT_THAT(reply.instances, IsEmpty());
    }
}

TEST(Requests, TryAFailedFactoryAgain) {
    Stage stage;
    stage.broken = {"Base"};
    const Reply reply = stage.host().run("names T_Fan");
    EXPECT_EQ(reply.status, CMPI_RC_ERR_FAILED);
    EXPECT_THAT(reply.message, HasSubstr("cannot create the provider Base"));
    // The same host is used again, so success here shows that the failure was not remembered.
    stage.broken.clear();
    EXPECT_TRUE(stage.host().run("names T_Fan").ok());

    Host::ObjectManager withoutLibrary({stage.directory(), ZOT_STAGE_SCHEMA_DIR});
    // The failure has to name the library file, so that a wrong directory can be told from a
    // factory that refuses.
    EXPECT_THAT(withoutLibrary.run("names T_Fan").message, HasSubstr("libstage-provider.so"));
}

TEST(Requests, AskForAssociationsInEitherStyle) {
    // Each request gets a stage of its own, so no call depends on what an earlier request created.
    // The creations are dropped, which leaves the calls themselves with their filters, where a
    // dash stands for one that was not given.
    const auto cuesOf = [](Style style, const char* line) {
        Stage stage(style);
        EXPECT_TRUE(stage.host().run(line).ok());
        Lines cues = stage.takeCues();
        std::erase_if(cues, [](const std::string& cue) { return cue.ends_with("create Association"); });
        return cues;
    };
    const char* associators = R"(associators T_Fan.Name="f" result-role=R assoc=cim_link result=T_Disk)";
    // sfcb calls each provider once and hands over the association class as the client wrote it,
    // lower case included.
    EXPECT_THAT(cuesOf(Style::sfcb, associators),
                ElementsAre("Base associators cim_link T_Disk - R", "Top associators cim_link T_Disk - R"));
    // OpenPegasus replaces the class asked for by the association classes below it and calls once
    // for each, so Base is called twice and never sees cim_link.
    EXPECT_THAT(cuesOf(Style::pegasus, associators),
                ElementsAre("Base associators T_Cools T_Disk - R", "Base associators T_Feeds T_Disk - R"));
    EXPECT_THAT(cuesOf(Style::sfcb, R"(associator-names T_Fan.Name="f" role=L)"),
                ElementsAre("Base associatorNames - - L -", "Top associatorNames - - L -"));
    // A path without keys is good enough for OpenPegasus. sfcb would refuse it, so this line is
    // run under one style only.
    EXPECT_THAT(cuesOf(Style::pegasus, "references T_Fan result=T_Holds role=L"),
                ElementsAre("Top references T_Holds L"));
    EXPECT_THAT(cuesOf(Style::pegasus, "reference-names T_Fan"),
                ElementsAre("Base referenceNames T_Cools -", "Base referenceNames T_Feeds -",
                            "Top referenceNames T_Holds -"));
    // The request succeeds, as cuesOf checks, although no provider is called for it.
    EXPECT_THAT(cuesOf(Style::sfcb, R"(references root/cimv2:CIM_Element.Name="e")"), IsEmpty());
}

/// What an association request gets under one side, and whether any provider was asked for it.
struct Answer {
    int status = CMPI_RC_OK;
    std::string message{};
    bool asked = false;
};

class AssociationRequests : public testing::TestWithParam<Style> {};

// Each test of the suite runs once per style, and the name of the style becomes the last part of
// the test's name.
INSTANTIATE_TEST_SUITE_P(, AssociationRequests, testing::ValuesIn(bothStyles),
                         [](const auto& style) { return nameOf(style.param); });

TEST_P(AssociationRequests, AreAnsweredWithoutAProviderWhereTheObjectManagerAsksNone) {
    // Starts with a blank, so that a command can be put before it and filters after it.
    const std::string fan = R"( T_Fan.Name="f")";
    const std::string image = "VMware_HypervisorSoftwareIdentity";
    // The stage has no parts for these requests, so a provider that is asked returns success and
    // nothing else. Such an answer differs from the next one just in the cues that it leaves.
    const Answer asked{.asked = true};
    const Answer nothing{};
    const Answer unserved{6, "Provider not found or not loadable"};
    const Answer unknownSource{4, "T_Tape"};
    // The request, then what sfcb answers and what OpenPegasus answers.
    const std::tuple<std::string, Answer, Answer> cases[] = {
        // sfcb refuses a path without keys before it looks at any class; OpenPegasus looks at the classes
        // as for any path, and then asks the providers.
        {"associators T_Fan", {7, "Associator operation for classes not supported"}, asked},
        {"associator-names T_Fan assoc=T_Tape",
         {7, "AssociatorNames operation for classes not supported"},
         {4, "assocClass: unknown class root/kvx:T_Tape"}},
        {"references T_Fan result=T_Cools", {7, "References operation for classes not supported"}, asked},
        {"reference-names T_Tape", {7, "ReferenceNames operation for classes not supported"}, unknownSource},
        // sfcb looks for keys even before it looks for the namespace.
        {"references root/none:T_Fan",
         {7, "References operation for classes not supported"},
         {3, "unknown namespace root/none"}},
        {R"(reference-names root/none:T_Fan.Name="f" result=T_Tape)",
         {3, "unknown namespace root/none"},
         {3, "unknown namespace root/none"}},
        // sfcb never looks at the source's class; OpenPegasus does so before it looks at the filters, and
        // answers with the class's name.
        {R"(associator-names T_Tape.Name="x")", asked, unknownSource},
        {R"(associators T_Tape.Name="x" assoc=T_Cools)", asked, unknownSource},
        {R"(references t_tape.Name="x" result=T_Reel)", unserved, {4, "t_tape"}},
        {R"(reference-names T_Tape.Name="x" result=T_Holds)", asked, unknownSource},
        {R"(associators root/cimv2:T_Fan.Name="f" result=T_Reel)", nothing, {4, "T_Fan"}},
        // A class that the request's namespace does not have, though another may.
        {"associators" + fan + " assoc=T_Tape", unserved, {4, "assocClass: unknown class root/kvx:T_Tape"}},
        {"associator-names" + fan + " assoc=" + image,
         unserved,
         {4, "assocClass: unknown class root/kvx:" + image}},
        {R"(associators root/cimv2:CIM_Element.Name="e" assoc=T_Cools)",
         unserved,
         {4, "assocClass: unknown class root/cimv2:T_Cools"}},
        {"references" + fan + " result=T_Tape", unserved, {4, "resultClass: unknown class root/kvx:T_Tape"}},
        {"reference-names" + fan + " result=" + image + " role=Left",
         unserved,
         {4, "resultClass: unknown class root/kvx:" + image}},
        // sfcb hands the resultClass of associators over unchecked; OpenPegasus checks assocClass first.
        {"associators" + fan + " result=T_Tape", asked, {5, "resultClass: unknown class root/kvx:T_Tape"}},
        {"associator-names" + fan + " result=" + image,
         asked,
         {5, "resultClass: unknown class root/kvx:" + image}},
        {"associators" + fan + " assoc=T_Reel result=T_Tape",
         unserved,
         {4, "assocClass: unknown class root/kvx:T_Reel"}},
        // OpenPegasus reads the roles as names before it looks at any class, or at the namespace.
        {"associator-names" + fan + " role=1bad", asked, {4, R"(role: not a CIM name: "1bad")"}},
        {"references root/none:T_Tape.Name=\"x\" role=1bad",
         {3, "unknown namespace root/none"},
         {4, R"(role: not a CIM name: "1bad")"}},
        // A class that the namespace has, but that no association provider serves, itself or through a
        // subclass.
        {"associators" + fan + " assoc=cim_bond", nothing, nothing},
        {"associator-names" + fan + " assoc=T_Fan", nothing, nothing},
        {"references" + fan + " result=CIM_Element", nothing, nothing},
        {R"(reference-names root/cimv2:CIM_Element.Name="e" result=CIM_Link)", nothing, nothing},
        // An ancestor of the associations served, and a resultClass of associators that nobody serves. Names
        // match in any case.
        {"associator-names" + fan + " assoc=CIM_Link result=CIM_Shelf", asked, asked},
        {R"(reference-names ROOT/KVX:T_Fan.Name="f" result=cim_link)", asked, asked},
    };
    Stage stage(GetParam());
    // Compares a reply with the answer of the style under test. Messages have to match in full
    // here, and no case may return a path or an instance.
    const auto expect = [&](const Reply& reply, const Answer& sfcb, const Answer& pegasus,
                            const std::string& request) {
        const Answer& expected = GetParam() == Style::sfcb ? sfcb : pegasus;
        EXPECT_EQ(reply.status, expected.status) << request;
        EXPECT_EQ(reply.message, expected.message) << request;
        EXPECT_THAT(reply.paths, IsEmpty()) << request;
        EXPECT_THAT(reply.instances, IsEmpty()) << request;
        // Any cue counts as asking. Taking the cues also empties the list, which matters because
        // one stage serves all the cases: a cue left behind would make the next request look
        // asked.
        EXPECT_EQ(!stage.takeCues().empty(), expected.asked) << request;
    };
    for (const auto& [line, sfcb, pegasus] : cases) {
        expect(stage.host().run(line), sfcb, pegasus, line);
    }

    // Roles as a client's request may hold them, blanks included.
    using enum Host::Traversal;
    // In the first row sfcb lets a role that begins with a digit through to the provider, while
    // OpenPegasus refuses it, as it does a blank or a hyphen. The name _Left2 passes under both.
    // In the last row the missing keys stop sfcb before the role matters.
    const std::tuple<Host::Traversal, std::string, Host::Filter, Answer, Answer> roles[] = {
        {associators, R"(T_Fan.Name="f")", {.role = "1st"}, asked, {4, R"(role: not a CIM name: "1st")"}},
        {associatorNames,
         R"(T_Tape.Name="x")",
         {.assocClass = "T_Reel", .resultRole = "Left Side"},
         unserved,
         {4, R"(resultRole: not a CIM name: "Left Side")"}},
        {referenceNames,
         R"(root/none:T_Fan.Name="f")",
         {.role = "Left-"},
         {3, "unknown namespace root/none"},
         {4, R"(role: not a CIM name: "Left-")"}},
        {references, R"(T_Fan.Name="f")", {.role = "_Left2"}, asked, asked},
        {associatorNames,
         "T_Tape",
         {.resultRole = "-"},
         {7, "AssociatorNames operation for classes not supported"},
         {4, R"(resultRole: not a CIM name: "-")"}},
    };
    for (const auto& [traversal, source, filter, sfcb, pegasus] : roles) {
        const std::string request = source + " role " + filter.role + " resultRole " + filter.resultRole;
        // Goes to traverse() directly, because a command line is split at blanks and could not
        // carry "Left Side" as one role.
        expect(stage.host().traverse(traversal, Host::Path::parse(source), filter), sfcb, pegasus, request);
    }
}

TEST(Requests, TreatPropertyListsAndAbsentArgumentsByStyle) {
    // The third value is the status that a provider gets when it reads an argument the client did
    // not send: 6 under sfcb and 12 under OpenPegasus.
    for (const auto& [style, caption, absent] :
         {std::tuple(Style::sfcb, "\"c\"", "6"), std::tuple(Style::pegasus, "absent", "12")}) {
        Stage stage(style);
        stage.parts["Base enumerateInstances T_Disk"] = giving("T_Disk", "d");
        // The client asks for Load, but the provider sets Caption regardless. sfcb passes it on,
        // while OpenPegasus strips it, and valuesOf then reports it as absent.
        EXPECT_THAT(valuesOf(stage.host().run("instances T_Disk Load").instances, "Caption"),
                    ElementsAre(caption));

        stage.parts["Base Identify"] = [](const Scene& scene) {
            CMPIStatus status = success;
            scene.arguments->ft->getArg(scene.arguments, "Duration", &status);
            // Returns the status of the lookup as the method's value, so that the test can see it
            // from outside.
            return scene.giveNumber(static_cast<CMPIUint32>(status.rc));
        };
        EXPECT_EQ(stage.host().run("call T_Disk Identify").values.at(0).text(), absent);
    }
}

TEST(Requests, HandAPropertyListOverAndApplyItAsEachObjectManagerDoes) {
    // The provider leaves the list alone, so only OpenPegasus keeps the client from the rest.
    const Lines whole{R"(string Name = "d")", R"(string Caption = "c")", "uint16[] States = {2, 6}",
                      "real32 Load = 0.5"};
    // Each row holds the style, the client's list, the names that the provider receives and the
    // properties that the client gets. An empty list is where the two differ most: sfcb hands over
    // none and shows everything, while OpenPegasus hands over an empty list and shows nothing. The
    // unknown name Offset is handed over too and simply has no value.
    const std::tuple<Style, Host::PropertyList, const char*, Lines> cases[] = {
        {Style::sfcb, std::nullopt, "none", whole},
        {Style::sfcb, Lines{}, "none", whole},
        {Style::sfcb, Lines{"Load", "Name"}, "Load Name", whole},
        {Style::pegasus, std::nullopt, "none", whole},
        {Style::pegasus, Lines{}, "", {}},
        {Style::pegasus, Lines{"Load", "Offset"}, "Load Offset", {"real32 Load = 0.5"}},
    };
    for (const auto& [style, list, handed, shown] : cases) {
        Stage stage(style);
        std::string received;
        stage.parts["Base enumerateInstances T_Disk"] = [&](const Scene& scene) {
            // A null pointer means that there is no list, and is recorded as "none". A list
            // without names leaves the text empty, which keeps the two cases apart.
            received = scene.properties ? "" : "none";
            // The list ends with a null pointer, as C arrays of names do in CMPI.
            for (const char** name = scene.properties; name && *name; ++name) {
                received += (received.empty() ? "" : " ") + std::string(*name);
            }
            return giving("T_Disk", "d")(scene);
        };
        const Reply reply = stage.host().instances(Host::Path::parse("T_Disk"), list);
        SCOPED_TRACE(testing::PrintToString(list) + " under " + nameOf(style));
        EXPECT_EQ(received, handed);
        ASSERT_EQ(reply.instances.size(), 1) << reply.message;
        // The path still has its key even where the property list removed Name from the
        // properties.
        EXPECT_EQ(pathOf(reply.instances[0]), R"(root/kvx:T_Disk.Name="d")");
        EXPECT_EQ(describe(reply.instances[0]), shown);
    }
}

TEST(Requests, PassUndeclaredMethodsAndTheirArgumentsUnconverted) {
    Stage stage;
    // The checks run inside the provider, where the arguments arrive. The request writes duration
    // in lower case and the provider finds it as Duration, with the type and the sign that the
    // line gave it.
    stage.parts["Base Odd"] = [](const Scene& scene) {
        const auto argument = [&](const char* name) {
            return scene.arguments->ft->getArg(scene.arguments, name, nullptr);
        };
        EXPECT_EQ(argument("Duration").type, CMPI_sint16);
        EXPECT_EQ(argument("Duration").value.sint16, -5);
        // The colon and the escaped quotes belong to the value: only the first colon separates the
        // type from it.
        EXPECT_EQ(textOf(argument("Text").value.string), "a: \"b\"");
        return scene.giveNumber(17);
    };
    const Reply reply = stage.host().run(R"(call T_Fan Odd duration=sint16:-5 Text=string:"a: \"b\"")");
    EXPECT_EQ(reply.values.at(0).number(), 17);
}

TEST(UpCalls, ReachTheOtherProviderButNeverComeBack) {
    Stage stage;
    // These three parts of Top call on to T_Fan, to a class that does not exist and to a namespace
    // that does not exist.
    stage.parts["Top Post"] = calling("T_Fan", "Take");
    stage.parts["Top Unknown"] = calling("T_Tape", "Take");
    stage.parts["Top Elsewhere"] = calling("T_Fan", "Take", "root/none");
    // Calls a method of Top and returns the status that Top got from its own call, which calling()
    // passes out as a number.
    const auto outcome = [&](const std::string& method) {
        return stage.host().run("call T_Rack " + method).values.at(0).number();
    };
    EXPECT_EQ(outcome("Post"), 0);
    // Base is created only when the call from Top reaches it, after Post has begun.
    EXPECT_THAT(stage.takeCues(),
                ElementsAre("Top create Method", "Top Post", "Base create Method", "Base Take"));
    EXPECT_EQ(outcome("Unknown"), 5);
    EXPECT_EQ(outcome("Elsewhere"), 3);

    // While Top waits in Post, Base tries to enumerate a class of Top. The host refuses instead of
    // entering Top a second time, and Base returns that refusal.
    stage.parts["Base Take"] = [](const Scene& scene) {
        CMPIStatus status = success;
        scene.broker->bft->enumerateInstanceNames(scene.broker, scene.context, scene.newPath("T_Rack"),
                                                  &status);
        EXPECT_THAT(textOf(status.msg), HasSubstr("Base calls back into Top"));
        return status;
    };
    // The refusal travels back as the status of Take, so Top sees 1 and its own request still
    // succeeds.
    EXPECT_EQ(outcome("Post"), 1);

    // Take now reports success but never calls returnData. The message for that shows up in the
    // reply to the outer request, although the fault lies in the inner one.
    stage.parts["Base Take"] = [](const Scene&) { return success; };
    EXPECT_THAT(stage.host().run("call T_Rack Post").message,
                HasSubstr("Base: a method must call returnData"));
}

/// Both answer false for a class that the namespace lacks. sfcb answers a class against its own name at once;
/// every other answer is an up-call, which under sfcb waits while a delivery of the same provider is held.
TEST(UpCalls, AskWhetherAClassIsAnotherAndWaitForADeliveryOnlyWhereTheObjectManagerAsks) {
    struct Case {
        std::string className;
        std::string other;
        std::string answer;
        bool waitsUnderSfcb;
    };
    const Case cases[] = {
        {"T_Fan", "T_Fan", "1", false}, {"T_Fan", "CIM_Element", "1", true},
        {"T_Fan", "T_Disk", "0", true}, {"T_Tape", "CIM_Element", "0", true},
        {"T_Tape", "T_Fan", "0", true},
    };
    for (const Style style : bothStyles) {
        SCOPED_TRACE(nameOf(style));
        Stage stage(style);
        // The comma drops the status of the delivery, so the method succeeds whatever became of
        // its indication.
        stage.parts["Base Alert"] = [](const Scene& scene) { return alert(scene, "a"), scene.giveNumber(0); };
        stage.parts["Base IsA"] = [](const Scene& scene) {
            const auto text = [&](const char* name) {
                return textOf(scene.arguments->ft->getArg(scene.arguments, name, nullptr).value.string);
            };
            CMPIStatus status = success;
            // The boolean counts only if the status is good, so a failed question is returned as a
            // failure and not as "0".
            const CMPIBoolean isA = scene.broker->eft->classPathIsA(
                scene.broker, scene.newPath(text("Class").c_str()), text("Of").c_str(), &status);
            return status.rc == CMPI_RC_OK ? scene.giveNumber(isA) : status;
        };
        // Without a subscription the alert would be refused and nothing would be held at the gate.
        stage.host().run("subscribe");

        // The delivery waits inside its up-call, as one to a listener that never answers does.
        DeliveryGate gate;
        stage.host().setHook([&gate](std::string_view slot) { return gate.pass(slot); });
        // Runs on a thread of its own, because the call does not return until the gate opens.
        std::future<Reply> delivery =
            std::async(std::launch::async, [&] { return stage.host().run("call T_Fan Alert"); });
        // The questions may start only once the delivery is held, or they could be answered before
        // there is anything to wait for. A failure is noted without leaving the test, since the
        // gate still has to be opened for the waiting thread.
        const bool isHeld = gate.awaitDeliveries(1);
        EXPECT_TRUE(isHeld) << "the delivery never came";

        std::vector<std::future<Reply>> answers;
        for (const Case& asked : cases) {
            const std::string line =
                "call T_Fan IsA Class=string:" + asked.className + " Of=string:" + asked.other;
            // The line is copied into the closure, because the loop's variable is gone by the time
            // the thread may read it.
            answers.push_back(
                std::async(std::launch::async, [&stage, line] { return stage.host().run(line); }));
        }
        // One point in time serves all the questions, so those that should wait cost 200 ms
        // together and not 200 ms each.
        const auto heldUntil = std::chrono::steady_clock::now() + 200ms;
        for (std::size_t index = 0; isHeld && index < answers.size(); ++index) {
            const bool waits = style == Style::sfcb && cases[index].waitsUnderSfcb;
            // An answer that must stay out is watched until heldUntil. One that must come gets
            // answerTime on top, so a slow machine does not fail the test, and wait_until returns
            // as soon as it is there.
            const bool answered = answers[index].wait_until(waits ? heldUntil : heldUntil + answerTime) ==
                                  std::future_status::ready;
            EXPECT_EQ(answered, !waits) << cases[index].className << " is a " << cases[index].other;
        }
        // Has to come before the get() calls, which would otherwise wait for threads that the
        // closed gate holds.
        gate.open();
        EXPECT_TRUE(delivery.get().ok());
        // After the gate has opened, the questions that waited must give the right answers too,
        // not merely end.
        for (std::size_t index = 0; index < answers.size(); ++index) {
            const Reply reply = answers[index].get();
            EXPECT_EQ(reply.ok() ? reply.values.at(0).text() : reply.message, cases[index].answer)
                << cases[index].className << " is a " << cases[index].other;
        }
        // The hook refers to the gate, which is destroyed before the stage. It is taken out while
        // both still exist.
        stage.host().setHook({});
    }
}

/// sfcb fills every instance of a provider process under one mutex, held while the first instance of a class
/// fetches it, an up-call that waits behind a delivery in flight. So an instance of a class fetched long
/// before waits too; OpenPegasus fetches nothing.
TEST(UpCalls, HoldEveryNewInstanceWhileAFirstFetchWaitsOnlyUnderSfcb) {
    for (const Style style : bothStyles) {
        SCOPED_TRACE(nameOf(style));
        Stage stage(style);
        stage.parts["Base Alert"] = [](const Scene& scene) { return alert(scene, "a"), scene.giveNumber(0); };
        // Creates an instance of the class named in the argument and returns nothing of it. The
        // creation alone is what may wait.
        stage.parts["Base Make"] = [](const Scene& scene) {
            const CMPIData className = scene.arguments->ft->getArg(scene.arguments, "Class", nullptr);
            return scene.newInstance(textOf(className.value.string).c_str())
                       ? scene.giveNumber(0)
                       : scene.fail(CMPI_RC_ERR_FAILED, "");
        };
        // Has T_Disk fetched before anything is held, so that below it is the class that needs no
        // fetch of its own.
        ASSERT_TRUE(stage.host().run("call T_Fan Make Class=string:T_Disk").ok());
        stage.host().run("subscribe");

        DeliveryGate gate;
        const DeliveryGate::OpenAtExit opener(gate);
        stage.host().setHook([&gate](std::string_view slot) { return gate.pass(slot); });
        std::future<Reply> delivery =
            std::async(std::launch::async, [&] { return stage.host().run("call T_Fan Alert"); });
        // From here on the delivery is in flight, and an up-call of the same provider has to queue
        // behind it under sfcb.
        ASSERT_TRUE(gate.awaitDeliveries(1)) << "the delivery never came";

        const auto make = [&](const std::string& className) {
            return std::async(std::launch::async, [&stage, className] {
                return stage.host().run("call T_Fan Make Class=string:" + className);
            });
        };
        std::future<Reply> firstOfItsClass = make("T_Fan");
        // The second request starts only after this wait, by which time the first is inside its
        // fetch under sfcb. Started together, T_Disk could come first and never have to wait.
        const bool firstWaits = firstOfItsClass.wait_for(200ms) == std::future_status::timeout;
        std::future<Reply> fetchedBefore = make("T_Disk");
        const bool laterWaits = fetchedBefore.wait_for(200ms) == std::future_status::timeout;
        // Under sfcb both are still waiting after 200 ms. Under OpenPegasus both have to be
        // finished by then, with the delivery still held.
        EXPECT_EQ(firstWaits, style == Style::sfcb);
        EXPECT_EQ(laterWaits, style == Style::sfcb);

        gate.open();
        EXPECT_TRUE(delivery.get().ok());
        // Both requests were only delayed: with the gate open they succeed under either style.
        EXPECT_TRUE(firstOfItsClass.get().ok());
        EXPECT_TRUE(fetchedBefore.get().ok());
        stage.host().setHook({});
    }
}

TEST(Indications, AreDeliveredOnlyBetweenSubscribeAndUnsubscribe) {
    Stage stage;
    // Alert hides what became of the delivery and succeeds in any case, while Try returns the
    // status of the delivery. The test uses Try to see a refusal and Alert to see which
    // indications arrive.
    stage.parts["Base Alert"] = [](const Scene& scene) { return alert(scene, "a"), scene.giveNumber(0); };
    stage.parts["Base Try"] = [](const Scene& scene) { return alert(scene, "a"); };
    EXPECT_THAT(stage.host().run("call T_Fan Try").message, HasSubstr("nobody subscribes"));
    stage.takeCues();

    // With one provider broken, the subscribe reports the failure and still goes on to the other
    // one. The subscription then stands, as the alert from Base below shows.
    stage.broken = {"Top"};
    EXPECT_THAT(stage.host().run("subscribe").message, HasSubstr("cannot create the provider Top"));
    EXPECT_THAT(stage.takeCues(),
                ElementsAre("Top create Indication", "Base create Indication", "Base authorizeFilter",
                            "Base mustPoll", "Base activateFilter", "Base enableIndications"));
    EXPECT_THAT(valuesOf(stage.host().run("call T_Fan Alert").indications, "Summary"), ElementsAre("\"a\""));

    stage.host().run("unsubscribe");
    // Asks just for the two calls to Base and leaves open what else happens, as Top could not be
    // created before and may appear here.
    EXPECT_THAT(stage.takeCues(),
                testing::IsSupersetOf({"Base deActivateFilter", "Base disableIndications"}));
    // The method itself succeeds, so the empty list comes from the missing subscription and not
    // from a failed call.
    EXPECT_THAT(stage.host().run("call T_Fan Alert").indications, IsEmpty());
}

/// Each name is a filter of its own. Only the last subscription's removal turns indications off.
TEST(Indications, GoAsEachObjectManagerSubscribesAndUnsubscribes) {
    struct Case {
        Style style;
        Lines first;
        Lines second;
        Lines last;
    };
    // Each row holds the calls for the first subscription, for a second one and for the last
    // removal. Enabling belongs to the first alone. On the last removal sfcb disables before it
    // deactivates, and OpenPegasus does it the other way round.
    for (const auto& [style, first, second, last] : {
             Case{Style::sfcb,
                  {"Top authorizeFilter", "Top mustPoll", "Top activateFilter", "Top enableIndications",
                   "Base authorizeFilter", "Base mustPoll", "Base activateFilter", "Base enableIndications"},
                  {"Top authorizeFilter", "Top mustPoll", "Top activateFilter", "Base authorizeFilter",
                   "Base mustPoll", "Base activateFilter"},
                  {"Top disableIndications", "Top deActivateFilter", "Base disableIndications",
                   "Base deActivateFilter"}},
             Case{Style::pegasus,
                  {"Top activateFilter", "Top enableIndications", "Base activateFilter",
                   "Base enableIndications"},
                  {"Top activateFilter", "Base activateFilter"},
                  {"Top deActivateFilter", "Top disableIndications", "Base deActivateFilter",
                   "Base disableIndications"}},
         }) {
        SCOPED_TRACE(nameOf(style));
        Stage stage(style);
        stage.parts["Base Try"] = [](const Scene& scene) { return alert(scene, "a"); };
        // Runs a command that has to succeed and returns the calls it caused, without the
        // creations, which come only when a provider is first needed.
        const auto cuesOf = [&](const std::string& line) {
            EXPECT_EQ(stage.host().run(line).message, "") << line;
            Lines cues = stage.takeCues();
            std::erase_if(cues, [](const std::string& cue) { return cue.ends_with("create Indication"); });
            return cues;
        };
        // Runs a command that has to be refused before it reaches a provider, and returns the
        // status and message as one text.
        const auto refusal = [&](const std::string& line) {
            const Reply reply = stage.host().run(line);
            EXPECT_THAT(stage.takeCues(), IsEmpty()) << line;
            return std::to_string(reply.status) + ": " + reply.message;
        };
        EXPECT_EQ(cuesOf("subscribe a"), first);
        EXPECT_EQ(cuesOf("subscribe b"), second);
        EXPECT_EQ(refusal("subscribe a"), "11: the subscription a exists already");
        EXPECT_EQ(refusal("unsubscribe c"), "6: no subscription is named c");

        EXPECT_THAT(cuesOf("unsubscribe a"), ElementsAre("Top deActivateFilter", "Base deActivateFilter"));
        // Indications still flow for b after a has gone. One alert gives one indication.
        EXPECT_THAT(valuesOf(stage.host().run("call T_Fan Try").indications, "Summary"),
                    ElementsAre("\"a\""));
        stage.takeCues();
        EXPECT_EQ(cuesOf("unsubscribe b"), last);
        EXPECT_THAT(stage.host().run("call T_Fan Try").message, HasSubstr("nobody subscribes"));
        stage.takeCues();
        EXPECT_EQ(refusal("unsubscribe b"), "6: no subscription is named b");

        // The nameless subscription may be made again, as watch does after a subscribe.
        EXPECT_EQ(cuesOf("subscribe"), first);
        // Making the nameless subscription a second time is no error and causes no call, unlike a
        // second "subscribe a", which has status 11.
        EXPECT_THAT(cuesOf("subscribe"), IsEmpty());
        EXPECT_EQ(cuesOf("unsubscribe"), last);
        EXPECT_EQ(refusal("unsubscribe"), "6: there is no nameless subscription");
    }
}

/// A subscription switched off and on, one made switched off, and one given the filter of another. sfcb
/// switches the provider's indications, and only when that changes them; OpenPegasus removes a subscription
/// and makes it anew.
TEST(Indications, GoAsEachObjectManagerSwitchesASubscriptionAndSharesAFilter) {
    const Lines none;
    const Lines sfcbFirst{"Top authorizeFilter",   "Top mustPoll",          "Top activateFilter",
                          "Top enableIndications", "Base authorizeFilter",  "Base mustPoll",
                          "Base activateFilter",   "Base enableIndications"};
    const Lines sfcbMore{"Top authorizeFilter",  "Top mustPoll",  "Top activateFilter",
                         "Base authorizeFilter", "Base mustPoll", "Base activateFilter"};
    const Lines pegasusFirst{"Top activateFilter", "Top enableIndications", "Base activateFilter",
                             "Base enableIndications"};
    const Lines pegasusMore{"Top activateFilter", "Base activateFilter"};
    const Lines sfcbLast{"Top disableIndications", "Top deActivateFilter", "Base disableIndications",
                         "Base deActivateFilter"};
    const Lines pegasusLast{"Top deActivateFilter", "Top disableIndications", "Base deActivateFilter",
                            "Base disableIndications"};
    const Lines deActivated{"Top deActivateFilter", "Base deActivateFilter"};
    struct Step {
        const char* line;
        Lines sfcb;
        Lines pegasus;
    };
    // The steps run in order on one stage, and each relies on the state left by those before it.
    // Suspending a turns sfcb's provider off for b too, so suspending b adds nothing, while
    // OpenPegasus removes b as its last subscription. Later c uses the filter of a: removing a
    // leaves that filter active under sfcb, and under OpenPegasus deactivates the part that
    // belonged to a.
    const std::vector<Step> steps{
        {"subscribe a", sfcbFirst, pegasusFirst},
        {"subscribe b", sfcbMore, pegasusMore},
        {"suspend a",
         {"Top disableIndications", "Base disableIndications"},
         {"Top deActivateFilter", "Base deActivateFilter"}},
        {"suspend a", none, none},
        {"suspend b", none, pegasusLast},
        {"resume a",
         {"Top enableIndications", "Base enableIndications"},
         {"Top activateFilter", "Top enableIndications", "Base activateFilter", "Base enableIndications"}},
        {"unsubscribe b", deActivated, none},
        {"subscribe c filter=a", sfcbMore, pegasusMore},
        {"unsubscribe a", none, deActivated},
        {"subscribe d filter=c", sfcbMore, pegasusMore},
        {"unsubscribe c", none, deActivated},
        {"unsubscribe d", sfcbLast, pegasusLast},
        // sfcb activates the filter of a subscription made switched off; OpenPegasus does nothing for it.
        {"subscribe e state=4", sfcbMore, none},
        {"resume e", {"Top enableIndications", "Base enableIndications"}, pegasusFirst},
        {"unsubscribe e", sfcbLast, pegasusLast},
        // sfcb enables for a new subscription whatever the others are, and disables with the last removal
        // even when it was off.
        {"subscribe f state=4", sfcbMore, none},
        {"subscribe g state=2", sfcbFirst, pegasusFirst},
        {"unsubscribe g", deActivated, pegasusLast},
        {"resume f", none, pegasusFirst},
        {"suspend f", {"Top disableIndications", "Base disableIndications"}, pegasusLast},
        {"unsubscribe f", sfcbLast, none},
    };
    for (const Style style : bothStyles) {
        SCOPED_TRACE(nameOf(style));
        Stage stage(style);
        for (const auto& [line, sfcb, pegasus] : steps) {
            const Reply reply = stage.host().run(line);
            // An empty message stands for success here. Steps that cause no call are commands that
            // succeed all the same.
            EXPECT_EQ(reply.message, "") << line;
            Lines cues = stage.takeCues();
            std::erase_if(cues, [](const std::string& cue) { return cue.ends_with("create Indication"); });
            EXPECT_EQ(cues, style == Style::sfcb ? sfcb : pegasus) << line;
        }
        // Status 6 is for a name that does not exist, as subscription or as filter. Status 4 is
        // for a line that cannot be read: a word too many, an option given twice, or a state other
        // than 2 and 4. None of them may reach a provider.
        for (const auto& [line, status] :
             {std::pair("suspend x", 6), std::pair("resume x", 6), std::pair("subscribe e filter=x", 6),
              std::pair("subscribe e f", 4), std::pair("subscribe filter=a filter=b", 4),
              std::pair("subscribe e state=3", 4), std::pair("subscribe e state=4 state=2", 4)}) {
            EXPECT_EQ(stage.host().run(line).status, status) << line;
            EXPECT_THAT(stage.takeCues(), IsEmpty()) << line;
        }
    }
}

TEST(CleanUp, ComesOnceForEachInterface) {
    Stage stage(Style::pegasus);
    // Creates the instance interface of both providers, and the subscribe after it the indication
    // interface. Only what was created can be cleaned up.
    stage.host().run("names CIM_Element");
    stage.host().run("subscribe");
    stage.takeCues();

    // The digit at the end of the cue tells whether the provider is told that the host is
    // terminating: 0 here, and 1 by default as in the calls below.
    stage.parts["Top cleanup Instance 0"] = [](const Scene&) {
        return CMPIStatus{CMPI_RC_NEVER_UNLOAD, nullptr};
    };
    EXPECT_EQ(stage.host()
                  .cleanUp({.terminating = false, .provider = "Top", .only = Host::Interface::instance})
                  .status,
              CMPI_RC_NEVER_UNLOAD);
    // Names no provider, so the indication interface of both is cleaned up, Top before Base.
    stage.host().cleanUp({.only = Host::Interface::indication});
    EXPECT_THAT(stage.takeCues(), ElementsAre("Top cleanup Instance 0", "Top cleanup Indication 1",
                                              "Base cleanup Indication 1"));

    stage.parts["Base cleanup Instance 1"] = [](const Scene& scene) { return alert(scene, "bye"); };
    EXPECT_THAT(valuesOf(stage.host().cleanUp().indications, "Summary"), ElementsAre("\"bye\""));
    // Top's instance interface comes again, because it answered the first time that it must not be
    // unloaded. The two indication interfaces are done and do not come a second time.
    EXPECT_THAT(stage.takeCues(), ElementsAre("Top cleanup Instance 1", "Base cleanup Instance 1"));

    stage.host().run("names T_Fan");
    // After the full clean-up the provider has to be created anew for the next request.
    EXPECT_THAT(stage.takeCues(), Contains("Base create Instance"));
    // The part for Base still delivers its farewell, but the clean-up before has ended the
    // subscription, so the delivery is refused.
    EXPECT_THAT(stage.host().cleanUp().message, HasSubstr("nobody subscribes"));
}

TEST(CleanUp, AtShutdownSfcbWalksItsRegistrationsAndTurnsIndicationsOffJustBefore) {
    // Has both providers create the instance, method, association and indication interfaces and
    // then drops the cues, so that what follows shows the clean-up alone.
    const auto madeAll = [](Stage& stage) {
        stage.host().run("names CIM_Element");
        stage.host().run("call T_Disk.Bay=1 Identify");
        stage.host().run("call T_Rack Post");
        stage.host().run(R"(references T_Fan.Name="f")");
        stage.host().run("subscribe");
        stage.takeCues();
    };
    Stage sfcb;
    madeAll(sfcb);
    sfcb.host().cleanUp();
    // Base's classes come first: T_Disk with its method, T_Cools, T_BaseAlert. Top has no class with
    // methods, so its method interface goes last.
    EXPECT_THAT(sfcb.takeCues(),
                ElementsAre("Base cleanup Instance 1", "Base cleanup Method 1", "Base cleanup Association 1",
                            "Base disableIndications", "Base cleanup Indication 1", "Top cleanup Instance 1",
                            "Top cleanup Association 1", "Top disableIndications", "Top cleanup Indication 1",
                            "Top cleanup Method 1"));

    Stage pegasus(Style::pegasus);
    madeAll(pegasus);
    pegasus.host().cleanUp();
    // OpenPegasus goes provider by provider, Top first, with the same order of interfaces in each
    // and the indications last. It does not disable them beforehand.
    EXPECT_THAT(pegasus.takeCues(), ElementsAre("Top cleanup Instance 1", "Top cleanup Association 1",
                                                "Top cleanup Method 1", "Top cleanup Indication 1",
                                                "Base cleanup Instance 1", "Base cleanup Association 1",
                                                "Base cleanup Method 1", "Base cleanup Indication 1"));

    // Nobody has subscribed here, so there is nothing to turn off, and the clean-up must not try.
    Stage unsubscribed;
    unsubscribed.host().run("names CIM_Element");
    unsubscribed.takeCues();
    unsubscribed.host().cleanUp();
    EXPECT_THAT(unsubscribed.takeCues(), Not(Contains(HasSubstr("disableIndications"))));
}

/// Under sfcb the context of a clean-up at shutdown serves no up-call; a copy of an earlier one does,
/// attached.
TEST(CleanUp, UnderSfcbTakesItsFarewellWithAKeptContext) {
    for (const Style style : {Style::sfcb, Style::pegasus}) {
        Stage stage(style);
        stage.host().run("subscribe");
        stage.parts["Base cleanup Indication 1"] = [](const Scene& scene) { return alert(scene, "bye"); };
        // The farewell is sent with the context that the clean-up itself passes in.
        const Reply withOwnContext = stage.host().cleanUp();
        if (style == Style::sfcb) {
            EXPECT_EQ(withOwnContext.status, CMPI_RC_ERR_FAILED);
            EXPECT_THAT(withOwnContext.message, HasSubstr("context without CMPIPrincipal"));
        } else {
            EXPECT_THAT(valuesOf(withOwnContext.indications, "Summary"), ElementsAre("\"bye\""));
        }
    }

    Stage stage;
    const CMPIContext* kept = nullptr;
    stage.parts["Base enableIndications"] = [&](const Scene& scene) {
        // Copies the context while it still belongs to a request, as the subscribe causes this
        // call. The copy outlives the call and is counted by keptContexts until a thread detaches
        // it.
        kept = scene.broker->bft->prepareAttachThread(scene.broker, scene.context);
        return success;
    };
    stage.host().run("subscribe");
    EXPECT_EQ(ObjectManager::keptContexts(), 1);

    stage.parts["Base cleanup Indication 1"] = [&](const Scene& scene) {
        // Joins the broker of the clean-up with the context that was kept, so that deliver() uses
        // the copy.
        const Scene later{scene.broker, kept};
        // Before attachThread the copy serves no up-call, and the provider may not release it by
        // itself either. Both attempts return an invalid parameter.
        EXPECT_EQ(later.deliver(later.newInstance("T_BaseAlert")).rc, CMPI_RC_ERR_INVALID_PARAMETER)
            << "not attached";
        EXPECT_EQ(kept->ft->release(const_cast<CMPIContext*>(kept)).rc, CMPI_RC_ERR_INVALID_PARAMETER);
        EXPECT_EQ(scene.broker->bft->attachThread(scene.broker, kept).rc, CMPI_RC_OK);
        alert(later, "bye");
        // Detaching gives the copy back, which is why the count is 0 after the clean-up.
        return scene.broker->bft->detachThread(scene.broker, kept);
    };
    const Reply reply = stage.host().cleanUp();
    // The attempt made before attaching is reported in the reply, while the farewell sent
    // afterwards arrives nonetheless.
    EXPECT_THAT(reply.message, HasSubstr("not attached to this thread"));
    EXPECT_THAT(valuesOf(reply.indications, "Summary"), ElementsAre("\"bye\""));
    EXPECT_EQ(ObjectManager::keptContexts(), 0);
    EXPECT_EQ(ObjectManager::liveObjects(), 0);

    // The part for enableIndications stays, so the next subscribe copies a context again, and now
    // nothing attaches or detaches it.
    stage.parts.erase("Base cleanup Indication 1");
    stage.host().run("subscribe");
    EXPECT_THAT(stage.host().cleanUp().message,
                HasSubstr("Base: a context that prepareAttachThread copied was never"));
    EXPECT_EQ(ObjectManager::keptContexts(), 0) << "the provider's end frees what it kept";
}

/// The entries of a request that a context has, or "none".
std::string requestEntriesOf(const CMPIContext* context) {
    std::string entries;
    for (const char* name : {CMPIPrincipal, CMPIInitNameSpace, CMPIInvocationFlags}) {
        // The status starts afresh for each name, so an entry that is missing cannot hide the next
        // one. Names are joined in the order of the list, which lets the test compare the text as
        // a whole.
        CMPIStatus found = success;
        context->ft->getEntry(context, name, &found);
        if (found.rc == CMPI_RC_OK) {
            entries += (entries.empty() ? "" : " ") + std::string(name);
        }
    }
    return entries.empty() ? "none" : entries;
}

/// sfcb's up-calls need to know who asks, and each of its contexts but those at shutdown tells it.
/// OpenPegasus has none of a request's entries where no client asks, and its up-calls do without.
TEST(Contexts, OfTheIndicationSwitchesAndTheCleanUpsAreARequestsOnlyUnderSfcb) {
    const std::string request = ": CMPIPrincipal CMPIInitNameSpace CMPIInvocationFlags";
    // Under sfcb disableIndications comes twice. The unsubscribe calls it with the entries of a
    // request, and the clean-up calls it again with none, so its up-call fails. OpenPegasus
    // disables only on the unsubscribe.
    for (const auto& [style, expected] :
         {std::pair(Style::sfcb, Lines{"Base enableIndications" + request + ", up-call works",
                                       "Base disableIndications" + request + ", up-call works",
                                       "Base disableIndications: none, up-call fails",
                                       "Base cleanup Indication 1: none, up-call fails"}),
          std::pair(Style::pegasus, Lines{"Base enableIndications: none, up-call works",
                                          "Base disableIndications: none, up-call works",
                                          "Base cleanup Indication 1: none, up-call works"})}) {
        Stage stage(style);
        Lines seen;
        for (const std::string cue :
             {"Base enableIndications", "Base disableIndications", "Base cleanup Indication 1"}) {
            // Copies cue, which is different for each part and gone after the loop, but refers to
            // seen, which collects the lines of all three parts.
            stage.parts[cue] = [&, cue](const Scene& scene) {
                CMPIStatus upCall = success;
                // The up-call serves as a probe: its status tells whether the context is good
                // enough, and its result is not used.
                scene.broker->bft->enumerateInstanceNames(scene.broker, scene.context, scene.newPath("T_Fan"),
                                                          &upCall);
                seen.push_back(cue + ": " + requestEntriesOf(scene.context) +
                               (upCall.rc == CMPI_RC_OK ? ", up-call works" : ", up-call fails"));
                return success;
            };
        }
        stage.host().run("subscribe");
        stage.host().run("unsubscribe");
        stage.host().cleanUp();
        EXPECT_EQ(seen, expected) << nameOf(style);
    }
}

TEST(Poll, TriesBothProvidersAndAnswersWithTheFirstFailure) {
    Stage stage;
    // A poll finds the providers through these instances. The times in them play no part here,
    // since a poll calls each at once.
    addAutoStart(stage, "Top", 30, 18);
    addAutoStart(stage, "Base", 30, 0);
    stage.host().run("subscribe");
    EXPECT_EQ(stage.host().run("poll").values.size(), 2);

    stage.parts["Top PerformWork"] = [](const Scene& scene) {
        return scene.fail(CMPI_RC_ERROR_SYSTEM, "first");
    };
    stage.parts["Base PerformWork"] = [](const Scene& scene) {
        // The indication proves that Base was called although Top had failed before it, as nothing
        // else in the test delivers one.
        alert(scene, "a");
        return scene.fail(CMPI_RC_ERR_FAILED, "second");
    };
    const Reply reply = stage.host().run("poll");
    // Both the status and the message come from Top. The failure of Base is not reported, but its
    // indication is kept.
    EXPECT_EQ(reply.status, CMPI_RC_ERROR_SYSTEM);
    EXPECT_EQ(reply.message, "first");
    EXPECT_EQ(reply.indications.size(), 1);
}

TEST(Watch, PollsAtEachIntervalAndStaggerAndGoesOnAfterAFailure) {
    Stage stage;
    addAutoStart(stage, "Top", 30, 18);
    addAutoStart(stage, "Base", 20, 0);
    // Top fails at each poll, so in the events a failure stands for Top and a success for Base.
    stage.parts["Top PerformWork"] = [](const Scene& scene) { return scene.fail(CMPI_RC_ERR_FAILED, "top"); };
    Lines events;
    // Takes the place of real waiting. It records the time it is given, counted from the start of
    // the watch, and returns false at 60, which ends the watch.
    const auto sleep = [&](std::chrono::seconds time) {
        events.push_back(std::to_string(time.count()));
        return time.count() < 60;
    };
    const auto report = [&](const Reply& reply) { events.push_back(reply.ok() ? "base" : reply.message); };

    stage.broken = {"Top"};
    Host::watch(stage.host(), sleep, report);
    // A provider that cannot be created ends the watch before its first sleep, with that one
    // report. The exchange empties the list for the second run.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(HasSubstr("cannot create the provider Top")));

    stage.broken.clear();
    Host::watch(stage.host(), sleep, report);
    // Base is due at 0, 20, 40 and 60, and Top at its stagger of 18 and then at 18 + 30 = 48. The
    // failure at 18 does not stop the later polls. At 60 the sleep returns false, so the poll of
    // Base that is due then does not come.
    EXPECT_THAT(events, ElementsAre("0", "base", "18", "top", "20", "base", "40", "base", "48", "top", "60"));
}

TEST(Threads, AreInsideAProviderTogetherAndEachGetsItsOwnIndications) {
    constexpr std::size_t count = 8;
    Stage stage;
    stage.host().run("subscribe");
    // Opens only when all eight threads are inside the method. If the host let them in one after
    // another, the first would wait here for ever.
    std::latch inside(count);
    stage.parts["Base Meet"] = [&](const Scene& scene) {
        inside.arrive_and_wait();
        // Each thread delivers the key of its own path, so an indication that went to the wrong
        // request would show a foreign number.
        alert(scene, textOf(scene.path->ft->getKey(scene.path, "Name", nullptr).value.string).c_str());
        return scene.giveNumber(0);
    };
    // The threads are joined when this vector is destroyed, which happens before the latch and the
    // stage that they use are.
    std::vector<std::jthread> threads;
    for (std::size_t index = 0; index < count; ++index) {
        // The quotes are part of the name, so the same text serves as the key's value in the path
        // and as the expected Summary, which valuesOf returns quoted.
        threads.emplace_back([&stage, name = '"' + std::to_string(index) + '"'] {
            const Reply reply = stage.host().run("call T_Fan.Name=" + name + " Meet");
            EXPECT_THAT(valuesOf(reply.indications, "Summary"), ElementsAre(name));
        });
    }
}

} // namespace
} // namespace ZOT::Testing
