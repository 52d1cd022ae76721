// The file that says that this host has sent its boot event. Nothing here ever deletes it.
#pragma once

#include "common/logger.h"

#include <string>

namespace ZOT {

bool bootMarkerExists();

/// A failure is only logged: the boot event has gone out already.
void writeBootMarker(const Logger& logger, const std::string& bootTime);

} // namespace ZOT
