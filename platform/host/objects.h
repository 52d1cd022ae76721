// The objects that the broker makes: a CMPI handle in front of a plain value.
#pragma once

#include "cmpi/cmpi.h"
#include "host/draft.h"
#include "host/values.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ZOT::Host {

class Pool;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Frees the object at once, so that a sanitiser sees any later use.
    void release();

    // Over the whole process.
    static std::size_t liveCount();
    static std::size_t takePeakCount();

private:
    friend class Pool;

    Pool* pool_ = nullptr; ///< Null for a clone, which lives until it is released.
    std::size_t place_ = 0;
};

/// Owns the objects of one call into a provider.
class Pool {
public:
    void add(std::unique_ptr<Object> object);
    void remove(const Object& object);

private:
    std::vector<std::unique_ptr<Object>> objects_;
};

struct ArrayContent {
    struct Element {
        Value value{};
        const CMPIString* borrowed = nullptr; ///< A string is not copied until the array is.
    };

    CMPIType elementType;
    std::vector<Element> elements;

    Value at(std::size_t index) const;
};

struct EnumerationContent {
    Results results;
    std::size_t next = 0;
};

/// For each handle: what stands behind it, and its table.
template <class Handle>
struct Kind;

template <>
struct Kind<CMPIContext> {
    using Content = Properties;
    static CMPIContextFT table;
};

template <>
struct Kind<CMPIResult> {
    using Content = class Call*;
    static CMPIResultFT table;
};

template <>
struct Kind<CMPIInstance> {
    using Content = Draft;
    static CMPIInstanceFT table;
};

template <>
struct Kind<CMPIObjectPath> {
    using Content = Path;
    static CMPIObjectPathFT table;
};

template <>
struct Kind<CMPIArgs> {
    using Content = Properties;
    static CMPIArgsFT table;
};

template <>
struct Kind<CMPIString> {
    using Content = std::string;
    static CMPIStringFT table;
};

template <>
struct Kind<CMPIArray> {
    using Content = ArrayContent;
    static CMPIArrayFT table;
};

template <>
struct Kind<CMPIEnumeration> {
    using Content = EnumerationContent;
    static CMPIEnumerationFT table;
};

template <>
struct Kind<CMPIDateTime> {
    using Content = std::string;
    static CMPIDateTimeFT table;
};

template <class Handle>
using ContentOf = typename Kind<Handle>::Content;

template <class Handle>
struct Box : Object, Handle {
    explicit Box(ContentOf<Handle> initial)
        : Handle{&content, &Kind<Handle>::table}, content(std::move(initial)) {}

    ContentOf<Handle> content;
};

/// CMPI hands even the objects that it changes over as const, so this gives access to change them.
template <class Handle>
Box<Handle>& boxOf(const Handle* handle) {
    if (handle == nullptr || handle->ft != &Kind<Handle>::table) {
        throw Violation("a handle is null, or not of the kind that is due", CMPI_RC_ERR_INVALID_HANDLE);
    }
    return static_cast<Box<Handle>&>(*const_cast<Handle*>(handle));
}

template <class Handle>
ContentOf<Handle>& contentOf(const Handle* handle) {
    return boxOf(handle).content;
}

} // namespace ZOT::Host
