/*
 * Holds what providers build to the schema's classes. A Draft resolves its class once, through
 * checkedClassOf when only a path is given, and checks each property set against it. Its property
 * list has two parts divided by setCount_: first what the provider set, in order, then the
 * defaults not yet touched. A filter moves set keys that it leaves out to filteredKeys_, so that
 * finished can still compare them with the path. Each check comes before the change it guards, so
 * a call that throws a Violation leaves the draft as it was.
 */
#include "host/draft.h"

#include "host/number_types.h"
#include "host/text.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace ZOT::Host {
namespace {

bool isListed(const std::vector<std::string>& names, std::string_view name) {
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& listed) { return sameName(listed, name); });
}

std::string memberName(const Class& declared, std::string_view name) {
    return declared.name + '.' + std::string(name);
}

/// What OpenPegasus sends for an unset element of this type.
Value blankOf(CMPIType type) {
    Value blank{type};
    if (type == CMPI_string || type == CMPI_dateTime) {
        blank.content = std::string();
    } else if (type == CMPI_boolean) {
        blank.content = false;
    } else {
        visitNumberType(type,
                        [&]<class Member, class Content>(Member, Content zero) { blank.content = zero; });
    }
    return blank;
}

} // namespace

const Class& checkedClassOf(const Schema& schema, const Path& path) {
    const Class* declared = schema.find(path.nameSpace, path.className);
    if (declared == nullptr) {
        throw Violation(path.nameSpace + ':' + path.className + " is not declared",
                        CMPI_RC_ERR_INVALID_CLASS);
    }
    // Only the keys that the path has are checked. A path that lacks some of its class's keys
    // passes.
    for (const auto& [name, value] : path.keys) {
        if (!declared->hasKey(name)) {
            throw Violation(memberName(*declared, name) + " is not a key");
        }
        if (value.isNull()) {
            throw Violation("the key " + memberName(*declared, name) + " is null");
        }
    }
    return *declared;
}

void applyPropertyList(Instance& instance, const std::vector<std::string>& names) {
    // An empty list names nothing, so it drops every property.
    std::erase_if(instance.properties,
                  [&](const Property& property) { return !isListed(names, property.name); });
}

Instance asReceived(Instance instance, Style style) {
    for (Property& property : instance.properties) {
        // A null array holds no Elements, and std::get below would throw on it. It stays null in
        // both styles.
        if (!isArray(property.value.type) || property.value.isNull()) {
            continue;
        }
        auto& elements = std::get<Value::Elements>(property.value.content);
        // An array of 1, null, 3 becomes 1, 3 here, so later elements move up; in the other style
        // it becomes 1, 0, 3 and keeps its length.
        if (style == Style::sfcb) {
            std::erase_if(elements, std::mem_fn(&Value::isNull));
            continue;
        }
        for (Value& element : elements) {
            if (element.isNull()) {
                element = blankOf(element.type);
            }
        }
    }
    return instance;
}

// The members are initialised in the order of their declaration, so the path is checked for class_
// before it is moved into instance_. With setCount_ at 0 every property counts as a default.
Draft::Draft(const Schema& schema, Path path)
    : schema_(&schema), class_(&checkedClassOf(schema, path)), instance_{std::move(path), class_->defaults},
      setCount_(0), pathGiven_(false) {}

// All properties count as set, so setting one again replaces it in place. As the path counts as
// given, finished does not compare it with the properties.
Draft::Draft(const Schema& schema, Instance instance)
    : schema_(&schema), class_(&schema.classOf(instance.path)), instance_(std::move(instance)),
      setCount_(instance_.properties.size()), pathGiven_(true) {}

void Draft::setProperty(std::string_view name, Value value) {
    const auto declared = class_->properties.find(name);
    if (declared == class_->properties.end()) {
        throw Violation(memberName(*class_, name) + " is not declared", CMPI_RC_ERR_NO_SUCH_PROPERTY);
    }
    // The types must match exactly, for null values too; nothing is converted.
    if (value.type != declared->second) {
        throw Violation(memberName(*class_, name) + " is declared as " + typeName(declared->second) +
                            ", not as " + typeName(value.type),
                        CMPI_RC_ERR_INVALID_DATA_TYPE);
    }
    // A property outside the filter is dropped without an error, but only after its name and type
    // have passed. A key is remembered for finished.
    if (filter_ && !isListed(*filter_, name)) {
        if (class_->hasKey(name)) {
            set(filteredKeys_, name, std::move(value));
        }
        return;
    }
    Properties& properties = instance_.properties;
    const auto found = std::find_if(properties.begin(), properties.end(),
                                    [&](const Property& property) { return sameName(property.name, name); });
    // For a name not found, place is the size of the list, which is never below setCount_, so it
    // goes on to the insertion.
    const auto place = static_cast<std::size_t>(found - properties.begin());
    if (place < setCount_) {
        found->value = std::move(value);
        return;
    }
    // With A set and B, C as defaults, setCount_ is 1. Setting C erases it at 2 and inserts it at
    // 1, which gives A, C, B and a setCount_ of 2.
    if (found != properties.end()) {
        properties.erase(found);
    }
    properties.insert(properties.begin() + static_cast<std::ptrdiff_t>(setCount_),
                      {std::string(name), std::move(value)});
    ++setCount_;
}

void Draft::setPath(Path path) {
    // Classes are compared by address, so a path of a parent or a subclass is refused too.
    if (&checkedClassOf(*schema_, path) != class_) {
        throw Violation("an instance of " + class_->name + " cannot have the path " + path.text());
    }
    instance_.path = std::move(path);
    pathGiven_ = true;
}

void Draft::setFilter(std::vector<std::string> names, const std::vector<std::string>& keys) {
    for (const Property& key : instance_.path.keys) {
        if (!isListed(keys, key.name)) {
            throw Violation("the key " + memberName(*class_, key.name) + " is missing from the keys");
        }
    }
    Properties kept;
    std::size_t keptSet = 0;
    // With K and A set, B a default, K a key and only A named, K's value goes to filteredKeys_, A
    // stays, B is dropped and setCount_ falls from 2 to 1.
    for (std::size_t index = 0; index < instance_.properties.size(); ++index) {
        Property& property = instance_.properties[index];
        const bool setByProvider = index < setCount_;
        if (isListed(names, property.name)) {
            keptSet += setByProvider ? 1 : 0;
            kept.push_back(std::move(property));
        } else if (setByProvider && class_->hasKey(property.name)) {
            set(filteredKeys_, property.name, std::move(property.value));
        }
    }
    instance_.properties = std::move(kept);
    setCount_ = keptSet;
    filter_ = std::move(names);
}

const Instance& Draft::finished() const {
    if (pathGiven_) {
        return instance_;
    }
    // Each key of the path needs an equal property, looked for first among those kept and then
    // among the keys that the filter took out.
    for (const auto& [name, value] : instance_.path.keys) {
        const Value* property = find(instance_.properties, name);
        if (property == nullptr) {
            property = find(filteredKeys_, name);
        }
        if (property == nullptr || !sameKey(*property, value)) {
            throw Violation("the key " + memberName(*class_, name) + " is not also set as an equal property");
        }
    }
    return instance_;
}

} // namespace ZOT::Host
