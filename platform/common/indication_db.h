// The event database: what an alert says about its event, whichever element it concerns.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

namespace ZOT {

/// CIM's PerceivedSeverity.
enum class Severity : std::uint16_t { information = 2, warning = 3, minor = 4, major = 5, critical = 6 };

enum class EventCategory : std::int32_t { monitoring = 1, server = 2, storage = 3 };

/// CIM's AlertType.
enum class AlertType : std::uint16_t { other = 1, device = 5, environmental = 6, security = 8 };

/// CIM's ProbableCause.
enum class ProbableCause : std::uint16_t {
    unknown = 0,
    other = 1,
    adapterError = 2,
    corruptData = 10,
    equipmentMalfunction = 16,
    performanceDegraded = 35,
    powerProblem = 36,
    temperatureUnacceptable = 51,
    thresholdCrossed = 52,
    underlyingResourceUnavailable = 57,
    previousAlertCleared = 59,
    securityCredentialMismatch = 64,
    diskFailure = 86,
    lossOfRedundancy = 88,
    powerSupplyFailure = 89,
    batteryFailure = 92,
    fanFailure = 94,
    elementReinitialized = 110,
    protectionMechanismFailure = 114,
};

/// How receivers sort an event. Many events share one.
struct EventCause {
    EventCategory category;
    AlertType alertType;
    ProbableCause probableCause;
    std::string_view description;
};

inline constexpr EventCause heartbeatCause{EventCategory::monitoring, AlertType::other, ProbableCause::other,
                                           "Heartbeat"};

struct IndDBRec {
    std::uint32_t eventId;
    Severity severity;
    EventCause cause;
    std::string_view summary;
    std::string_view description;
    std::string_view recommendedActions;
};

/// The events of one indication class: a view on a constant table, so a library carries only its own.
class IndicationDB {
public:
    constexpr explicit IndicationDB(std::span<const IndDBRec> records) : records_(records) {}

    /// Null for an event without a record.
    constexpr const IndDBRec* getRecord(std::uint32_t eventId) const {
        const auto record = std::ranges::find(records_, eventId, &IndDBRec::eventId);
        return record == records_.end() ? nullptr : &*record;
    }

private:
    std::span<const IndDBRec> records_;
};

} // namespace ZOT
