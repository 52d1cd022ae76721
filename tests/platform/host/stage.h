// A host with a small schema, whose two providers, Base and Top, are played by the test.
#pragma once

#include "cmpi/cmpi.h"
#include "harness/describe.h"
#include "host/object_manager.h"
#include "support/sandbox.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace ZOT::Testing {

inline constexpr CMPIStatus success{CMPI_RC_OK, nullptr};

/// What a provider has in hand during one call, with short ways to the tables.
struct Scene {
    const CMPIBroker* broker;
    const CMPIContext* context;
    const CMPIResult* result = nullptr;
    const CMPIObjectPath* path = nullptr;
    const CMPIArgs* arguments = nullptr;
    const char** properties = nullptr; ///< The property list of an instance request.

    CMPIString* newString(const char* text) const { return broker->eft->newString(broker, text, nullptr); }
    CMPIArray* newArray(CMPICount size, CMPIType type) const;
    CMPIArgs* newArgs() const { return broker->eft->newArgs(broker, nullptr); }

    /// With the key Name, if one is given.
    CMPIObjectPath* newPath(const char* className, const char* name = nullptr,
                            const char* nameSpace = "root/kvx") const;

    /// With Name as key and as property, if one is given.
    CMPIInstance* newInstance(const char* className, const char* name = nullptr) const;

    CMPIStatus give(const CMPIInstance* instance) const {
        return result->ft->returnInstance(result, instance);
    }
    CMPIStatus giveNumber(CMPIUint32 number) const;
    CMPIStatus deliver(const CMPIInstance* indication) const;
    CMPIStatus fail(CMPIrc code, const char* message) const { return {code, newString(message)}; }
};

inline const CMPIValue* chars(const char* text) {
    return reinterpret_cast<const CMPIValue*>(text);
}

inline std::string textOf(const CMPIString* string) {
    return string->ft->getCharPtr(string, nullptr);
}

inline CMPIStatus setProperty(const CMPIInstance* instance, const char* name, CMPIValue value,
                              CMPIType type) {
    return instance->ft->setProperty(instance, name, &value, type);
}

inline CMPIStatus setText(const CMPIInstance* instance, const char* name, const char* text) {
    return instance->ft->setProperty(instance, name, chars(text), CMPI_chars);
}

class Stage : public Sandbox {
public:
    using Part = std::function<CMPIStatus(const Scene&)>;

    explicit Stage(Host::Style style = Host::Style::sfcb);
    ~Stage();

    /// What a provider does for a cue. A cue is provider, slot and arguments, with "-" for a null text:
    /// "Base enumerateInstances T_Disk", "Top cleanup Method 1". Without a part it answers OK, a method 0.
    std::map<std::string, Part> parts;

    /// The providers whose factories give null.
    std::set<std::string> broken;

    Host::ObjectManager& host() { return *host_; }

    /// The cues since the last call, factory calls among them: "Base create Instance".
    Lines takeCues();

    /// Has the part enumerate for the path, without a library.
    Host::Reply serve(const std::string& path, const std::function<void(const Scene&)>& part);

private:
    struct Actor;

    static void* create(const char* interface, const CMPIBroker* broker, const char* provider);
    void note(const std::string& cue);

    std::mutex mutex_;
    Lines cues_;
    std::map<std::string, std::unique_ptr<Actor>> actors_;
    std::optional<Host::ObjectManager> host_;
};

} // namespace ZOT::Testing
