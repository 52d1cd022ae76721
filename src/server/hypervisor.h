#pragma once

#include "common/cim.h"
#include "common/logger.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace ZOT {

/// The image that the hypervisor is running. A text is empty when it is not known.
class HypervisorIdentity {
public:
    void setHostOSCaption(std::string caption) { caption_ = std::move(caption); }

    /// The image's start time, a CIM date-time as the object manager gave it.
    void setLastBootUpTime(std::string startTime) { lastStartTime_ = std::move(startTime); }

    const std::string& getHostOSCaption() const { return caption_; }

    /// Seconds since the epoch; nothing unless the start time names a moment after it.
    std::optional<std::int64_t> getLastBootUpTime() const;

    /// The start time as it was set.
    const std::string& getLastBootUpTimeText() const { return lastStartTime_; }

private:
    std::string caption_;
    std::string lastStartTime_;
};

/// What the provider knows of the running image, which it asks the object manager for. Any thread may read
/// it.
///
/// The look-up fails where the object manager has no such class, and in OpenPegasus out of process while it
/// starts, when a restored subscription is the provider's first call. So it is tried again until the image is
/// known; meanwhile the server is published without it.
class HypervisorRecord {
public:
    explicit HypervisorRecord(Logger logger) : logger_(std::move(logger)) {}

    /// Asks the object manager unless the image is known. Only the first failure is logged.
    void lookupHypervisorIdentity(const CmpiContext& context);

    HypervisorIdentity identity() const;

private:
    Logger logger_;
    std::atomic<bool> failureLogged_ = false;
    mutable std::mutex mutex_; ///< Guards the identity.
    HypervisorIdentity identity_;
};

} // namespace ZOT
