/*
 * Declares two senders that report on a controller. Both take the same ControllerAlert, which the
 * caller fills for one event and passes along with the event's id and the Outbox. The heartbeat
 * takes no controller data.
 */
#pragma once

#include "alerts/sender.h"
#include "storage/alerts/events.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ZOT {

struct ControllerAlert {
    std::int32_t controllerIndex = 0;
    std::int32_t pciSlotNumber = 0;
    std::uint16_t cacheState = 0;
    std::string firmwareVersion;
    std::string location;
    std::string manufacturer;
    std::string serialNumber;
    std::string model;
    // A view, unlike the strings around it: the text it points to must stay alive until
    // sendIndication has returned.
    std::string_view failureDescription;
    std::uint32_t cacheSizeInBytes = 0;
    std::string cacheSerialNumber;
    std::string alertingElement;
};

/// Sends the `ControllerEvent`s: cache, battery, encryption and the provider's heartbeat.
class ZOT_TroveArrayIndication final : public AlertSender {
public:
    ZOT_TroveArrayIndication(const Logger& logger, std::string_view nameSpace);

    void sendIndication(EventId eventId, const ControllerAlert& controller, Outbox& outbox) const;
    void sendHeartbeat(Outbox& outbox) const;
};

/// Sends the `BoardEvent`s.
class ZOT_TroveArrayCntlrIndication final : public AlertSender {
public:
    ZOT_TroveArrayCntlrIndication(const Logger& logger, std::string_view nameSpace);

    void sendIndication(EventId eventId, const ControllerAlert& controller, Outbox& outbox) const;
};

} // namespace ZOT
