// Which event a status gives. Nothing for a status that no one is told about.
#pragma once

#include "common/cim.h"
#include "storage/alerts/events.h"

#include <optional>

namespace ZOT::EventChoice {

std::optional<EventId> forOperationalStatus(std::optional<int> status);
std::optional<EventId> forBattery(std::optional<int> status);
std::optional<EventId> forCache(std::optional<int> status);
std::optional<EventId> forSelfTest(std::optional<int> status);
std::optional<EventId> forCspNvram(std::optional<int> status);

std::optional<EventId> forFans(int status);
std::optional<EventId> forPowerSupplies(int status);
std::optional<EventId> forTemperature(int status);

std::optional<EventId> forVolume(int status);

/// The operational status that a volume alert gives for a status, with that status after it if it says more.
Uint16Array volumeOperationalStatus(int status);

/// These two differ for a disk that is worn out or not authenticated, and receivers may rely on that.
std::optional<EventId> forDiskAsFound(int status);
std::optional<EventId> forChangedDisk(int status);

std::optional<EventId> forWear(int status);

} // namespace ZOT::EventChoice
