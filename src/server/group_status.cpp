/*
 * Combines the statuses that subsystems post under their class names into one for the whole
 * server, and adds the result to the computer system's instance on its way out. post and snapshot
 * lock the mutex; the methods that they call read the posted statuses without locking, so the lock
 * must be held around them. In the lists of a snapshot the first entry stands for the server, and
 * the others follow in one common order.
 */
#include "server/group_status.h"

#include "common/zot_util.h"

#include <string_view>

namespace ZOT {
namespace {

StringArray statusDescriptions(const Uint16Array& statuses) {
    StringArray descriptions;
    for (const auto& code : statuses) {
        descriptions.emplace_back(opstatusToString(opstatusFromUint16(*code)));
    }
    // Needs at least one entry, which the server's own status provides. Only that first
    // description gets the long prefix; those of the subsystems stay short.
    if (statuses.front() != opstatusToUint16(operationalStatus::ok)) {
        descriptions.front()->insert(0,
                                     "One or more of the subsystems that make up this computer system have "
                                     "an Operational status value of ");
    }
    return descriptions;
}

std::string_view statusText(operationalStatus overall) {
    if (overall == operationalStatus::ok) {
        return "OK";
    }
    // Every status other than ok and error reads "Degraded".
    return overall == operationalStatus::error ? "Error" : "Degraded";
}

} // namespace

void GroupStatus::post(const std::string& className, std::uint16_t status, std::int64_t now) {
    logger_.info("Received status update from %s -> %d", className, status);
    const std::scoped_lock lock(mutex_);
    // Has to be worked out before the new status is stored, or there would be nothing to compare
    // with. The time moves only when the overall status changes: if one class is degraded already
    // and a second becomes so too, it stays.
    const operationalStatus before = overallStatus();
    posted_[className] = status;
    if (overallStatus() != before) {
        lastStateChangeTime_ = now;
    }
    if (logger_.infoEnabled()) {
        std::string text;
        for (const auto& [name, code] : posted_) {
            text += "(" + name + ", " + std::to_string(code) + ") ";
        }
        logger_.info("Group status now %s", text);
    }
}

GroupStatus::Snapshot GroupStatus::snapshot() const {
    const std::scoped_lock lock(mutex_);
    // All three parts are taken under one lock, so they describe the same moment.
    return {buildGroupOperationalStatus(), buildGroupStatusClassNames(), lastStateChangeTime_};
}

/// The worst that was posted, except that a lost or stopped subsystem does not make the whole server so.
operationalStatus GroupStatus::overallStatus() const {
    using enum operationalStatus;
    // With nothing posted the result stays ok.
    operationalStatus worst = ok;
    for (const auto& [name, code] : posted_) {
        worst = updateWorst(worst, opstatusFromUint16(code));
    }
    if (worst == nonRecoverableError) {
        return error;
    }
    return worst == stopped ? degraded : worst;
}

Uint16Array GroupStatus::buildGroupOperationalStatus() const {
    // Only this first entry is softened by overallStatus. A class that posted nonRecoverableError
    // keeps that code in its own place, while the server shows error.
    Uint16Array statuses{opstatusToUint16(overallStatus())};
    for (const auto& [name, code] : posted_) {
        statuses.emplace_back(code);
    }
    return statuses;
}

StringArray GroupStatus::buildGroupStatusClassNames() const {
    StringArray names{std::string(computerSystemClassName)};
    for (const auto& [name, code] : posted_) {
        names.emplace_back(name);
    }
    return names;
}

void AddOpStatusInstanceResult::returnInstance(CmpiInstance instance) {
    // Instances of other classes are passed on as they are.
    if (instance.getClassName() == computerSystemClassName) {
        addGroupStatus(instance);
    }
    inner_.returnInstance(std::move(instance));
}

void AddOpStatusInstanceResult::addGroupStatus(CmpiInstance& instance) const {
    const operationalStatus overall = opstatusFromUint16(*group_.statuses.front());
    // The first entry is the server itself, so a single entry means that nothing was posted.
    // Status then reads "OK", but HealthState is given as unknown.
    const bool anyPosted = group_.statuses.size() > 1;
    instance.addProperty("OperationalStatus", group_.statuses);
    instance.addProperty("OperationalStatusClassNames", group_.classNames);
    instance.addProperty("StatusDescriptions", statusDescriptions(group_.statuses));
    instance.addProperty("HealthState",
                         anyPosted ? ZOTUtil::opstatusToHealthState(overall) : HealthState::unknown);
    instance.addProperty("Status", statusText(overall));
    instance.addProperty("TimeOfLastStateChange", CmpiCpp::makeCmpiDateTime(group_.lastStateChangeTime));
}

} // namespace ZOT
