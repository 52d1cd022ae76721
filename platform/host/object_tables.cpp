// The function tables of the broker's objects.
#include "host/call.h"
#include "host/date_time.h"
#include "host/dispatcher.h"
#include "host/kept_contexts.h"
#include "host/objects.h"
#include "host/slot.h"
#include "host/text.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace ZOT::Host {
namespace {

const Dispatcher& dispatcher() {
    return Call::current().broker().dispatcher();
}

// All objects.

template <class Handle>
CMPIStatus release(Handle* handle) {
    return slot(__func__, [&] {
        if constexpr (std::is_same_v<Handle, CMPIContext>) {
            // sfcb would free it twice.
            if (KeptContexts::all().holds(handle)) {
                throw Violation("a kept context is released by detachThread, not by release");
            }
        }
        boxOf(handle).release();
    });
}

template <class Handle>
Handle* clone(const Handle* handle, CMPIStatus* rc) {
    return slot(__func__, rc, [&]() -> Handle* {
        auto copy = std::make_unique<Box<Handle>>(contentOf(handle));
        if constexpr (std::is_same_v<Handle, CMPIArray>) {
            for (std::size_t index = 0; index < copy->content.elements.size(); ++index) {
                copy->content.elements[index] = {copy->content.at(index)};
            }
        }
        return copy.release();
    });
}

// Lists of named values.

const Value& named(const Properties& properties, const char* name, CMPIrc whenAbsent) {
    const Value* value = find(properties, textFrom(name));
    if (value == nullptr) {
        throw Failure(whenAbsent, "");
    }
    return *value;
}

void requireIndex(CMPICount index, std::size_t size) {
    if (index >= size) {
        throw Failure(CMPI_RC_ERR_NO_SUCH_PROPERTY, "");
    }
}

const Value& numbered(const Properties& properties, CMPICount index, CMPIString** name) {
    requireIndex(index, properties.size());
    if (name) {
        *name = make<CMPIString>(properties[index].name);
    }
    return properties[index].value;
}

CMPICount countOf(const auto& list) {
    return static_cast<CMPICount>(list.size());
}

// CMPIContext and CMPIResult.

CMPIData getEntry(const CMPIContext* context, const char* name, CMPIStatus* rc) {
    return slot(__func__, rc,
                [&] { return dataFrom(named(contentOf(context), name, CMPI_RC_ERR_NO_SUCH_PROPERTY)); });
}

CMPIStatus returnData(const CMPIResult* result, const CMPIValue* value, CMPIType type) {
    return slot(__func__,
                [&] { contentOf(result)->resultsFor(Due::value).values.push_back(valueFrom(value, type)); });
}

CMPIStatus returnInstance(const CMPIResult* result, const CMPIInstance* instance) {
    return slot(__func__, [&] {
        contentOf(result)
            ->resultsFor(Due::instances)
            .instances.push_back(asReceived(contentOf(instance).finished(), dispatcher().style()));
    });
}

CMPIStatus returnObjectPath(const CMPIResult* result, const CMPIObjectPath* path) {
    return slot(__func__, [&] {
        checkedClassOf(dispatcher().schema(), contentOf(path));
        contentOf(result)->resultsFor(Due::paths).paths.push_back(contentOf(path));
    });
}

CMPIStatus returnDone(const CMPIResult* result) {
    return slot(__func__, [&] { contentOf(result)->markDone(); });
}

// CMPIInstance.

const Properties& propertiesOf(const CMPIInstance* instance) {
    return contentOf(instance).instance().properties;
}

CMPIData getProperty(const CMPIInstance* instance, const char* name, CMPIStatus* rc) {
    return slot(__func__, rc,
                [&] { return dataFrom(named(propertiesOf(instance), name, CMPI_RC_ERR_NO_SUCH_PROPERTY)); });
}

CMPIData getPropertyAt(const CMPIInstance* instance, CMPICount index, CMPIString** name, CMPIStatus* rc) {
    return slot(__func__, rc, [&] { return dataFrom(numbered(propertiesOf(instance), index, name)); });
}

CMPICount getPropertyCount(const CMPIInstance* instance, CMPIStatus* rc) {
    return slot(__func__, rc, [&] { return countOf(propertiesOf(instance)); });
}

CMPIStatus setProperty(const CMPIInstance* instance, const char* name, const CMPIValue* value,
                       CMPIType type) {
    return slot(__func__, [&] { contentOf(instance).setProperty(textFrom(name), valueFrom(value, type)); });
}

CMPIObjectPath* getObjectPath(const CMPIInstance* instance, CMPIStatus* rc) {
    return slot(__func__, rc, [&] { return make<CMPIObjectPath>(contentOf(instance).instance().path); });
}

/// OpenPegasus does nothing here: it applies the property list itself as it writes the answer.
CMPIStatus setPropertyFilter(CMPIInstance* instance, const char** properties, const char** keys) {
    return slot(__func__, [&] {
        if (properties && dispatcher().style() == Style::sfcb) {
            contentOf(instance).setFilter(namesFrom(properties), namesFrom(keys));
        }
    });
}

CMPIStatus setObjectPath(CMPIInstance* instance, const CMPIObjectPath* path) {
    return slot(__func__, [&] { contentOf(instance).setPath(contentOf(path)); });
}

// CMPIObjectPath.

CMPIStatus setNameSpace(CMPIObjectPath* path, const char* nameSpace) {
    return slot(__func__, [&] { contentOf(path).nameSpace = textFrom(nameSpace); });
}

CMPIString* getNameSpace(const CMPIObjectPath* path, CMPIStatus* rc) {
    return slot(__func__, rc, [&] { return make<CMPIString>(contentOf(path).nameSpace); });
}

CMPIStatus setHostname(CMPIObjectPath* path, const char* host) {
    return slot(__func__, [&] {
        if (!isHostName(textFrom(host))) {
            throw Violation(quote(host) + " is not a host name");
        }
        contentOf(path).host = host;
    });
}

CMPIString* getHostname(const CMPIObjectPath* path, CMPIStatus* rc) {
    return slot(__func__, rc, [&] {
        auto* host = make<CMPIString>(contentOf(path).host);
        if (contentOf(host).empty()) {
            host->hdl = nullptr;
        }
        return host;
    });
}

CMPIStatus setClassName(CMPIObjectPath* path, const char* className) {
    return slot(__func__, [&] { contentOf(path).className = textFrom(className); });
}

CMPIString* getClassName(const CMPIObjectPath* path, CMPIStatus* rc) {
    return slot(__func__, rc, [&] { return make<CMPIString>(contentOf(path).className); });
}

CMPIStatus addKey(CMPIObjectPath* path, const char* name, const CMPIValue* value, CMPIType type) {
    return slot(__func__, [&] {
        Value key = valueFrom(value, type);
        if (type == CMPI_ref && !key.isNull() && key.path().nameSpace.empty()) {
            throw Violation("the reference " + key.text() + " has no namespace");
        }
        set(contentOf(path).keys, textFrom(name), std::move(key));
    });
}

CMPIData keyFrom(const Value& value) {
    CMPIData data = dataFrom(value);
    data.state |= value.isNull() ? CMPI_notFound : CMPI_keyValue;
    return data;
}

/// sfcb reads a key that the path carries without a value as null; OpenPegasus also says that it is absent.
CMPIData readKey(const char* name, CMPIStatus* rc, const std::function<const Value&()>& key) {
    const CMPIData data = slot(name, rc, [&] { return keyFrom(key()); });
    const Call* call = Call::running();
    if (rc && rc->rc == CMPI_RC_OK && (data.state & CMPI_nullValue) != 0 && call &&
        call->broker().dispatcher().style() == Style::pegasus) {
        *rc = {CMPI_RC_ERR_NO_SUCH_PROPERTY, nullptr};
    }
    return data;
}

CMPIData getKey(const CMPIObjectPath* path, const char* name, CMPIStatus* rc) {
    return readKey(__func__, rc, [&]() -> const Value& {
        return named(contentOf(path).keys, name, CMPI_RC_ERR_NOT_FOUND);
    });
}

CMPIData getKeyAt(const CMPIObjectPath* path, CMPICount index, CMPIString** name, CMPIStatus* rc) {
    return readKey(__func__, rc,
                   [&]() -> const Value& { return numbered(contentOf(path).keys, index, name); });
}

CMPICount getKeyCount(const CMPIObjectPath* path, CMPIStatus* rc) {
    return slot(__func__, rc, [&] { return countOf(contentOf(path).keys); });
}

// CMPIArgs.

CMPIStatus addArg(const CMPIArgs* args, const char* name, const CMPIValue* value, CMPIType type) {
    return slot(__func__, [&] {
        Value argument = valueFrom(value, type);
        const auto* elements = std::get_if<Value::Elements>(&argument.content);
        if (elements && std::any_of(elements->begin(), elements->end(), std::mem_fn(&Value::isNull))) {
            throw Violation("an array has an unset element");
        }
        set(contentOf(args), textFrom(name), std::move(argument));
    });
}

CMPIData getArg(const CMPIArgs* args, const char* name, CMPIStatus* rc) {
    return slot(__func__, rc, [&] {
        const bool sfcb = dispatcher().style() == Style::sfcb;
        return dataFrom(
            named(contentOf(args), name, sfcb ? CMPI_RC_ERR_NOT_FOUND : CMPI_RC_ERR_NO_SUCH_PROPERTY));
    });
}

CMPIData getArgAt(const CMPIArgs* args, CMPICount index, CMPIString** name, CMPIStatus* rc) {
    return slot(__func__, rc, [&] { return dataFrom(numbered(contentOf(args), index, name)); });
}

CMPICount getArgCount(const CMPIArgs* args, CMPIStatus* rc) {
    return slot(__func__, rc, [&] { return countOf(contentOf(args)); });
}

// CMPIString.

const char* getCharPtr(const CMPIString* string, CMPIStatus* rc) {
    return slot(__func__, rc, [&] { return boxOf(string).hdl ? contentOf(string).c_str() : nullptr; });
}

// CMPIArray.

CMPICount getSize(const CMPIArray* array, CMPIStatus* rc) {
    return slot(__func__, rc, [&] { return countOf(contentOf(array).elements); });
}

CMPIType getSimpleType(const CMPIArray* array, CMPIStatus* rc) {
    return slot(__func__, rc, [&] { return contentOf(array).elementType; });
}

CMPIData getElementAt(const CMPIArray* array, CMPICount index, CMPIStatus* rc) {
    return slot(__func__, rc, [&] {
        requireIndex(index, contentOf(array).elements.size());
        return dataFrom(contentOf(array).at(index));
    });
}

CMPIStatus setElementAt(CMPIArray* array, CMPICount index, const CMPIValue* value, CMPIType type) {
    return slot(__func__, [&] {
        auto& [elementType, elements] = contentOf(array);
        if (type != elementType) {
            throw Violation("an array of " + typeName(elementType) + " cannot hold " + typeName(type),
                            CMPI_RC_ERR_TYPE_MISMATCH);
        }
        if (index >= elements.size()) {
            throw Violation("an array has no element " + std::to_string(index), CMPI_RC_ERR_NO_SUCH_PROPERTY);
        }
        elements[index] = {valueFrom(value, type), type == CMPI_string && value ? value->string : nullptr};
    });
}

// CMPIEnumeration.

bool hasMore(const EnumerationContent& enumeration) {
    return enumeration.next < enumeration.results.paths.size() + enumeration.results.instances.size();
}

CMPIData getNext(const CMPIEnumeration* handle, CMPIStatus* rc) {
    return slot(__func__, rc, [&] {
        auto& [results, next] = contentOf(handle);
        if (!hasMore(contentOf(handle))) {
            throw Failure(CMPI_RC_ERR_NOT_FOUND, "");
        }
        if (results.instances.empty()) {
            return dataFrom(Value::referenceTo(results.paths[next++]));
        }
        auto* instance = make<CMPIInstance>({dispatcher().schema(), results.instances[next++]});
        // OpenPegasus marks each instance as null, although it is there.
        const CMPIValueState state = dispatcher().style() == Style::pegasus ? CMPI_nullValue : CMPI_goodValue;
        return CMPIData{CMPI_instance, state, {.inst = instance}};
    });
}

CMPIBoolean hasNext(const CMPIEnumeration* handle, CMPIStatus* rc) {
    return slot(__func__, rc, [&] { return static_cast<CMPIBoolean>(hasMore(contentOf(handle))); });
}

// CMPIDateTime.

CMPIUint64 getBinaryFormat(const CMPIDateTime* time, CMPIStatus* rc) {
    return slot(__func__, rc, [&] {
        const std::optional<BinaryTime> binary = parseDateTime(contentOf(time));
        if (!binary || binary->microseconds < 0) {
            throw Failure(CMPI_RC_ERR_FAILED, contentOf(time) + " has no binary form");
        }
        return static_cast<CMPIUint64>(binary->microseconds);
    });
}

CMPIString* getStringFormat(const CMPIDateTime* time, CMPIStatus* rc) {
    return slot(__func__, rc, [&] { return make<CMPIString>(contentOf(time)); });
}

CMPIBoolean isInterval(const CMPIDateTime* time, CMPIStatus* rc) {
    return slot(__func__, rc, [&] { return static_cast<CMPIBoolean>(contentOf(time).ends_with(":000")); });
}

constexpr int version = CMPICurrentVersion;
constexpr CMPIUnusedSlot unused = nullptr;

} // namespace

