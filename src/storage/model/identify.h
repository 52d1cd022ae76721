// The method "Identify" of array systems, volumes and drives.
#pragma once

#include "common/cim.h"
#include "common/logger.h"
#include "common/managed_instance.h"

#include <cstdint>
#include <functional>

namespace ZOT {

/// Checks the method and its Duration, then has `light` light the element's disks for so many tenths of a
/// second. `light` says whether the controller took the request.
MethodResult identify(const Logger& logger, const CmpiName& method, const CmpiArgs& arguments,
                      const std::function<bool(std::uint32_t tenths)>& light);

} // namespace ZOT
