#include "storage/model/identify.h"

#include <algorithm>
#include <limits>

namespace ZOT {
namespace {

/// Saturates: were it to wrap round, a long request would light the disk for a moment and report success.
std::uint32_t toTenths(std::uint64_t seconds) {
    return static_cast<std::uint32_t>(
        std::min<std::uint64_t>(seconds * 10, std::numeric_limits<std::uint32_t>::max()));
}

} // namespace

MethodResult identify(const Logger& logger, const CmpiName& method, const CmpiArgs& arguments,
                      const std::function<bool(std::uint32_t tenths)>& light) {
    if (method != "Identify") {
        return MethodResult::notHandled;
    }
    const CmpiData* duration = arguments.findArg("Duration");
    if (duration == nullptr) {
        logger.warn(":invokeMethod Identify, failed to extract Duration arg");
        return MethodResult::notHandled;
    }
    if (!duration->is<std::uint32_t>()) {
        return MethodResult::notHandled;
    }
    if (!light(toTenths(duration->as<std::uint32_t>()))) {
        logger.warn("the controller did not take the request to light disks");
        return MethodResult::failed;
    }
    return MethodResult::done;
}

} // namespace ZOT
