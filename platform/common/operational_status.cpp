#include "common/operational_status.h"

#include <algorithm>
#include <array>

namespace ZOT {
namespace {

auto badness(operationalStatus status) {
    using enum operationalStatus;
    static constexpr std::array bestToWorst{
        ok, unknown, stopped, degraded, predictiveFailure, error, nonRecoverableError};
    const auto* place = std::ranges::find(bestToWorst, status);
    return place != bestToWorst.end() ? place : std::ranges::find(bestToWorst, unknown);
}

} // namespace

operationalStatus updateWorst(operationalStatus worst, operationalStatus candidate) {
    return badness(candidate) > badness(worst) ? candidate : worst;
}

std::string_view opstatusToString(operationalStatus status) {
    static constexpr std::array names{
        "Unknown",
        "Other",
        "OK",
        "Degraded",
        "Stressed",
        "Predictive Failure",
        "Error",
        "Non-Recoverable Error",
        "Starting",
        "Stopping",
        "Stopped",
        "In Service",
        "No Contact",
        "Lost Communication",
        "Aborted",
        "Dormant",
        "Supporting Entity in Error",
        "Completed",
        "Power Mode",
    };
    const std::size_t code = opstatusToUint16(status);
    return names[code < names.size() ? code : 0];
}

} // namespace ZOT
