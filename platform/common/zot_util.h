#pragma once

#include "common/cim.h"
#include "common/logger.h"
#include "common/operational_status.h"
#include "common/settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ZOT {

inline constexpr std::string_view providerNamespace = "root/kvx";
inline constexpr std::string_view computerSystemClassName = "ZOT_ComputerSystem";

} // namespace ZOT

namespace ZOT::ZOTUtil {

/// The broker of this library's provider, which sets it first of all.
void setBroker(CmpiBroker broker);
CmpiBroker getBroker();

/// Asked of the system at every call outside a `HostNameScope`, since a running host can be renamed.
std::string getHostName();

/// Spares a request a system call for each path that it builds: while any scope lives, `getHostName` answers
/// with the name that the host had when the newest one began.
class HostNameScope {
public:
    HostNameScope();
    ~HostNameScope();
    HostNameScope(const HostNameScope&) = delete;
    HostNameScope& operator=(const HostNameScope&) = delete;
};

/// A path on this host, without keys so far.
CmpiObjectPath makeCmpiObjectPath(std::string_view nameSpace, std::string_view className);

CmpiObjectPath getComputerSystemPath();

/// Reports a group's status to the computer system. A failure is logged, not thrown.
void postStatus(const Logger& logger, const CmpiContext& context, const CmpiInstance& group);

bool PerfmonEnabled();
bool HeartBeatIndicationsEnabled();
bool TestIndicationsEnabled();

/// True once after each change of the time interval's file, its coming and going included. The caller keeps
/// what was last seen, so that each provider starts afresh.
bool TimeIntervalConfigured(std::optional<Settings::FileVersion>& lastSeen);

/// Whether the text is decimal numbers joined by dots, after an optional "v.".
bool validateVersion(std::string_view text);

/// The first, second and third number of a valid version, if it is there and fits.
std::optional<std::uint16_t> stringVersionToMajor(std::string_view version);
std::optional<std::uint16_t> stringVersionToMinor(std::string_view version);
std::optional<std::uint16_t> stringVersionToRevision(std::string_view version);

HealthState opstatusToHealthState(operationalStatus status);

} // namespace ZOT::ZOTUtil
