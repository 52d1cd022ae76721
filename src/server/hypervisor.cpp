/*
 * Looks up the running hypervisor image through the object manager, keeps its name and start time
 * as text, and converts the time to epoch seconds only on request. HypervisorRecord enumerates
 * before it takes the mutex, so a reader in identity() waits for no more than a move or a copy.
 * Until a caption is stored, each look-up enumerates again.
 */
#include "server/hypervisor.h"

#include "common/zot_util.h"

#include <utility>

namespace ZOT {
namespace {

/// An image without a readable start time still has a name worth publishing.
std::string lastStartTimeOf(const CmpiInstance& image) {
    const CmpiData* time = image.findProperty("LastStartTime");
    return time && (time->is<CmpiDateTime>() || time->is<std::string>()) ? time->str() : "";
}

HypervisorIdentity findRunningImage(const Logger& logger, const CmpiContext& context) {
    const CmpiObjectPath images("root/cimv2", "VMware_HypervisorSoftwareIdentity");
    for (const CmpiInstance& image : CmpiMBService(ZOTUtil::getBroker()).enumInstances(context, images)) {
        std::string name = image.getProperty("ElementName").str();
        // The first image whose name lacks this text is taken, and the rest are not examined.
        if (name.find("Alt Boot Bank") == std::string::npos) {
            HypervisorIdentity identity;
            identity.setHostOSCaption(std::move(name));
            identity.setLastBootUpTime(lastStartTimeOf(image));
            logger.info("VMware Caption: %s, Last Boot Up Time: %s", identity.getHostOSCaption(),
                        identity.getLastBootUpTimeText());
            return identity;
        }
    }
    // No match is not a failure: nothing is logged, and the empty caption makes the next look-up
    // search again.
    return {};
}

} // namespace

std::optional<std::int64_t> HypervisorIdentity::getLastBootUpTime() const {
    const std::optional<CmpiDateTime> started = CmpiCpp::makeCmpiDateTime(lastStartTime_);
    // An interval names no moment, and a time of 0 or less counts as unknown.
    if (!started || started->isInterval || started->getTimeT() <= 0) {
        return std::nullopt;
    }
    return started->getTimeT();
}

void HypervisorRecord::lookupHypervisorIdentity(const CmpiContext& context) {
    // The caption alone marks the image as known; one without a start time is not looked up again.
    if (!identity().getHostOSCaption().empty()) {
        return;
    }
    try {
        HypervisorIdentity found = findRunningImage(logger_, context);
        const std::scoped_lock lock(mutex_);
        identity_ = std::move(found);
    } catch (...) {
        // exchange returns the old value, so of several threads failing at once just one sees
        // false and logs.
        if (!failureLogged_.exchange(true)) {
            logger_.warn("could not look up the hypervisor's name and boot time, and will try again at each "
                         "poll: %s",
                         CmpiCpp::currentStatus().str());
        }
    }
}

HypervisorIdentity HypervisorRecord::identity() const {
    const std::scoped_lock lock(mutex_);
    return identity_;
}

} // namespace ZOT
