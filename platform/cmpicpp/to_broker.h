// The one place where plain values become broker objects. Not for the layers above.
#pragma once

#include "cmpi/cmpi.h"
#include "cmpicpp/instance.h"
#include "cmpicpp/object_path.h"

#include <vector>

namespace CmpiCpp {

/// Makes broker objects, and releases them all when it goes. A broker would keep them until the request ends,
/// ten times the memory for a long enumeration; so let one of these live for one result or one up-call.
class BrokerObjects {
public:
    explicit BrokerObjects(const CMPIBroker* broker) : broker_(broker) {}
    ~BrokerObjects();
    BrokerObjects(const BrokerObjects&) = delete;
    BrokerObjects& operator=(const BrokerObjects&) = delete;

    CMPIObjectPath* make(const CmpiObjectPath& path);
    CMPIArgs* make(const CmpiArgs& arguments);

    /// With the keys and the properties named in the NULL-ended list; without a list, with all.
    CMPIInstance* make(const CmpiInstance& instance, const char* const* properties = nullptr);

private:
    class Value;

    struct Made {
        void* object;
        void (*release)(void* object);
    };

    template <class Function, class... Arguments>
    auto* create(const char* slot, Function function, Arguments... arguments);

    const CMPIBroker* broker_;
    std::vector<Made> made_;
};

} // namespace CmpiCpp
