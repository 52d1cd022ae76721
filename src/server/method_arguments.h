// Reading the arguments of the server's methods. A bad one is logged, and thrown as "invalid parameter".
#pragma once

#include "common/cim.h"
#include "common/logger.h"
#include "server/events.h"

#include <cstdint>
#include <string>

namespace ZOT {

struct PostedStatus {
    std::string className;
    std::uint16_t status;
};

/// Of "PostStatus".
PostedStatus readPostedStatus(const Logger& logger, const CmpiArgs& arguments);

/// Of "SendTestIndication".
ServerEvent readTestEvent(const Logger& logger, const CmpiArgs& arguments);

} // namespace ZOT
