#include "inventory/error.h"

#include "inventory/json.h"

#include <string>

namespace ZOT::Inventory {
namespace {

std::string compose(std::string_view file, std::string_view pointer, std::string_view expected) {
    std::string message(file);
    if (!pointer.empty()) {
        message.append(": ").append(pointer);
    }
    return message.append(": expected ").append(expected);
}

} // namespace

Error::Error(std::string_view file, std::string_view pointer, std::string_view expected)
    : std::runtime_error(printable(compose(file, pointer, expected))) {}

} // namespace ZOT::Inventory
