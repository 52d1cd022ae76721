#include "host/slot.h"

#include "host/call.h"
#include "host/dispatcher.h"
#include "host/number_types.h"
#include "host/text.h"

#include <cstring>
#include <utility>

namespace ZOT::Host {
namespace {

/// A provider may pass the address of a bare member, so only that member's bytes may be read.
template <class Member>
Member read(const CMPIValue* value) {
    Member member{};
    // NOLINTNEXTLINE(bugprone-sizeof-expression): some members are pointers.
    std::memcpy(&member, static_cast<const void*>(value), sizeof(Member));
    return member;
}

/// CMPI_chars is only another way to hand over a string.
CMPIType storedType(CMPIType type) {
    return elementOf(type) == CMPI_chars ? static_cast<CMPIType>((type & CMPI_ARRAY) | CMPI_string) : type;
}

std::string_view clean(std::string_view text) {
    if (!isCleanText(text)) {
        throw Violation("a text holds a control character or invalid UTF-8");
    }
    return text;
}

Value arrayFrom(const ArrayContent& array, CMPIType type) {
    if (array.elementType != elementOf(type)) {
        throw Violation("an array of " + typeName(array.elementType) + " is passed as " + typeName(type),
                        CMPI_RC_ERR_TYPE_MISMATCH);
    }
    Value::Elements elements;
    elements.reserve(array.elements.size());
    for (std::size_t index = 0; index < array.elements.size(); ++index) {
        elements.push_back(array.at(index));
    }
    return {storedType(type), std::move(elements)};
}

CMPIArray* makeArray(const Value& value) {
    ArrayContent array{elementOf(value.type), {}};
    for (const Value& element : value.elements()) {
        array.elements.push_back({element});
    }
    return make<CMPIArray>(std::move(array));
}

} // namespace

CMPIrc askHook(const char* name) {
    const Call* call = Call::running();
    if (call == nullptr) {
        return CMPI_RC_OK;
    }
    const Hook& hook = call->broker().dispatcher().hook();
    return hook ? hook(name) : CMPI_RC_OK;
}

CMPIStatus refuse(const char* name, const Failure& failure) {
    Call* call = Call::running();
    if (call == nullptr) {
        return {failure.status(), nullptr};
    }
    if (dynamic_cast<const Violation*>(&failure)) {
        call->noteViolation(std::string(name) + ": " + failure.what());
    }
    return {failure.status(), *failure.what() == '\0' ? nullptr : call->make<CMPIString>(failure.what())};
}

std::string_view textFrom(const char* text) {
    if (text == nullptr) {
        throw Violation("a text is null");
    }
    return clean(text);
}

std::vector<std::string> namesFrom(const char** list) {
    std::vector<std::string> names;
    for (; list && *list; ++list) {
        names.emplace_back(textFrom(*list));
    }
    return names;
}

Value valueFrom(const CMPIValue* value, CMPIType type) {
    if (value == nullptr) {
        return {storedType(type)};
    }
    if (isArray(type)) {
        return arrayFrom(contentOf(read<const CMPIArray*>(value)), type);
    }
    switch (type) {
    case CMPI_chars:
        return {CMPI_string, std::string(clean(reinterpret_cast<const char*>(value)))};
    case CMPI_string:
        return {type, std::string(clean(contentOf(read<const CMPIString*>(value))))};
    case CMPI_dateTime:
        return {type, contentOf(read<const CMPIDateTime*>(value))};
    case CMPI_ref:
        return Value::referenceTo(contentOf(read<const CMPIObjectPath*>(value)));
    default:
        Value number{type};
        if (!visitNumberType(type, [&]<class Member, class Content>(Member, Content) {
                number.content = static_cast<Content>(read<Member>(value));
            })) {
            throw Violation(typeName(type) + " is not the type of a value", CMPI_RC_ERR_INVALID_DATA_TYPE);
        }
        return number;
    }
}

CMPIData dataFrom(const Value& value) {
    CMPIData data{value.type, CMPI_goodValue, {}};
    if (value.isNull()) {
        data.state = CMPI_nullValue;
    } else if (isArray(value.type)) {
        data.value.array = makeArray(value);
    } else if (value.type == CMPI_string) {
        data.value.string = make<CMPIString>(value.string());
    } else if (value.type == CMPI_dateTime) {
        data.value.dateTime = make<CMPIDateTime>(value.string());
    } else if (value.type == CMPI_ref) {
        data.value.ref = make<CMPIObjectPath>(value.path());
    } else {
        visitNumberType(value.type, [&]<class Member, class Content>(Member, Content) {
            const auto member = static_cast<Member>(std::get<Content>(value.content));
            std::memcpy(&data.value, &member, sizeof member);
        });
    }
    return data;
}

} // namespace ZOT::Host
