/*
 * Lets a test play CMPI providers from a script. The host gets a provider's MI objects from
 * Stage::create, and a call into one of their slots becomes a cue, a line of text that is recorded
 * and then looked up among the parts to find the function that answers it. C function tables have
 * no room for a Stage, so the way back runs through one static pointer: one Stage at a time can be
 * in play, and it must outlive its host.
 */
#include "stage.h"

#include "stage_provider.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace ZOT::Testing {
namespace {

Stage* presentStage = nullptr;

std::string classOf(const CMPIObjectPath* path) {
    return textOf(path->ft->getClassName(path, nullptr));
}

} // namespace

CMPIArray* Scene::newArray(CMPICount size, CMPIType type) const {
    return broker->eft->newArray(broker, size, type, nullptr);
}

CMPIObjectPath* Scene::newPath(const char* className, const char* name, const char* nameSpace) const {
    CMPIObjectPath* made = broker->eft->newObjectPath(broker, nameSpace, className, nullptr);
    // A null name leaves the path without keys. For CMPI_chars the value pointer is the text
    // itself.
    if (name) {
        made->ft->addKey(made, "Name", chars(name), CMPI_chars);
    }
    return made;
}

CMPIInstance* Scene::newInstance(const char* className, const char* name) const {
    CMPIInstance* made = broker->eft->newInstance(broker, newPath(className, name), nullptr);
    if (name) {
        setText(made, "Name", name);
    }
    return made;
}

// Ends the result too, so a part must not return more data after it. The scene needs a result,
// which the slots for associations, indications and cleanup leave null.
CMPIStatus Scene::giveNumber(CMPIUint32 number) const {
    const CMPIValue value{.uint32 = number};
    result->ft->returnData(result, &value, CMPI_uint32);
    return result->ft->returnDone(result);
}

CMPIStatus Scene::deliver(const CMPIInstance* indication) const {
    return broker->bft->deliverIndication(broker, context, "root/kvx", indication);
}

/// One provider: its four MI objects, each of whose slots plays the part for its cue.
struct Stage::Actor {
    using Context = const CMPIContext*;
    using Result = const CMPIResult*;
    using Path = const CMPIObjectPath*;
    using Text = const char*;

    std::string name;
    const CMPIBroker* broker;

    // Builds the cue from the actor's name and the words: Base with "references", "T_Cools" and a
    // null role gives "Base references T_Cools -". The scene comes by value because the slots
    // leave its broker null and it is filled in here.
    static CMPIStatus play(const auto* mi, Scene scene, std::initializer_list<Text> words) {
        const auto& actor = *static_cast<const Actor*>(mi->hdl);
        std::string cue = actor.name;
        for (const Text word : words) {
            cue.append(" ").append(word ? word : "-");
        }
        presentStage->note(cue);
        scene.broker = actor.broker;
        if (const auto part = presentStage->parts.find(cue); part != presentStage->parts.end()) {
            return part->second(scene);
        }
        // The method slot alone passes arguments, so they mark a method call, which needs a return
        // value as well as a status.
        return scene.arguments ? scene.giveNumber(0) : success;
    }

    // Shared by the four tables, with miName telling them apart in the cue. It frees nothing: the
    // Stage owns the Actor, and a later create for the provider gets the same objects back.
    static CMPIStatus cleanup(auto* mi, Context context, CMPIBoolean terminating) {
        return play(mi, {{}, context}, {"cleanup", mi->ft->miName, terminating != 0 ? "1" : "0"});
    }

    // The lambdas capture nothing, so they convert to the C slot types. The string from classOf
    // lives until play returns, long enough for its c_str().
    CMPIInstanceMIFT instanceTable{
        200,
        200,
        "Instance",
        cleanup,
        [](auto* mi, Context context, Result result, Path path) {
            return play(mi, {{}, context, result, path}, {"enumerateInstanceNames", classOf(path).c_str()});
        },
        [](auto* mi, Context context, Result result, Path path, Text* properties) {
            return play(mi, {{}, context, result, path, nullptr, properties},
                        {"enumerateInstances", classOf(path).c_str()});
        },
        [](auto* mi, Context context, Result result, Path path, Text* properties) {
            return play(mi, {{}, context, result, path, nullptr, properties},
                        {"getInstance", classOf(path).c_str()});
        },
        nullptr,
        nullptr,
        nullptr,
        nullptr};

