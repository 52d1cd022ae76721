// The rows of the tables by which the status monitor walks through a change mask and logs it.
#pragma once

#include "common/logger.h"
#include "mra/changes.h"

#include <optional>
#include <string>
#include <string_view>

namespace ZOT {

template <class Element>
struct WatchedProperty {
    ChangeMask bit;
    /// As the log calls it.
    std::string_view name;
    std::string (*text)(const Element&);

    /// Whether the mask has this property's bit. If so, logs the change as one of "TA `subject`".
    bool noteChange(ChangeMask mask, const Element& older, const Element& newer, const Logger& logger,
                    std::string_view subject) const {
        const bool changed = (mask & bit) != 0;
        if (changed && logger.infoEnabled()) {
            logger.info("TA %s %s Change Old: %s, New: %s", subject, name, text(older), text(newer));
        }
        return changed;
    }
};

/// The ways to write a property, for `WatchedProperty::text`. A value that was not delivered is 0 or empty.
namespace Shown {

template <class Value>
Value delivered(const std::optional<Value>& value) {
    return value.value_or(Value());
}

template <class Value>
Value delivered(const Value& value) {
    return value;
}

template <auto getter, class Element>
std::string asText(const Element& element) {
    return delivered((element.*getter)());
}

template <auto getter, class Element>
std::string asNumber(const Element& element) {
    return std::to_string(delivered((element.*getter)()));
}

/// Such as "Failed (3)".
template <auto getter, auto toStr, class Element>
std::string asCode(const Element& element) {
    const int code = delivered((element.*getter)());
    return toStr(code) + " (" + std::to_string(code) + ")";
}

} // namespace Shown
} // namespace ZOT
