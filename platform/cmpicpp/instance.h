#pragma once

#include "cmpicpp/data.h"
#include "cmpicpp/name.h"
#include "cmpicpp/object_path.h"

#include <cstddef>
#include <vector>

namespace CmpiCpp {

struct NamedValue {
    CmpiName name;
    CmpiData data;
};

/// A path and its properties. A plain value: it owns its data and outlives any request.
class CmpiInstance {
public:
    explicit CmpiInstance(CmpiObjectPath path);

    const CmpiObjectPath& getPath() const { return path_; }
    const CmpiName& getClassName() const { return path_.getClassName(); }

    /// A second value for a name replaces the first, in its place.
    void addProperty(CmpiName name, CmpiData data);

    /// Adds the path's key of that name as a property.
    void addKeyProperty(const CmpiName& name);

    /// Adds all the path's keys as properties, in their order.
    void addKeyProperties();

    /// Null when there is none.
    const CmpiData* findProperty(const CmpiName& name) const;

    /// Throws "no such property" when there is none.
    const CmpiData& getProperty(const CmpiName& name) const;

    /// In the order added.
    const std::vector<NamedValue>& getProperties() const { return properties_; }

private:
    CmpiObjectPath path_;
    std::vector<NamedValue> properties_;
};

/// The arguments of a method call. One that is null counts as absent.
class CmpiArgs {
public:
    void addArg(CmpiName name, CmpiData data);

    /// Null when there is none.
    const CmpiData* findArg(const CmpiName& name) const;

    /// Throws "no such property" when there is none.
    const CmpiData& getArg(const CmpiName& name) const;

    std::size_t getArgCount() const { return arguments_.size(); }
    const std::vector<NamedValue>& getArgs() const { return arguments_; }

private:
    std::vector<NamedValue> arguments_;
};

} // namespace CmpiCpp