    // The filters go into the cue in slot order, but result, path and property list are dropped,
    // so a part here can return a status and no instances.
    CMPIAssociationMIFT associationTable{
        200,
        200,
        "Association",
        cleanup,
        [](auto* mi, Context context, Result, Path, Text assoc, Text target, Text role, Text resultRole,
           Text*) {
            return play(mi, {{}, context}, {"associators", assoc, target, role, resultRole});
        },
        [](auto* mi, Context context, Result, Path, Text assoc, Text target, Text role, Text resultRole) {
            return play(mi, {{}, context}, {"associatorNames", assoc, target, role, resultRole});
        },
        [](auto* mi, Context context, Result, Path, Text assoc, Text role, Text*) {
            return play(mi, {{}, context}, {"references", assoc, role});
        },
        [](auto* mi, Context context, Result, Path, Text assoc, Text role) {
            return play(mi, {{}, context}, {"referenceNames", assoc, role});
        }};

    CMPIMethodMIFT methodTable{
        200, 200, "Method", cleanup,
        [](auto* mi, Context context, Result result, Path path, Text method, const CMPIArgs* in, CMPIArgs*) {
            return play(mi, {{}, context, result, path, in}, {method});
        }};

    // The auto... takes up whatever further parameters a slot has, so these cues hold just
    // provider and slot, such as "Top mustPoll".
    CMPIIndicationMIFT indicationTable{200,
                                       200,
                                       "Indication",
                                       cleanup,
                                       [](auto* mi, Context context, auto...) {
                                           return play(mi, {{}, context}, {"authorizeFilter"});
                                       },
                                       [](auto* mi, Context context, auto...) {
                                           return play(mi, {{}, context}, {"mustPoll"});
                                       },
                                       [](auto* mi, Context context, auto...) {
                                           return play(mi, {{}, context}, {"activateFilter"});
                                       },
                                       [](auto* mi, Context context, auto...) {
                                           return play(mi, {{}, context}, {"deActivateFilter"});
                                       },
                                       [](auto* mi, Context context) {
                                           return play(mi, {{}, context}, {"enableIndications"});
                                       },
                                       [](auto* mi, Context context) {
                                           return play(mi, {{}, context}, {"disableIndications"});
                                       }};

    // play gets back to the Actor through this handle, so an Actor must stay at its address; the
    // Stage keeps it behind a unique_ptr.
    CMPIInstanceMI instanceMI{this, &instanceTable};
    CMPIAssociationMI associationMI{this, &associationTable};
    CMPIMethodMI methodMI{this, &methodTable};
    CMPIIndicationMI indicationMI{this, &indicationTable};

    std::map<std::string_view, void*> interfaces{{"Instance", &instanceMI},
                                                 {"Association", &associationMI},
                                                 {"Method", &methodMI},
                                                 {"Indication", &indicationMI}};

    Actor(std::string provider, const CMPIBroker* own) : name(std::move(provider)), broker(own) {}
};

Stage::Stage(Host::Style style) {
    // Pointer and factory must be set before the host exists, since creating a provider ends in
    // create(), which uses presentStage.
    presentStage = this;
    setStageFactory(create);
    host_.emplace(Host::Options{ZOT_STAGE_LIBRARY_DIR, ZOT_STAGE_SCHEMA_DIR, style});
}

Stage::~Stage() {
    parts.clear(); // They may refer to locals of the test that are gone by now.
    // The host goes while presentStage is still set, as a cleanup slot that it calls would use it.
    host_.reset();
    presentStage = nullptr;
}

void* Stage::create(const char* interface, const CMPIBroker* broker, const char* provider) {
    presentStage->note(std::string(provider) + " create " + interface);
    if (presentStage->broken.contains(provider)) {
        return nullptr;
    }
    // Taken after note(), which locks the same non-recursive mutex.
    const std::scoped_lock lock(presentStage->mutex_);
    std::unique_ptr<Actor>& actor = presentStage->actors_[provider];
    // The four interfaces of a provider share one Actor, which keeps the broker of the first call.
    if (!actor) {
        actor = std::make_unique<Actor>(provider, broker);
    }
    return actor->interfaces.at(interface);
}

void Stage::note(const std::string& cue) {
    const std::scoped_lock lock(mutex_);
    cues_.push_back(cue);
}

Lines Stage::takeCues() {
    const std::scoped_lock lock(mutex_);
    // Hands over and empties in one locked step, so a cue noted meanwhile is neither lost nor
    // given twice.
    return std::exchange(cues_, {});
}

Host::Reply Stage::serve(const std::string& path, const std::function<void(const Scene&)>& part) {
    // The handles fill a Scene in the order of its members. The part returns nothing, so the call
    // answers OK once it is through.
    return host_->serve(Host::Path::parse(path), [&](auto... handles) {
        part({handles...});
        return success;
    });
}

} // namespace ZOT::Testing
