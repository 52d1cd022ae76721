// What the two sides of SAS publish alike, after their keys. Ports and endpoints are always healthy.
#pragma once

#include "common/cim.h"
#include "common/properties.h"

#include <cstdint>
#include <string_view>

namespace ZOT {

enum class ScsiRole : std::uint16_t { initiator = 2, target = 3 };

void addSasPortProperties(CmpiInstance& instance, std::string_view name, std::string_view statusDescription,
                          Health place);
void addScsiEndpointProperties(CmpiInstance& instance, std::string_view name, ScsiRole role);

} // namespace ZOT
