#include "cmpicpp/instance.h"

#include <algorithm>
#include <utility>

namespace CmpiCpp {
namespace {

constexpr std::size_t usualPropertyCount = 32;

void set(std::vector<NamedValue>& values, CmpiName&& name, CmpiData&& data) {
    const auto earlier = std::ranges::find(values, name, &NamedValue::name);
    if (earlier == values.end()) {
        values.emplace_back(NamedValue{std::move(name), std::move(data)});
    } else {
        earlier->data = std::move(data);
    }
}

const CmpiData* find(const std::vector<NamedValue>& values, const CmpiName& name) {
    const auto value = std::ranges::find(values, name, &NamedValue::name);
    return value == values.end() ? nullptr : &value->data;
}

[[noreturn]] void throwMissing(const CmpiName& name) {
    throw CmpiStatus(CmpiRC::noSuchProperty, name.str() + " is missing");
}

const CmpiData& get(const std::vector<NamedValue>& values, const CmpiName& name) {
    const CmpiData* data = find(values, name);
    if (data == nullptr) {
        throwMissing(name);
    }
    return *data;
}

CmpiData valueOf(const CmpiObjectPath::Key& key) {
    return std::visit([](const auto& value) { return CmpiData(value); }, key.value);
}

} // namespace

CmpiInstance::CmpiInstance(CmpiObjectPath path) : path_(std::move(path)) {
    properties_.reserve(usualPropertyCount);
}

void CmpiInstance::addProperty(CmpiName name, CmpiData data) {
    set(properties_, std::move(name), std::move(data));
}

void CmpiInstance::addKeyProperty(const CmpiName& name) {
    const auto key = std::ranges::find(path_.getKeys(), name, &CmpiObjectPath::Key::name);
    if (key == path_.getKeys().end()) {
        throwMissing(name);
    }
    addProperty(key->name, valueOf(*key));
}

void CmpiInstance::addKeyProperties() {
    for (const CmpiObjectPath::Key& key : path_.getKeys()) {
        addProperty(key.name, valueOf(key));
    }
}

const CmpiData* CmpiInstance::findProperty(const CmpiName& name) const {
    return find(properties_, name);
}

const CmpiData& CmpiInstance::getProperty(const CmpiName& name) const {
    return get(properties_, name);
}

void CmpiArgs::addArg(CmpiName name, CmpiData data) {
    set(arguments_, std::move(name), std::move(data));
}

const CmpiData* CmpiArgs::findArg(const CmpiName& name) const {
    return find(arguments_, name);
}

const CmpiData& CmpiArgs::getArg(const CmpiName& name) const {
    return get(arguments_, name);
}

} // namespace CmpiCpp
