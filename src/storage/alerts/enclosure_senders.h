/*
 * Declares the facts an enclosure alert carries and the two senders that accept them, one for fans
 * and power supplies and one for temperature. Both take the same EnclosureAlert, so a caller can
 * fill it once and use it for either sender.
 */
#pragma once

#include "alerts/sender.h"
#include "storage/alerts/events.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ZOT {

// The numbers start at zero and the strings empty, so a field the caller leaves out still has a
// defined value.
struct EnclosureAlert {
    std::string location;
    std::string controllerLocation;
    std::string serialNumber;
    std::string model;
    std::string vendor;
    std::int32_t controllerIndex = 0;
    std::uint32_t boxNumber = 0;
    std::string alertingElement;
};

/// Sends the `EnclosureEvent`s: fans and power supplies.
class ZOT_TroveArrayStorageEnclosureIndication final : public AlertSender {
public:
    ZOT_TroveArrayStorageEnclosureIndication(const Logger& logger, std::string_view nameSpace);

    // Takes a number from the EnclosureEvent group, 1 to 6. EventId is a plain integer, so the
    // compiler also accepts a TemperatureEvent here.
    void sendIndication(EventId eventId, const EnclosureAlert& enclosure, Outbox& outbox) const;
};

/// Sends the `TemperatureEvent`s.
class ZOT_TroveArrayStorageEnclosureTempIndication final : public AlertSender {
public:
    ZOT_TroveArrayStorageEnclosureTempIndication(const Logger& logger, std::string_view nameSpace);

    void sendIndication(EventId eventId, const EnclosureAlert& enclosure, Outbox& outbox) const;
};

} // namespace ZOT
