#pragma once

#include "cmpicpp/name.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace CmpiCpp {

/// Names one instance, or without keys a class. A plain value: it owns its data and outlives any request.
class CmpiObjectPath {
public:
    struct Key;

    CmpiObjectPath(CmpiName nameSpace, CmpiName className);

    const std::string& getHost() const { return host_; }
    const CmpiName& getNameSpace() const { return nameSpace_; }
    const CmpiName& getClassName() const { return className_; }

    /// In the order added.
    const std::vector<Key>& getKeys() const { return keys_; }

    void setHost(std::string host);
    void addKey(CmpiName name, std::string_view text);
    void addKey(CmpiName name, CmpiObjectPath reference);

    /// //host/root/kvx:Class.Key="text",Role="a quoted path"
    std::string str() const;

    /// Whether the two name the same instance. The host and the order of the keys do not count.
    bool operator==(const CmpiObjectPath& other) const;

    /// Equal for equal paths.
    std::size_t hash() const;

private:
    void addKey(Key key);

    std::string host_;
    CmpiName nameSpace_;
    CmpiName className_;
    std::vector<Key> keys_;
};

struct CmpiObjectPath::Key {
    CmpiName name;
    std::variant<std::string, CmpiObjectPath> value;
};

} // namespace CmpiCpp
