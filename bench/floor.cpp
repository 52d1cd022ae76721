/*
 * Replays a set of instances through the CMPI function tables with as little work of its own as
 * possible. The constructor turns the host's instances into names and `CMPIValue`s whose text
 * pointers lead into `texts_`, so the conversion is over before the first request. `enumerate`
 * then walks the prepared instances, and `returnInstance` builds, hands over and releases one at a
 * time. `makeArray` leaves what it creates in `arrays_` and `strings_`, which `returnInstance`
 * empties at its end; an object can therefore serve one enumeration at a time.
 */
#include "floor.h"

#include <stdexcept>

namespace ZOT::Bench {
namespace {

/// As CMPI_chars, a text is passed in place of the address of its value.
const CMPIValue* inPlace(const CMPIValue& text) {
    return reinterpret_cast<const CMPIValue*>(text.chars);
}

template <class Object>
void releaseAll(std::vector<Object*>& objects) {
    // Clearing a vector keeps its capacity, so later instances with as many arrays or strings do
    // not allocate for these lists again.
    for (Object* object : objects) {
        object->ft->release(object);
    }
    objects.clear();
}

} // namespace

// The prepared instances point into `texts_` and not into the argument, which may be destroyed
// once the constructor returns.
Floor::Floor(const std::vector<Host::Instance>& instances) {
    for (const Host::Instance& instance : instances) {
        const Host::Path& path = instance.path;
        instances_.push_back({shared(path.host), shared(path.nameSpace), shared(path.className),
                              prepare(path.keys), prepare(instance.properties)});
    }
}

std::vector<Floor::Property> Floor::prepare(const Host::Properties& properties) {
    std::vector<Property> prepared;
    prepared.reserve(properties.size());
    for (const auto& [name, value] : properties) {
        // For an array `value` stays zeroed and `elements` is filled, otherwise the other way
        // round. `type` tells `returnInstance` which of them to read.
        Property property{shared(name), value.type, {}, {}};
        if (Host::isArray(value.type)) {
            for (const Host::Value& element : value.elements()) {
                property.elements.push_back(scalarOf(element));
            }
        } else {
            property.value = scalarOf(value);
        }
        prepared.push_back(property);
    }
    return prepared;
}

CMPIValue Floor::scalarOf(const Host::Value& value) {
    switch (value.type) {
    case CMPI_boolean:
        return {.boolean = static_cast<CMPIBoolean>(std::get<bool>(value.content))};
    case CMPI_uint16:
        return {.uint16 = static_cast<CMPIUint16>(value.number())};
    case CMPI_uint32:
        return {.uint32 = static_cast<CMPIUint32>(value.number())};
    case CMPI_uint64:
        return {.uint64 = value.number()};
    // A text stays a plain pointer here: `returnInstance` passes it on as CMPI_chars, and
    // `makeArray` makes a CMPIString of it. The cast is there because the union's member is not
    // const; nothing may write through it, as the text is a key of `texts_`.
    case CMPI_string:
        return {.chars = const_cast<char*>(shared(value.string()))};
    default:
        throw std::runtime_error("the floor has no " + Host::typeName(value.type));
    }
}

// A `std::set` does not move its elements when others are inserted, so the pointers stay valid as
// long as this object. An equal text is not inserted again: `first` then leads to the one already
// there.
const char* Floor::shared(const std::string& text) {
    return texts_.insert(text).first->c_str();
}

CMPIStatus Floor::enumerate(const CMPIBroker* broker, const CMPIResult* result) {
    for (const Instance& instance : instances_) {
        returnInstance(broker, result, instance);
    }
    return result->ft->returnDone(result);
}

void Floor::returnInstance(const CMPIBroker* broker, const CMPIResult* result, const Instance& instance) {
    CMPIObjectPath* path =
        broker->eft->newObjectPath(broker, instance.nameSpace, instance.className, nullptr);
    path->ft->setHostname(path, instance.host);
    // Keys are passed as text whatever their `type` says, so the instances given to the
    // constructor must have string keys.
    for (const Property& key : instance.keys) {
        path->ft->addKey(path, key.name, inPlace(key.value), CMPI_chars);
    }

    CMPIInstance* made = broker->eft->newInstance(broker, path, nullptr);
    for (const Property& property : instance.properties) {
        if (property.type == CMPI_string) {
            made->ft->setProperty(made, property.name, inPlace(property.value), CMPI_chars);
        } else if (Host::isArray(property.type)) {
            const CMPIValue array{.array = makeArray(broker, property)};
            made->ft->setProperty(made, property.name, &array, property.type);
        } else {
            made->ft->setProperty(made, property.name, &property.value, property.type);
        }
    }
    result->ft->returnInstance(result, made);

    // Released only after the result has been given the instance, since until then the instance
    // may still refer to its arrays and their strings.
    path->ft->release(path);
    made->ft->release(made);
    releaseAll(arrays_);
    releaseAll(strings_);
}

CMPIArray* Floor::makeArray(const CMPIBroker* broker, const Property& property) {
    const CMPIType type = Host::elementOf(property.type);
    const auto size = static_cast<CMPICount>(property.elements.size());
    CMPIArray* array = arrays_.emplace_back(broker->eft->newArray(broker, size, type, nullptr));
    for (CMPICount index = 0; index < size; ++index) {
        // A copy, because `string` and `chars` share the union's storage: writing the new
        // CMPIString into the prepared element would lose its text for the next enumeration.
        CMPIValue element = property.elements[index];
        if (type == CMPI_string) {
            element.string = strings_.emplace_back(broker->eft->newString(broker, element.chars, nullptr));
        }
        array->ft->setElementAt(array, index, &element, type);
    }
    return array;
}

} // namespace ZOT::Bench