// clang-format off
CMPIContextFT Kind<CMPIContext>::table{version, release, clone, getEntry, unused, unused, unused};
CMPIResultFT Kind<CMPIResult>::table{version, release, clone,
    returnData, returnInstance, returnObjectPath, returnDone, unused};
CMPIInstanceFT Kind<CMPIInstance>::table{version, release, clone,
    getProperty, getPropertyAt, getPropertyCount, setProperty, getObjectPath, setPropertyFilter, setObjectPath,
    unused};
CMPIObjectPathFT Kind<CMPIObjectPath>::table{version, release, clone,
    setNameSpace, getNameSpace, setHostname, getHostname, setClassName, getClassName,
    addKey, getKey, getKeyAt, getKeyCount, unused, unused, unused, unused, unused, unused, unused};
CMPIArgsFT Kind<CMPIArgs>::table{version, release, clone, addArg, getArg, getArgAt, getArgCount};
CMPIStringFT Kind<CMPIString>::table{version, release, clone, getCharPtr};
CMPIArrayFT Kind<CMPIArray>::table{version, release, clone, getSize, getSimpleType, getElementAt, setElementAt};
CMPIEnumerationFT Kind<CMPIEnumeration>::table{version, release, clone, getNext, hasNext, unused};
CMPIDateTimeFT Kind<CMPIDateTime>::table{version, release, clone, getBinaryFormat, getStringFormat, isInterval};
// clang-format on

} // namespace ZOT::Host
