// The JSON beneath the reader. For this folder only.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace ZOT::Inventory {

using Json = nlohmann::json;

/// Throws an `Error` for invalid JSON, and also for a key given twice and for nesting that no inventory has.
Json parseJson(std::string_view text, std::string_view file);

/// Whether a UTF-8 text holds a C0 or C1 control character or DEL.
bool hasControlCharacter(std::string_view text);

/// Any bytes as valid UTF-8, with the control characters escaped as in JSON.
std::string printable(std::string_view bytes);

} // namespace ZOT::Inventory
