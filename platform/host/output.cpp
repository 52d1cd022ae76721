#include "host/output.h"

#include "host/text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace ZOT::Host {
namespace {

using Json = nlohmann::ordered_json;

Json toJson(const Value& value);

struct ContentJson {
    const Value& value;

    Json operator()(const auto& scalar) const { return scalar; }
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const Value::Reference& path) const { return path->text(); }

    /// By way of its text, so that a real32 of 0.1 is not written as 0.10000000149011612.
    Json operator()(double number) const { return parseNumber<double>(value.text()).value_or(number); }

    Json operator()(const Value::Elements& elements) const {
        Json array = Json::array();
        for (const Value& element : elements) {
            array.push_back(toJson(element));
        }
        return array;
    }
};

Json toJson(const Value& value) {
    return std::visit(ContentJson{value}, value.content);
}

Json toJson(const std::vector<Instance>& instances) {
    Json array = Json::array();
    for (const Instance& instance : instances) {
        Json properties = Json::object();
        for (const auto& [name, value] : instance.properties) {
            properties[name] = {{"type", typeName(value.type)}, {"value", toJson(value)}};
        }
        array.push_back({{"path", instance.path.text()}, {"properties", std::move(properties)}});
    }
    return array;
}

std::string plainText(const Instance& instance) {
    std::size_t width = 0;
    for (const Property& property : instance.properties) {
        width = std::max(width, property.name.size());
    }
    std::string text = instance.path.text() + '\n';
    for (const auto& [name, value] : instance.properties) {
        text += "    " + name + std::string(width - name.size(), ' ') + " = " + value.text() + '\n';
    }
    return text;
}

std::string_view meaningOf(CMPIrc status) {
    static constexpr auto meanings = std::to_array<std::pair<CMPIrc, std::string_view>>({
        {CMPI_RC_ERR_INVALID_PARAMETER, "invalid parameter"},
        {CMPI_RC_ERR_NOT_FOUND, "not found"},
        {CMPI_RC_ERR_NOT_SUPPORTED, "not supported"},
        {CMPI_RC_ERR_METHOD_NOT_FOUND, "no such method"},
    });
    for (const auto& [code, meaning] : meanings) {
        if (code == status) {
            return meaning;
        }
    }
    return "failed";
}

} // namespace

std::string jsonText(const Reply& reply) {
    Json results = toJson(reply.instances);
    for (const std::string& name : reply.classes) {
        results.push_back(name);
    }
    for (const Path& path : reply.paths) {
        results.push_back(path.text());
    }
    for (const Value& value : reply.values) {
        results.push_back(toJson(value));
    }
    const Json line = {{"status", static_cast<int>(reply.status)},
                       {"message", reply.message},
                       {"results", std::move(results)},
                       {"indications", toJson(reply.indications)}};
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string plainText(const Reply& reply) {
    std::string text;
    for (const std::string& name : reply.classes) {
        text += name + '\n';
    }
    for (const Path& path : reply.paths) {
        text += path.text() + '\n';
    }
    for (const Value& value : reply.values) {
        text += "returned " + value.text() + '\n';
    }
    for (const Instance& instance : reply.instances) {
        text += plainText(instance) + '\n';
    }
    for (const Instance& indication : reply.indications) {
        text += "indication " + plainText(indication) + '\n';
    }
    return text;
}

std::string failureText(const Reply& reply) {
    std::string text = reply.message.empty() ? std::string(meaningOf(reply.status)) : reply.message;
    std::replace_if(text.begin(), text.end(), isControlCharacter, ' ');
    return text + " (status " + std::to_string(reply.status) + ')';
}

} // namespace ZOT::Host
