#pragma once

#include "inventory/machine.h"

#include <string_view>

namespace ZOT::Inventory {

/// The machine that the text of an inventory file describes. Throws an `Error`, which names `file`, at the
/// first fault.
Machine readMachine(std::string_view text, std::string_view file);

} // namespace ZOT::Inventory
