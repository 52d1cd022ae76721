#pragma once

#include <string>
#include <string_view>

namespace CmpiCpp {

bool isPrintableAscii(std::string_view text);

/// Whether the text is a host name or an IPv4 address. The kernel takes any text as its name; an object
/// manager refuses a path on such a host.
bool isValidHost(const std::string& host);

/// The text with "?" for each control character and each byte that is not UTF-8: either breaks clients.
std::string printable(std::string_view text);

} // namespace CmpiCpp
