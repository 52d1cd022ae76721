#pragma once

#include "alerts/sender.h"
#include "server/boot_report.h"
#include "server/events.h"

#include <string_view>

namespace ZOT {

/// Sends the server's events as ZOT_BaseServerIndication, and some of them as traps too.
class BaseServerIndication final : public AlertSender {
public:
    BaseServerIndication(const Logger& logger, std::string_view nameSpace);

    /// The boot event takes its time from the report, and the self-test event its errors.
    void sendIndication(ServerEvent event, std::string_view alertingElement, const BootReport& boot,
                        Outbox& outbox) const;
};

} // namespace ZOT
