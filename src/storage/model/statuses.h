// The hardware's status codes in CIM's terms, where several classes publish the same.
#pragma once

#include "common/cim.h"
#include "common/operational_status.h"
#include "common/properties.h"

#include <optional>
#include <string>

namespace ZOT {

/// Both from a `ControllerOperationalStatus`. The description is a sentence about `subject`.
void addControllerStatus(CmpiInstance& instance, const std::string& subject, std::optional<int> code);
HealthState controllerHealth(std::optional<int> code);

/// From a `VolumeStatus`.
Status volumeStatus(int code);

} // namespace ZOT
