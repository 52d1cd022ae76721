#pragma once

#include "alerts/sender.h"
#include "storage/alerts/events.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ZOT {

struct DiskAlert {
    /// Both are wear values in a wear event.
    std::uint16_t oldStatus = 0;
    std::uint16_t newStatus = 0;
    std::string firmwareRevision;
    std::string logicalLocation;
    std::string physicalLocation;
    std::string controllerLocation;
    std::string serialNumber;
    std::string model;
    std::int32_t controllerIndex = 0;
    std::int32_t driveIndex = 0;
    std::uint16_t driveInterface = 0;
    std::uint16_t failureCode = 0;
    std::int32_t busNumber = 0;
    std::string lastFailureDescription;
    std::string_view failureDescription;
    std::string alertingElement;
};

/// Sends the `DiskEvent`s, except when a sound disk loses one of its paths or gets it back.
class ZOT_TroveArrayDiskDriveIndication final : public AlertSender {
public:
    ZOT_TroveArrayDiskDriveIndication(const Logger& logger, std::string_view nameSpace);

    void sendIndication(EventId eventId, const DiskAlert& disk, Outbox& outbox) const;
};

} // namespace ZOT
