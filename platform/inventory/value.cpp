#include "inventory/value.h"

#include "inventory/error.h"

#include <cmath>

namespace ZOT::Inventory {
namespace {

Json::object_t& membersOf(Json& value, const Place& place) {
    place.require(value.is_object(), "an object");
    return value.get_ref<Json::object_t&>();
}

} // namespace

void Place::refuse(std::string_view expected) const {
    throw Error(file_, pointer().to_string(), expected);
}

Json::json_pointer Place::pointer() const {
    if (parent_ == nullptr) {
        return Json::json_pointer();
    }
    const auto* key = std::get_if<std::string_view>(&step_);
    return parent_->pointer() / (key ? std::string(*key) : std::to_string(std::get<std::size_t>(step_)));
}

Object::Object(Json& value, const Place& place) : members_(membersOf(value, place)), place_(place) {}

void Object::refuseUnknownKeys() const {
    if (!members_.empty()) {
        (place_ / members_.begin()->first).refuse("a known key, not this unknown one");
    }
}

void readValue(Json& value, const Place& place, bool& target) {
    place.require(value.is_boolean(), "a boolean, true or false");
    target = value.get<bool>();
}

void readValue(Json& value, const Place& place, float& target) {
    place.require(value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max(),
                  "a number that fits a 32-bit real");
    target = value.get<float>();
}

void readValue(Json& value, const Place& place, std::string& target) {
    place.require(value.is_string(), "a string");
    target = value.get<std::string>();
    place.require(!hasControlCharacter(target), "a string without control characters");
}

} // namespace ZOT::Inventory
