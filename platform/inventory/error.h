#pragma once

#include <stdexcept>
#include <string_view>

namespace ZOT::Inventory {

/// Why an inventory file is refused: "FILE: POINTER: expected WHAT", without the JSON pointer when the fault
/// is in the file as a whole. Whatever the file holds, the message is one line of printable UTF-8.
class Error : public std::runtime_error {
public:
    Error(std::string_view file, std::string_view pointer, std::string_view expected);
};

} // namespace ZOT::Inventory
