#pragma once

#include <string>
#include <string_view>

namespace CmpiCpp {

bool isPrintableAscii(std::string_view text);

/// The text with "?" for each control character and each byte that is not UTF-8: either breaks clients.
std::string printable(std::string_view text);

} // namespace CmpiCpp
