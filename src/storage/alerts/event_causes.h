// What the tables of event records share.
#pragma once

#include "common/indication_db.h"

#include <string_view>

namespace ZOT {

// Fixes the category to storage, so a record gives only its probable cause and text. The type is
// device unless stated: the record for a volume's missing encryption key passes
// AlertType::security.
constexpr EventCause storageCause(ProbableCause cause, std::string_view description,
                                  AlertType type = AlertType::device) {
    return {EventCategory::storage, type, cause, description};
}

// Fits records that report a return to normal, such as VolumeEvent::ok.
inline constexpr EventCause faultCleared =
    storageCause(ProbableCause::previousAlertCleared, "Back to normal");
inline constexpr EventCause requestedOperation =
    storageCause(ProbableCause::other, "Operation requested by an administrator");

inline constexpr std::string_view noActionNeeded = "No action is needed.";

} // namespace ZOT
