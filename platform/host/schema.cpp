#include "host/schema.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace ZOT::Host {
namespace {

constexpr int deepestReference = 4;

Failure unknownClass(const std::string& name) {
    return {CMPI_RC_ERR_INVALID_CLASS, "unknown class " + name};
}

} // namespace

bool Class::isA(std::string_view className) const {
    return sameName(name, className) || (parent != nullptr && parent->isA(className));
}

bool Class::derivesFrom(const Class& ancestor) const {
    return this == &ancestor || (parent != nullptr && parent->derivesFrom(ancestor));
}

bool Class::hasKey(std::string_view key) const {
    return std::any_of(keys.begin(), keys.end(), [&](const std::string& own) { return sameName(own, key); });
}

Schema::Schema(const std::filesystem::path& directory) {
    const std::vector<ClassDeclaration> standardClasses = readClassList(directory / "standard-classes.txt");
    addNameSpace(std::string(hypervisorNameSpace), standardClasses);
    for (const TableRow& row : readTable(directory / "providers.txt")) {
        if (row.words.size() != 4) {
            throw std::runtime_error(row.where + ": expected FILE NAMESPACE PROVIDER LIBRARY");
        }
        const std::string& nameSpace = row.words[1];
        const std::string& provider = row.words[2];
        addNameSpace(nameSpace, standardClasses);
        for (const ClassDeclaration& declaration : readMof(directory / row.words[0])) {
            add(nameSpace, declaration, provider);
        }
        if (std::none_of(registrations_.begin(), registrations_.end(),
                         [&](const Registration& known) { return known.provider == provider; })) {
            registrations_.push_back({provider, row.words[3]});
        }
    }
}

void Schema::addNameSpace(const std::string& nameSpace,
                          const std::vector<ClassDeclaration>& standardClasses) {
    if (!nameSpaces_.try_emplace(nameSpace).second) {
        return;
    }
    for (const ClassDeclaration& declaration : standardClasses) {
        if (declaration.name != hypervisorClassName || nameSpace == hypervisorNameSpace) {
            add(nameSpace, declaration, "");
        }
    }
}

void Schema::add(const std::string& nameSpace, const ClassDeclaration& declaration,
                 const std::string& provider) {
    const Class* parent = find(nameSpace, declaration.parent);
    if (parent == nullptr && !declaration.parent.empty()) {
        throw std::runtime_error(declaration.name + " derives from the unknown class " + declaration.parent);
    }
    Class& added = classes_.emplace_back(parent ? *parent : Class{.nameSpace = nameSpace});
    added.name = declaration.name;
    added.parent = parent;
    added.provider = provider;
    added.association |= declaration.association;
    added.indication |= declaration.indication;
    added.methods = declaration.methods;
    for (const auto& [name, type, key, initial] : declaration.properties) {
        added.properties[name] = type;
        if (key && !added.hasKey(name)) {
            added.keys.push_back(name);
        }
        // An override without a default keeps the one that it inherits.
        if (initial) {
            set(added.defaults, name, *initial);
        }
    }
    if (!nameSpaces_[nameSpace].emplace(added.name, &added).second) {
        throw std::runtime_error(added.name + " is declared twice");
    }
}

const Class* Schema::find(std::string_view nameSpace, std::string_view className) const {
    const auto classes = nameSpaces_.find(nameSpace);
    if (classes == nameSpaces_.end()) {
        return nullptr;
    }
    const auto found = classes->second.find(className);
    return found == classes->second.end() ? nullptr : found->second;
}

const Class& Schema::classOf(const Path& path) const {
    if (const Class* found = find(path.nameSpace, path.className)) {
        return *found;
    }
    requireNameSpace(path.nameSpace);
    throw unknownClass(path.nameSpace + ':' + path.className);
}

void Schema::requireNameSpace(const std::string& nameSpace) const {
    if (!nameSpaces_.contains(nameSpace)) {
        throw Failure(CMPI_RC_ERR_INVALID_NAMESPACE, "unknown namespace " + nameSpace);
    }
}

Path Schema::withReferences(Path path, int depth) const {
    if (depth > deepestReference) {
        throw Failure(CMPI_RC_ERR_INVALID_PARAMETER, "malformed path: references are nested too deeply");
    }
    const Class* declared = find(path.nameSpace, path.className);
    if (declared == nullptr) {
        return path;
    }
    for (auto& [name, value] : path.keys) {
        const auto property = declared->properties.find(name);
        if (property != declared->properties.end() && property->second == CMPI_ref &&
            std::holds_alternative<std::string>(value.content)) {
            value = Value::referenceTo(withReferences(Path::parse(value.string()), depth + 1));
        }
    }
    return path;
}

} // namespace ZOT::Host
