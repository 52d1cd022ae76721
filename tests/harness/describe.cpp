/*
 * Writes instances, paths and replies as text for tests to compare. The helpers for one instance
 * serve those for lists and the stream operator for instances. Hosts are dropped, except in
 * answerOf and in the paths that the stream operators print.
 */
#include "harness/describe.h"

namespace ZOT::Testing {

Lines describe(const Host::Instance& instance) {
    Lines lines;
    for (const auto& [name, value] : instance.properties) {
        lines.push_back(Host::typeName(value.type) + ' ' + name + " = " + value.withoutHost().text());
    }
    return lines;
}

std::string valueOf(const Host::Instance& instance, std::string_view property) {
    const Host::Value* value = find(instance.properties, property);
    return value ? value->withoutHost().text() : "absent";
}

Lines valuesOf(const std::vector<Host::Instance>& instances, std::string_view property) {
    Lines values;
    for (const Host::Instance& instance : instances) {
        values.push_back(valueOf(instance, property));
    }
    return values;
}

std::string pathOf(const Host::Instance& instance) {
    return instance.path.withoutHost().text();
}

Lines pathsOf(const Host::Reply& reply) {
    Lines paths;
    for (const Host::Path& path : reply.paths) {
        paths.push_back(path.withoutHost().text());
    }
    // In a reply that carries both, the plain paths come first.
    for (const Host::Instance& instance : reply.instances) {
        paths.push_back(pathOf(instance));
    }
    return paths;
}

std::string answerOf(const Host::Reply& reply) {
    // The host stays in paths and values here, so two replies that differ only in it do not
    // compare equal.
    std::string text = "status " + std::to_string(reply.status) + ' ' + reply.message + '\n';
    for (const Host::Value& value : reply.values) {
        text += value.text() + '\n';
    }
    for (const Host::Path& path : reply.paths) {
        text += path.text() + '\n';
    }
    for (const Host::Instance& instance : reply.instances) {
        text += instance.path.text() + '\n';
        for (const auto& [name, value] : instance.properties) {
            // Only the type CMPI_dateTime is masked. The name still shows, so a property that is
            // missing from one reply is noticed.
            text += "    " + name + " = " + (value.type == CMPI_dateTime ? "a time" : value.text()) + '\n';
        }
    }
    return text;
}

std::string alertOf(const Host::Instance& indication) {
    std::string text = indication.path.className + ' ' + indication.at("EventID").string();
    const Host::Value* element = find(indication.properties, "AlertingManagedElement");
    // An empty string counts as no element and is not parsed. Any other path needs at least one
    // key, as the value of the last is taken: of the keys x and y it is y.
    if (element != nullptr && !element->string().empty()) {
        text += ' ' + Host::Path::parse(element->string()).keys.back().value.string();
    }
    return text;
}

} // namespace ZOT::Testing

namespace ZOT::Host {

std::ostream& operator<<(std::ostream& stream, const Path& path) {
    return stream << path.text();
}

std::ostream& operator<<(std::ostream& stream, const Instance& instance) {
    stream << instance.path;
    for (const std::string& line : Testing::describe(instance)) {
        stream << "\n    " << line;
    }
    return stream;
}

} // namespace ZOT::Host
