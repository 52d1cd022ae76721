#pragma once

#include "alerts/sender.h"
#include "storage/alerts/events.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ZOT {

struct VolumeAlert {
    std::string location;
    std::int32_t controllerIndex = 0;
    /// Counted from 0.
    std::uint32_t volumeNumber = 0;
    int status = 0;
    /// Empty when there is no earlier state to tell of.
    Uint16Array previousOperationalStatus;
    Uint16Array operationalStatus;
    std::string_view failureDescription;
    std::string alertingElement;
};

/// Sends the `VolumeEvent`s.
class ZOT_TroveArrayStorageVolumeIndication final : public AlertSender {
public:
    ZOT_TroveArrayStorageVolumeIndication(const Logger& logger, std::string_view nameSpace);

    void sendIndication(EventId eventId, const VolumeAlert& volume, Outbox& outbox) const;
};

} // namespace ZOT
