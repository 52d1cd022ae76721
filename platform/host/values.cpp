#include "host/values.h"

#include "host/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <utility>

namespace ZOT::Host {
namespace {

constexpr auto typeNames = std::to_array<std::pair<CMPIType, std::string_view>>({
    {CMPI_boolean, "boolean"},
    {CMPI_char16, "char16"},
    {CMPI_real32, "real32"},
    {CMPI_real64, "real64"},
    {CMPI_uint8, "uint8"},
    {CMPI_uint16, "uint16"},
    {CMPI_uint32, "uint32"},
    {CMPI_uint64, "uint64"},
    {CMPI_sint8, "sint8"},
    {CMPI_sint16, "sint16"},
    {CMPI_sint32, "sint32"},
    {CMPI_sint64, "sint64"},
    {CMPI_ref, "ref"},
    {CMPI_string, "string"},
    {CMPI_dateTime, "datetime"},
});

constexpr std::string_view arrayMark = "[]";

template <class Real>
std::string shortestText(Real number) {
    std::array<char, 32> buffer{};
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), number).ptr};
}

struct ContentText {
    CMPIType type;

    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    std::string operator()(std::uint64_t number) const { return std::to_string(number); }
    std::string operator()(std::int64_t number) const { return std::to_string(number); }
    std::string operator()(const Value::Reference& path) const { return path->text(); }
    std::string operator()(const std::string& text) const { return type == CMPI_string ? quote(text) : text; }

    std::string operator()(double number) const {
        return type == CMPI_real32 ? shortestText(static_cast<float>(number)) : shortestText(number);
    }

    std::string operator()(const Value::Elements& elements) const {
        std::string text;
        for (const Value& element : elements) {
            text += (text.empty() ? "" : ", ") + element.text();
        }
        return '{' + text + '}';
    }
};

template <class T>
void moveToEnd(std::vector<T>& from, std::vector<T>& to) {
    if (to.empty()) {
        to = std::move(from);
    } else {
        to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
    }
}

auto position(auto& properties, std::string_view name) {
    return std::find_if(properties.begin(), properties.end(), [&](const Property& property) {
        return property.name.size() == name.size() && sameName(property.name, name);
    });
}

} // namespace

std::string typeName(CMPIType type) {
    for (const auto& [code, name] : typeNames) {
        if (code == elementOf(type)) {
            return std::string(name).append(isArray(type) ? arrayMark : "");
        }
    }
    return "type " + std::to_string(type);
}

std::optional<CMPIType> typeNamed(std::string_view name) {
    const bool array = name.ends_with(arrayMark);
    name.remove_suffix(array ? arrayMark.size() : 0);
    for (const auto& [code, known] : typeNames) {
        if (sameName(known, name)) {
            return static_cast<CMPIType>(array ? code | CMPI_ARRAY : code);
        }
    }
    return std::nullopt;
}

Value Value::referenceTo(Path path) {
    return {CMPI_ref, std::make_shared<const Path>(std::move(path))};
}

std::string Value::text() const {
    return std::visit(ContentText{type}, content);
}

Value Value::withoutHost() const {
    return std::holds_alternative<Reference>(content) ? referenceTo(path().withoutHost()) : *this;
}

const Value* find(const Properties& properties, std::string_view name) {
    const auto found = position(properties, name);
    return found == properties.end() ? nullptr : &found->value;
}

void set(Properties& properties, std::string_view name, Value value) {
    if (const auto found = position(properties, name); found != properties.end()) {
        found->value = std::move(value);
    } else {
        properties.push_back({std::string(name), std::move(value)});
    }
}

Path Path::withoutHost() const {
    Path path{.nameSpace = nameSpace, .className = className};
    for (const auto& [name, value] : keys) {
        path.keys.push_back({name, value.withoutHost()});
    }
    return path;
}

bool sameKey(const Value& left, const Value& right) {
    const bool ofOneKind = left.content.index() == right.content.index();
    if (ofOneKind && std::holds_alternative<std::string>(left.content)) {
        return left.string() == right.string();
    }
    if (ofOneKind && std::holds_alternative<Value::Reference>(left.content)) {
        return samePath(left.path(), right.path());
    }
    // A path's text does not say whether a number has a signed type.
    return left.text() == right.text();
}

bool samePath(const Path& left, const Path& right) {
    const auto isInRight = [&](const Property& key) {
        const Value* other = find(right.keys, key.name);
        return other != nullptr && sameKey(key.value, *other);
    };
    return sameName(left.nameSpace, right.nameSpace) && sameName(left.className, right.className) &&
           left.keys.size() == right.keys.size() &&
           std::all_of(left.keys.begin(), left.keys.end(), isInRight);
}

const Value& Instance::at(std::string_view name) const {
    const Value* value = find(properties, name);
    if (value == nullptr) {
        throw Failure(CMPI_RC_ERR_NO_SUCH_PROPERTY, path.className + " has no " + std::string(name));
    }
    return *value;
}

void Results::append(Results more) {
    moveToEnd(more.classes, classes);
    moveToEnd(more.paths, paths);
    moveToEnd(more.instances, instances);
    moveToEnd(more.values, values);
}

} // namespace ZOT::Host
