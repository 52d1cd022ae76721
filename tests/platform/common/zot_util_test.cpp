/*
 * Checks the host name that is kept for a request, the reading of version numbers and the ranking
 * of operational statuses. The host name tests put a name of their own into uname through
 * pretendedHostName; while that is empty, the real name passes through.
 */
#include "common/zot_util.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include <sys/syscall.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace {

std::string pretendedHostName;

} // namespace

// Takes the C library's place in this program, since only root can rename a host.
extern "C" int uname(utsname* name) noexcept {
    // The kernel still fills in the other fields and supplies the result; only nodename is
    // replaced afterwards.
    const long result = ::syscall(SYS_uname, name);
    if (!pretendedHostName.empty()) {
        // copy returns the number of characters written and adds no terminator. At most size - 1
        // are copied, so the terminator stays inside nodename.
        name->nodename[pretendedHostName.copy(name->nodename, sizeof name->nodename - 1)] = '\0';
    }
    return static_cast<int>(result);
}

namespace ZOT::Testing {
namespace {

// Puts a space after each number and a dash for one that cannot be read, so "v.1" gives "1 - - ".
std::string numbersOf(const std::string& version) {
    if (!ZOTUtil::validateVersion(version)) {
        return "invalid";
    }
    std::string numbers;
    for (const auto read :
         {ZOTUtil::stringVersionToMajor, ZOTUtil::stringVersionToMinor, ZOTUtil::stringVersionToRevision}) {
        numbers += (read(version) ? std::to_string(*read(version)) : "-") + ' ';
    }
    return numbers;
}

TEST(ZOTUtil, KeepsAHostNameNoLongerThanUntilTheNextRequest) {
    pretendedHostName = "first";
    {
        const ZOTUtil::HostNameScope request;
        // The scope took the name when it was made, so this change stays unseen until another
        // scope begins, even though the first is still open.
        pretendedHostName = "second";
        EXPECT_EQ(ZOTUtil::getHostName(), "first");
        const ZOTUtil::HostNameScope overlapping;
        EXPECT_EQ(ZOTUtil::getHostName(), "second");
    }
    pretendedHostName = "third";
    EXPECT_EQ(ZOTUtil::getHostName(), "third");
    // Gives the real host name back to whatever test runs next in this program.
    pretendedHostName.clear();
}

TEST(ZOTUtil, ReadsTheNumbersOfAVersion) {
    // Leading zeros are dropped and a fourth number is ignored. 65536 does not fit 16 bits and
    // reads as absent, yet the version is valid and its 65535 is still read.
    const std::map<std::string, std::string> cases{
        {"03.12.10", "3 12 10 "}, {"3.4.20.125", "3 4 20 "},
        {"v.1", "1 - - "},        {"65536.65535", "- 65535 - "},
        {"", "invalid"},          {"v.", "invalid"},
        {"v1", "invalid"},        {"1.", "invalid"},
        {"1..2", "invalid"},      {"-1", "invalid"},
        {"1.2a", "invalid"},      {" 1.2", "invalid"},
    };
    for (const auto& [version, numbers] : cases) {
        EXPECT_EQ(numbersOf(version), numbers) << version;
    }
}

TEST(OperationalStatus, IsRankedAndHasAHealthState) {
    // The rank does not follow the codes: 10 is better than 3. Each entry must win against the one
    // before it, whichever argument comes first.
    const std::array<std::pair<std::uint16_t, int>, 7> bestToWorst{
        {{2, 5}, {0, 0}, {10, 10}, {3, 10}, {5, 10}, {6, 25}, {7, 30}}};
    operationalStatus previous = operationalStatus::ok;
    for (const auto& [code, health] : bestToWorst) {
        const operationalStatus next = opstatusFromUint16(code);
        EXPECT_EQ(updateWorst(previous, next), next) << code;
        EXPECT_EQ(updateWorst(next, previous), next) << code;
        EXPECT_EQ(static_cast<int>(ZOTUtil::opstatusToHealthState(next)), health) << code;
        previous = next;
    }

    // A code without an entry of its own ranks worse than ok but better than stopped.
    const operationalStatus unlisted = opstatusFromUint16(0x8000);
    EXPECT_EQ(updateWorst(operationalStatus::ok, unlisted), unlisted);
    EXPECT_EQ(updateWorst(unlisted, operationalStatus::stopped), operationalStatus::stopped);
    EXPECT_EQ(opstatusToString(unlisted), "Unknown");
}

} // namespace
} // namespace ZOT::Testing
