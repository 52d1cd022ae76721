// How replies are written.
#pragma once

#include "host/values.h"

#include <string>

namespace ZOT::Host {

/// The whole reply as one line of JSON, without the line's end.
std::string jsonText(const Reply& reply);

/// The results and the indications for people: whole lines, aligned, one property to a line.
std::string plainText(const Reply& reply);

/// Why the request failed, as one line without its end.
std::string failureText(const Reply& reply);

} // namespace ZOT::Host
