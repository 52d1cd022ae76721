#include "cmpicpp/from_broker.h"

#include "cmpicpp/broker_calls.h"

#include <optional>
#include <string>

namespace CmpiCpp {
namespace {

/// A value of a pointer type whose pointer is null, whatever its state says.
bool isNullPointer(const CMPIData& data) {
    const CMPIValue& value = data.value;
    if ((data.type & CMPI_ARRAY) != 0) {
        return value.array == nullptr;
    }
    switch (data.type) {
    case CMPI_instance:
        return value.inst == nullptr;
    case CMPI_ref:
        return value.ref == nullptr;
    case CMPI_string:
        return value.string == nullptr;
    case CMPI_chars:
        return value.chars == nullptr;
    case CMPI_dateTime:
        return value.dateTime == nullptr;
    default:
        return false;
    }
}

/// Tests bits, since a good value's state need not be 0: a key's is CMPI_keyValue.
bool hasValue(const CMPIData& data) {
    return (data.state & (CMPI_nullValue | CMPI_notFound | CMPI_badValue)) == 0 && !isNullPointer(data);
}

std::string textOf(const CMPIString* string) {
    if (string == nullptr || string->hdl == nullptr) {
        return {};
    }
    const char* text = call("getCharPtr", string->ft->getCharPtr, string);
    return text ? text : "";
}

CmpiData dateTimeOf(const CMPIDateTime* dateTime) {
    const auto value =
        makeCmpiDateTime(textOf(call("getStringFormat", dateTime->ft->getStringFormat, dateTime)));
    return value ? CmpiData(*value) : CmpiData(CmpiData::Other());
}

CmpiData dataOf(const CMPIData& data, const CmpiName& nameSpace);

/// Reads a value by position. Nothing when there is none: OpenPegasus hands over paths with every key of the
/// class, and reads one that the client left out as NO_SUCH_PROPERTY; absence is no failure of the request.
template <class Object, class GetAt, class... Arguments>
std::optional<CMPIData> valueAt(const char* slot, const Object& object, GetAt getAt, Arguments... arguments) {
    CMPIStatus status{CMPI_RC_OK, nullptr};
    const CMPIData data = getAt(&object, arguments..., &status);
    if (status.rc == CMPI_RC_ERR_NO_SUCH_PROPERTY || status.rc == CMPI_RC_ERR_NOT_FOUND) {
        return std::nullopt;
    }
    check(status, slot);
    return hasValue(data) ? std::optional(data) : std::nullopt;
}

template <class Element>
CmpiArray<Element> arrayOf(const CMPIArray* array) {
    CmpiArray<Element> elements(call("getSize", array->ft->getSize, array));
    for (CMPICount index = 0; index < elements.size(); ++index) {
        if (const auto element = valueAt("getElementAt", *array, array->ft->getElementAt, index)) {
            elements[index] = dataOf(*element, {}).as<Element>();
        }
    }
    return elements;
}

CmpiData dataOf(const CMPIData& data, const CmpiName& nameSpace) {
    const CMPIValue& value = data.value;
    switch (data.type) {
    case CMPI_boolean:
        return value.boolean != 0;
    case CMPI_uint8:
        return std::uint8_t{value.uint8};
    case CMPI_uint16:
        return std::uint16_t{value.uint16};
    case CMPI_uint32:
        return std::uint32_t{value.uint32};
    case CMPI_uint64:
        return std::uint64_t{value.uint64};
    case CMPI_sint32:
        return std::int32_t{value.sint32};
    case CMPI_real32:
        return value.real32;
    case CMPI_string:
        return textOf(value.string);
    case CMPI_chars:
        return std::string(value.chars);
    case CMPI_dateTime:
        return dateTimeOf(value.dateTime);
    case CMPI_ref:
        return fromBroker(*value.ref, nameSpace);
    case CMPI_uint16A:
        return arrayOf<std::uint16_t>(value.array);
    case CMPI_stringA:
        return arrayOf<std::string>(value.array);
    default:
        return CmpiData::Other();
    }
}

/// All our keys are texts or references, but one that a client wrote without quotes arrives as a number.
void addKey(CmpiObjectPath& path, const CmpiName& name, const CMPIData& key) {
    switch (key.type) {
    case CMPI_ref:
        return path.addKey(name, fromBroker(*key.value.ref, path.getNameSpace()));
    case CMPI_uint64:
        return path.addKey(name, std::to_string(key.value.uint64));
    case CMPI_sint64:
        return path.addKey(name, std::to_string(key.value.sint64));
    case CMPI_boolean:
        return path.addKey(name, key.value.boolean != 0 ? "TRUE" : "FALSE");
    default:
        return path.addKey(name, dataOf(key, {}).str());
    }
}

/// Keys, properties and arguments are all read by position.
template <class Object, class GetCount, class GetAt, class Take>
void forEachValue(const Object& object, GetCount getCount, GetAt getAt, Take take) {
    const CMPICount count = call("counting values", getCount, &object);
    for (CMPICount index = 0; index < count; ++index) {
        CMPIString* name = nullptr;
        if (const auto data = valueAt("reading a value", object, getAt, index, &name)) {
            take(textOf(name), *data);
        }
    }
}

} // namespace

bool isInstance(const CMPIData& data) {
    return data.type == CMPI_instance && !isNullPointer(data);
}

CmpiObjectPath fromBroker(const CMPIObjectPath& path, const CmpiName& nameSpace) {
    const CmpiName ownNameSpace = textOf(call("getNameSpace", path.ft->getNameSpace, &path));
    CmpiObjectPath copy(ownNameSpace.empty() ? nameSpace : ownNameSpace,
                        textOf(call("getClassName", path.ft->getClassName, &path)));
    forEachValue(path, path.ft->getKeyCount, path.ft->getKeyAt,
                 [&](const CmpiName& name, const CMPIData& key) { addKey(copy, name, key); });
    return copy;
}

CmpiInstance fromBroker(const CMPIInstance& instance, const CmpiName& nameSpace) {
    const CMPIObjectPath* path = callForObject("getObjectPath", instance.ft->getObjectPath, &instance);
    return fromBroker(instance, fromBroker(*path, nameSpace));
}

CmpiInstance fromBroker(const CMPIInstance& instance, const CmpiObjectPath& path) {
    CmpiInstance copy(path);
    forEachValue(instance, instance.ft->getPropertyCount, instance.ft->getPropertyAt,
                 [&](const CmpiName& name, const CMPIData& data) {
                     copy.addProperty(name, dataOf(data, path.getNameSpace()));
                 });
    return copy;
}

CmpiArgs fromBroker(const CMPIArgs& arguments, const CmpiName& nameSpace) {
    CmpiArgs copy;
    forEachValue(
        arguments, arguments.ft->getArgCount, arguments.ft->getArgAt,
        [&](const CmpiName& name, const CMPIData& data) { copy.addArg(name, dataOf(data, nameSpace)); });
    return copy;
}

} // namespace CmpiCpp
