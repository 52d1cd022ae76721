// What ports and SCSI endpoints publish alike, whether they face the host or the disks.
#pragma once

#include "common/cim.h"
#include "common/properties.h"

#include <cstdint>
#include <string_view>

namespace ZOT {

enum class PortType : std::uint16_t { other = 1, embedded = 81, inSlot = 82, sas = 94 };
enum class UsageRestriction : std::uint16_t { frontEndOnly = 2, notRestricted = 4 };
enum class ScsiRole : std::uint16_t { initiator = 2, target = 3 };

/// All that follows the keys. A SAS port is always healthy.
void addSasPortProperties(CmpiInstance& instance, std::string_view name, std::string_view statusDescription,
                          Health place);

/// All that follows the names. An endpoint is always healthy, and says how it is connected only if
/// `otherConnectionType` is given.
void addScsiEndpointProperties(CmpiInstance& instance, ScsiRole role,
                               std::string_view otherConnectionType = {});

} // namespace ZOT
