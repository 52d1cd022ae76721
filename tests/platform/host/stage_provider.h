#pragma once

#include "cmpi/cmpi.h"

namespace ZOT::Testing {

/// Gives the MI object for "Instance", "Association", "Method" or "Indication".
using StageFactory = void* (*)(const char* interface, const CMPIBroker* broker, const char* provider);

[[gnu::visibility("default")]] void setStageFactory(StageFactory factory);

} // namespace ZOT::Testing
