#pragma once

#include "cmpi/cmpi.h"
#include "host/values.h"

#include <set>
#include <string>
#include <vector>

namespace ZOT::Bench {

/// The least that any provider must do to return some instances: the calls through the CMPI tables, with
/// every name and value ready-made and no status looked at. It knows the types that a disk has.
class Floor {
public:
    explicit Floor(const std::vector<Host::Instance>& instances);

    CMPIStatus enumerate(const CMPIBroker* broker, const CMPIResult* result);

private:
    struct Property {
        const char* name;
        CMPIType type;
        CMPIValue value;
        std::vector<CMPIValue> elements;
    };

    struct Instance {
        const char* host;
        const char* nameSpace;
        const char* className;
        std::vector<Property> keys;
        std::vector<Property> properties;
    };

    std::vector<Property> prepare(const Host::Properties& properties);
    CMPIValue scalarOf(const Host::Value& value);

    /// Equal texts are held once, as a program's literals are: copies would slow the floor by cache misses.
    const char* shared(const std::string& text);

    void returnInstance(const CMPIBroker* broker, const CMPIResult* result, const Instance& instance);
    CMPIArray* makeArray(const CMPIBroker* broker, const Property& property);

    std::set<std::string> texts_;
    std::vector<Instance> instances_;

    // What is to be released with the present instance.
    std::vector<CMPIArray*> arrays_;
    std::vector<CMPIString*> strings_;
};

} // namespace ZOT::Bench
