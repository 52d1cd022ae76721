#include "cmpicpp/to_broker.h"

#include "cmpicpp/broker_calls.h"
#include "cmpicpp/text.h"

#include <algorithm>
#include <string>

namespace CmpiCpp {
namespace {

bool isKey(const CmpiName& name, const CmpiObjectPath& path) {
    return std::ranges::find(path.getKeys(), name, &CmpiObjectPath::Key::name) != path.getKeys().end();
}

bool isListed(const CmpiName& name, const char* const* list) {
    for (; *list != nullptr; ++list) {
        if (equalIgnoringCase(name.str(), *list)) {
            return true;
        }
    }
    return false;
}

bool hasAllKeysAsProperties(const CmpiInstance& instance) {
    return std::ranges::all_of(instance.getPath().getKeys(), [&](const CmpiObjectPath::Key& key) {
        return instance.findProperty(key.name) != nullptr;
    });
}

} // namespace

template <class Function, class... Arguments>
auto* BrokerObjects::create(const char* slot, Function function, Arguments... arguments) {
    auto* object = callForObject(slot, function, broker_, arguments...);
    using Pointer = decltype(object);
    made_.push_back(
        {object, [](void* made) { static_cast<Pointer>(made)->ft->release(static_cast<Pointer>(made)); }});
    return object;
}

/// A value and its type code, as setProperty, addKey, addArg and setElementAt take them.
class BrokerObjects::Value {
public:
    template <class... Types>
    Value(BrokerObjects& objects, const std::variant<Types...>& value) : objects_(objects) {
        std::visit([this](const auto& held) { this->set(held); }, value);
    }

    Value(const Value&) = delete;
    Value& operator=(const Value&) = delete;

    CMPIType type() const { return type_; }

    /// For CMPI_chars alone, the broker wants the text itself rather than the address of a pointer to it.
    const CMPIValue* address() const {
        return type_ == CMPI_chars ? reinterpret_cast<const CMPIValue*>(chars_) : &value_;
    }

private:
    void set(CmpiData::Other) { type_ = CMPI_null; }
    void set(bool value) { set(CMPI_boolean, {.boolean = static_cast<CMPIBoolean>(value)}); }
    void set(std::uint8_t value) { set(CMPI_uint8, {.uint8 = value}); }
    void set(std::uint16_t value) { set(CMPI_uint16, {.uint16 = value}); }
    void set(std::uint32_t value) { set(CMPI_uint32, {.uint32 = value}); }
    void set(std::uint64_t value) { set(CMPI_uint64, {.uint64 = value}); }
    void set(std::int32_t value) { set(CMPI_sint32, {.sint32 = value}); }
    void set(float value) { set(CMPI_real32, {.real32 = value}); }
    void set(const CmpiObjectPath& path) { set(CMPI_ref, {.ref = objects_.make(path)}); }
    void set(const Uint16Array& array) { set(CMPI_uint16A, {.array = makeArray(CMPI_uint16, array)}); }
    void set(const StringArray& array) { set(CMPI_stringA, {.array = makeArray(CMPI_string, array)}); }

    void set(const std::string& text) {
        type_ = CMPI_chars;
        chars_ = clean(text);
    }

    void set(const CmpiDateTime& time) {
        set(CMPI_dateTime,
            {.dateTime = objects_.create("newDateTimeFromBinary", factories().newDateTimeFromBinary,
                                         static_cast<CMPIUint64>(time.value.count()),
                                         static_cast<CMPIBoolean>(time.isInterval))});
    }

    void set(CMPIType type, CMPIValue value) {
        type_ = type;
        value_ = value;
    }

    template <class Element>
    CMPIArray* makeArray(CMPIType type, const CmpiArray<Element>& elements) {
        const auto size = static_cast<CMPICount>(elements.size());
        CMPIArray* array = objects_.create("newArray", factories().newArray, size, type);
        for (CMPICount index = 0; index < size; ++index) {
            if (elements[index]) {
                const CMPIValue element = makeElement(*elements[index]);
                check(array->ft->setElementAt(array, index, &element, type), "setElementAt");
            }
        }
        return array;
    }

    static CMPIValue makeElement(std::uint16_t number) { return {.uint16 = number}; }

    // OpenPegasus takes no CMPI_chars into an array of strings, and does not copy the string that it takes.
    CMPIValue makeElement(const std::string& text) {
        return {.string = objects_.create("newString", factories().newString, clean(text))};
    }

    /// Valid until the next call.
    const char* clean(const std::string& text) {
        return isPrintableAscii(text) ? text.c_str() : (cleaned_ = printable(text)).c_str();
    }

    const CMPIBrokerEncFT& factories() const { return *objects_.broker_->eft; }

    BrokerObjects& objects_;
    CMPIType type_ = CMPI_null;
    CMPIValue value_{};
    const char* chars_ = nullptr;
    std::string cleaned_;
};

BrokerObjects::~BrokerObjects() {
    for (const auto& [object, release] : made_) {
        try {
            release(object);
        } catch (...) {
            // The broker frees the object at the end of the request all the same.
        }
    }
}

CMPIObjectPath* BrokerObjects::make(const CmpiObjectPath& path) {
    CMPIObjectPath* made = create("newObjectPath", broker_->eft->newObjectPath, path.getNameSpace().c_str(),
                                  path.getClassName().c_str());
    if (isValidHost(path.getHost())) {
        check(made->ft->setHostname(made, path.getHost().c_str()), "setHostname");
    }
    for (const auto& [name, key] : path.getKeys()) {
        const Value value(*this, key);
        check(made->ft->addKey(made, name.c_str(), value.address(), value.type()), "addKey");
    }
    return made;
}

CMPIArgs* BrokerObjects::make(const CmpiArgs& arguments) {
    CMPIArgs* made = create("newArgs", broker_->eft->newArgs);
    for (const auto& [name, data] : arguments.getArgs()) {
        const Value value(*this, data.value());
        check(made->ft->addArg(made, name.c_str(), value.address(), value.type()), "addArg");
    }
    return made;
}

CMPIInstance* BrokerObjects::make(const CmpiInstance& instance, const char* const* properties) {
    const CMPIObjectPath* path = make(instance.getPath());
    CMPIInstance* made = create("newInstance", broker_->eft->newInstance, path);
    if (properties != nullptr) {
        // sfcb leaves the property list to the provider, and newInstance has filled in the class's defaults:
        // only the filter keeps them from the client. It must be told every key of the path, though it keeps
        // an unlisted one from the client all the same.
        std::vector<const char*> keys;
        for (const CmpiObjectPath::Key& key : instance.getPath().getKeys()) {
            keys.push_back(key.name.c_str());
        }
        keys.push_back(nullptr);
        // CMPI's lists are not const, though neither object manager writes to them.
        check(made->ft->setPropertyFilter(made, const_cast<const char**>(properties), keys.data()),
              "setPropertyFilter");
    }
    // OpenPegasus takes an instance's keys from its properties, not from the path it was made with.
    if (!hasAllKeysAsProperties(instance)) {
        check(made->ft->setObjectPath(made, path), "setObjectPath");
    }
    // The keys go in, listed or not, for OpenPegasus takes them from the properties.
    for (const auto& [name, data] : instance.getProperties()) {
        const bool wanted =
            properties == nullptr || isListed(name, properties) || isKey(name, instance.getPath());
        if (wanted && !data.is<CmpiData::Other>()) {
            const Value value(*this, data.value());
            check(made->ft->setProperty(made, name.c_str(), value.address(), value.type()), "setProperty");
        }
    }
    return made;
}

} // namespace CmpiCpp
