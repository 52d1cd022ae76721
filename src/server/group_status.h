// The health that other providers report, and how the computer system shows it.
#pragma once

#include "common/cim.h"
#include "common/logger.h"
#include "common/operational_status.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace ZOT {

/// The last status posted for each class. Any thread may use it, and none ever waits for more than a copy:
/// the storage provider may post while it holds its own mutex. Times are seconds since the epoch.
class GroupStatus {
public:
    /// The two arrays run side by side: the computer system itself, then each class that has posted.
    struct Snapshot {
        Uint16Array statuses;
        StringArray classNames;
        std::int64_t lastStateChangeTime;
    };

    GroupStatus(const Logger& logger, std::int64_t now) : logger_(logger), lastStateChangeTime_(now) {}

    void post(const std::string& className, std::uint16_t status, std::int64_t now);
    Snapshot snapshot() const;

private:
    operationalStatus overallStatus() const;
    Uint16Array buildGroupOperationalStatus() const;
    StringArray buildGroupStatusClassNames() const;

    const Logger& logger_;
    mutable std::mutex mutex_;
    std::map<std::string, std::uint16_t> posted_;
    std::int64_t lastStateChangeTime_;
};

/// Adds the group status to the computer system on its way to the caller. Other instances pass untouched.
class AddOpStatusInstanceResult final : public CmpiInstanceResult {
public:
    AddOpStatusInstanceResult(CmpiInstanceResult& inner, GroupStatus::Snapshot group)
        : inner_(inner), group_(std::move(group)) {}

    void returnInstance(CmpiInstance instance) override;

private:
    void addGroupStatus(CmpiInstance& instance) const;

    CmpiInstanceResult& inner_;
    GroupStatus::Snapshot group_;
};

} // namespace ZOT
