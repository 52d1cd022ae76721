/*
 * Publishes the instance that tells the host how to poll this provider. Its key, class name and
 * stagger come from the library's deliverable, and the interval is fixed here.
 */
#include "entry/auto_start.h"

#include "common/zot_util.h"
#include "entry/deliverable.h"

namespace ZOT {
namespace {

constexpr std::uint16_t pollIntervalSeconds = 30;

} // namespace

AutoStartInstance::AutoStartInstance(const Logger& logger, std::string_view nameSpace)
    : CmpiManagedInstance(logger, nameSpace, deliverable.autoStartClassName),
      startedHostName_(ZOTUtil::getHostName()) {}

CmpiObjectPath AutoStartInstance::getPath() const {
    return makePath({{"ProviderName", deliverable.providerName}});
}

CmpiInstance AutoStartInstance::getInstance() const {
    CmpiInstance instance = instanceWithKeys();
    instance.addProperty("WorkerMethodNameSpace", getNameSpace());
    instance.addProperty("WorkerPollInterval", pollIntervalSeconds);
    instance.addProperty("WorkerPollIntervalStagger", deliverable.pollIntervalStagger);
    instance.addProperty("ProviderStartedHostname", startedHostName_);
    return instance;
}

} // namespace ZOT
