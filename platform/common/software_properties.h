// What the software identities of both providers, and the associations that lead to them, publish alike.
#pragma once

#include "common/cim.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ZOT {

enum class SoftwareClassification : std::uint16_t {
    driver = 2,
    instrumentation = 5,
    firmware = 10,
    bios = 11,
};

namespace IdentityInfoType {
inline constexpr const char* family = "CIM:SoftwareFamily";
inline constexpr const char* category = "KVX:SoftwareCategory";
} // namespace IdentityInfoType

namespace ElementSoftwareStatus {
inline constexpr std::uint16_t current = 2;
inline constexpr std::uint16_t fallBack = 4;
inline constexpr std::uint16_t installed = 6;
} // namespace ElementSoftwareStatus

enum class UpgradeCondition : std::uint16_t { ownerUpgradeable = 3 };

/// Classifications and ClassificationDescriptions.
void addFirmwareClassification(CmpiInstance& instance, std::string_view title,
                               SoftwareClassification kind = SoftwareClassification::firmware);

/// IdentityInfoType and IdentityInfoValue, by which update tools match software to its packages.
void addIdentityInfo(CmpiInstance& instance, const std::string& family, const std::string& category);

} // namespace ZOT
