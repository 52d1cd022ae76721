// Taking typed values out of a JSON document. For this folder only.
#pragma once

#include "inventory/json.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace ZOT::Inventory {

/// Where a value stands in the file. It refers to its parent, and becomes a JSON pointer only for a message.
class Place {
public:
    explicit Place(std::string_view file) : file_(file) {}

    Place operator/(std::string_view key) const { return {*this, key}; }
    Place operator/(std::size_t index) const { return {*this, index}; }

    [[noreturn]] void refuse(std::string_view expected) const;

    void require(bool holds, std::string_view expected) const {
        if (!holds) {
            refuse(expected);
        }
    }

private:
    using Step = std::variant<std::string_view, std::size_t>;

    Place(const Place& parent, Step step) : file_(parent.file_), parent_(&parent), step_(step) {}

    Json::json_pointer pointer() const;

    std::string_view file_;
    const Place* parent_ = nullptr;
    Step step_;
};

/// A JSON object that a record is read from. Reading a key takes it out, so the keys left over are unknown.
class Object {
public:
    Object(Json& value, const Place& place);

    const Place& place() const { return place_; }

    /// Leaves the target as it is when the key is absent.
    template <class T>
    void read(std::string_view key, T& target) {
        if (const auto member = members_.find(key); member != members_.end()) {
            readValue(member->second, place_ / key, target);
            members_.erase(member);
        }
    }

    void refuseUnknownKeys() const;

private:
    Json::object_t& members_;
    const Place& place_;
};

void readValue(Json& value, const Place& place, bool& target);
void readValue(Json& value, const Place& place, float& target);
void readValue(Json& value, const Place& place, std::string& target);

template <std::integral Integer>
void readValue(Json& value, const Place& place, Integer& target) {
    const bool fits = value.is_number_unsigned()
                          ? std::in_range<Integer>(value.get<std::uint64_t>())
                          : value.is_number_integer() && std::in_range<Integer>(value.get<std::int64_t>());
    if (!fits) {
        place.refuse("an integer from " + std::to_string(std::numeric_limits<Integer>::min()) + " to " +
                     std::to_string(std::numeric_limits<Integer>::max()));
    }
    target = value.get<Integer>();
}

template <class T>
void readValue(Json& value, const Place& place, std::optional<T>& target) {
    readValue(value, place, target.emplace());
}

template <class T>
void readValue(Json& value, const Place& place, std::vector<T>& target) {
    place.require(value.is_array(), "an array");
    target.resize(value.size());
    for (std::size_t index = 0; index < target.size(); ++index) {
        readValue(value[index], place / index, target[index]);
    }
}

/// A record is any type with a `readKeys` function.
template <class Record>
concept HasKeys = requires(Object& object, Record& record) {
    readKeys(object, record);
};

template <HasKeys Record>
void readValue(Json& value, const Place& place, Record& target) {
    Object object(value, place);
    readKeys(object, target);
    object.refuseUnknownKeys();
}

} // namespace ZOT::Inventory
