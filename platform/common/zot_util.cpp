/*
 * Holds what a provider library needs throughout: its broker, paths on this host, status posts,
 * switches, version numbers and a health mapping. Paths take their host from `getHostName`, which
 * answers from a shared copy while a `HostNameScope` lives and asks the system otherwise. The
 * broker has to be set before `postStatus` can use it. Version texts are split by `versionFields`,
 * for checking and for reading numbers alike.
 */
#include "common/zot_util.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <mutex>
#include <utility>
#include <vector>

#include <sys/utsname.h>

namespace ZOT::ZOTUtil {
namespace {

std::atomic<const void*> brokerHandle = nullptr;

constinit std::mutex hostNameMutex;
// Guarded with `hostInScope` by the mutex, and shared by threads: a scope on one thread sets the
// name for the others too.
int hostNameScopes = 0;
utsname hostInScope;

utsname presentHost() {
    utsname host{};
    ::uname(&host); // Fails only for a bad pointer.
    return host;
}

std::vector<std::string_view> versionFields(std::string_view version) {
    version.remove_prefix(version.starts_with("v.") ? 2 : 0);
    std::vector<std::string_view> fields;
    // The bound lets an empty last field in: "1." has size 2 and gives "1" at 0, then "" at 2. An
    // empty text gives one empty field.
    for (std::size_t start = 0; start <= version.size(); start += fields.back().size() + 1) {
        fields.push_back(version.substr(start, version.find('.', start) - start));
    }
    return fields;
}

std::optional<std::uint16_t> versionNumber(std::string_view version, std::size_t position) {
    const std::vector<std::string_view> fields = versionFields(version);
    std::uint16_t number = 0;
    // The number may end before the field does: "3b" gives 3, while "70000" overflows 16 bits and
    // gives nothing.
    if (position < fields.size() &&
        std::from_chars(fields[position].begin(), fields[position].end(), number).ec == std::errc()) {
        return number;
    }
    return std::nullopt;
}

} // namespace

void setBroker(CmpiBroker broker) {
    brokerHandle = broker.handle;
}

CmpiBroker getBroker() {
    return {brokerHandle};
}

std::string getHostName() {
    const std::scoped_lock lock(hostNameMutex);
    return hostNameScopes > 0 ? std::string(hostInScope.nodename) : presentHost().nodename;
}

HostNameScope::HostNameScope() {
    const std::scoped_lock lock(hostNameMutex);
    hostInScope = presentHost();
    ++hostNameScopes;
}

HostNameScope::~HostNameScope() {
    const std::scoped_lock lock(hostNameMutex);
    // The name may stay behind: at a count of 0 it is no longer read.
    --hostNameScopes;
}

CmpiObjectPath makeCmpiObjectPath(std::string_view nameSpace, std::string_view className) {
    CmpiObjectPath path(nameSpace, className);
    path.setHost(getHostName());
    return path;
}

CmpiObjectPath getComputerSystemPath() {
    CmpiObjectPath path = makeCmpiObjectPath(providerNamespace, computerSystemClassName);
    path.addKey("CreationClassName", computerSystemClassName);
    // Taken from the path rather than asked again, so key and host agree even if the host is
    // renamed meanwhile.
    path.addKey("Name", path.getHost());
    return path;
}

void postStatus(const Logger& logger, const CmpiContext& context, const CmpiInstance& group) {
    try {
        CmpiArgs arguments;
        arguments.addArg("ClassName", group.getClassName().str());
        arguments.addArg("Status",
                         group.getProperty("GroupOperationalStatus").as<Uint16Array>().at(0).value());
        CmpiMBService(getBroker()).invokeMethod(context, getComputerSystemPath(), "PostStatus", arguments);
    } catch (...) {
        logger.warn("could not post the status of %s: %s", group.getClassName().str(),
                    CmpiCpp::currentStatus().str());
    }
}

bool PerfmonEnabled() {
    return Settings::isOn("ZOT_PERFMON");
}

bool HeartBeatIndicationsEnabled() {
    return Settings::isOn("ZOT_HEARTBEAT");
}

bool TestIndicationsEnabled() {
    return Settings::isOn("ZOT_TEST_INDICATIONS");
}

bool TimeIntervalConfigured(std::optional<Settings::FileVersion>& lastSeen) {
    const auto present = Settings::readStateFile(Settings::timeIntervalFile);
    // The new version is stored and the old one compared with it, so a second call without a write
    // answers false.
    return std::exchange(lastSeen, present) != present;
}

bool validateVersion(std::string_view text) {
    // Range is not checked: "70000" passes here, yet `stringVersionToMajor` gives nothing for it.
    // "1..2" fails for its empty field.
    return std::ranges::all_of(versionFields(text), [](std::string_view field) {
        return !field.empty() && field.find_first_not_of("0123456789") == std::string_view::npos;
    });
}

std::optional<std::uint16_t> stringVersionToMajor(std::string_view version) {
    return versionNumber(version, 0);
}

std::optional<std::uint16_t> stringVersionToMinor(std::string_view version) {
    return versionNumber(version, 1);
}

std::optional<std::uint16_t> stringVersionToRevision(std::string_view version) {
    return versionNumber(version, 2);
}

HealthState opstatusToHealthState(operationalStatus status) {
    switch (status) {
    case operationalStatus::ok:
        return HealthState::ok;
    case operationalStatus::degraded:
    case operationalStatus::predictiveFailure:
    case operationalStatus::stopped:
        return HealthState::degraded;
    case operationalStatus::error:
        return HealthState::criticalFailure;
    case operationalStatus::nonRecoverableError:
        return HealthState::nonRecoverableError;
    default:
        return HealthState::unknown;
    }
}

} // namespace ZOT::ZOTUtil
