#include "common/alert_indication.h"

#include "common/zot_util.h"

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <utility>

#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace ZOT {
namespace {

std::atomic<std::uint32_t> lastId = 0;

/// Numeric, so no name server is asked: an alert must not wait for one.
std::string firstAddress(const ifaddrs* interfaces, sa_family_t family, socklen_t size) {
    for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
        const bool leadsOut = (entry->ifa_flags & (IFF_UP | IFF_LOOPBACK)) == IFF_UP;
        std::array<char, NI_MAXHOST> text{};
        if (leadsOut && entry->ifa_addr != nullptr && entry->ifa_addr->sa_family == family &&
            ::getnameinfo(entry->ifa_addr, size, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) == 0) {
            return text.data();
        }
    }
    return {};
}

std::string hostAddress() {
    ifaddrs* first = nullptr;
    if (::getifaddrs(&first) != 0) {
        return {};
    }
    const std::unique_ptr<ifaddrs, decltype(&::freeifaddrs)> interfaces(first, &::freeifaddrs);
    const std::string address = firstAddress(interfaces.get(), AF_INET, sizeof(sockaddr_in));
    return address.empty() ? firstAddress(interfaces.get(), AF_INET6, sizeof(sockaddr_in6)) : address;
}

} // namespace

KVAlertIndication::KVAlertIndication(std::string_view className, std::string_view nameSpace,
                                     Severity severity)
    : id_(++lastId), instance_(ZOTUtil::makeCmpiObjectPath(nameSpace, className)) {
    set("IndicationIdentifier", std::to_string(id_));
    set("IndicationTime", CmpiCpp::makeCurrentDateTime());
    set("PerceivedSeverity", severity);
    set("SystemName", instance_.getPath().getHost());
}

void KVAlertIndication::setRecommendedActions(std::string_view text) {
    set("RecommendedActions", StringArray{std::string(text)});
}

void KVAlertIndication::setNetworkIPAddress() {
    set("NetworkIPAddress", hostAddress());
}

void KVAlertIndication::set(const char* name, CmpiData value) {
    instance_.addProperty(name, std::move(value));
}

} // namespace ZOT
