// The whole inventory file as plain records.
// A member is optional where a missing key has to be told from 0, false or empty.
#pragma once

#include "inventory/controller.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ZOT::Inventory {

struct HypervisorImage {
    std::optional<std::string> elementName;
    /// Any text; it need not be a date-time.
    std::optional<std::string> lastStartTime;

    bool operator==(const HypervisorImage&) const = default;
};

struct Led {
    std::optional<int> type;
    std::optional<int> state;

    bool operator==(const Led&) const = default;
};

struct Blade {
    std::optional<std::string> chassisProductName;
    std::optional<std::string> manufacturer;
    std::optional<std::string> chassisSerialNumber;
    std::optional<std::string> chassisSkuNumber;
    std::optional<std::string> chassisVersion;
    std::optional<std::uint32_t> chassisOemInformation;
    std::optional<int> chassisType;

    bool operator==(const Blade&) const = default;
};

struct Server {
    std::optional<std::string> manufacturer;
    std::optional<std::string> systemProductName;
    std::optional<std::string> systemProductId;
    std::optional<std::string> systemSerialNumber;
    std::optional<std::string> systemSkuNumber;
    std::optional<std::string> systemHwVersion;
    std::optional<std::string> systemAssetTag;
    std::optional<std::string> systemUuid;
    std::optional<std::string> systemMacAddress;
    std::optional<std::string> systemCorrelatableId;
    std::optional<std::string> systemVirtualSerialNumber;
    std::optional<std::string> systemVirtualUuid;
    std::optional<int> chassisType;
    std::optional<std::string> chassisTypeDescription;
    std::optional<int> tpmStatus;
    std::optional<bool> canSystemBeReset;
    bool isStormkite = false;
    std::optional<std::string> partitionNumber;
    std::optional<std::string> primaryOwnerName;
    std::optional<std::string> primaryOwnerContact;
    std::optional<std::string> primaryOwnerPager;
    std::optional<std::string> secondaryOwnerName;
    std::optional<std::string> secondaryOwnerContact;
    std::optional<std::string> secondaryOwnerPager;
    std::optional<bool> includedInSolution;
    std::optional<std::string> solutionName;
    std::optional<std::string> hostOsName;
    std::optional<std::string> hostOsDescription;
    std::optional<std::string> hostOsVersion;
    std::optional<int> osType;
    std::optional<std::string> otherTypeDescription;
    int shutdownCause = 0;
    bool postErrOccurred = false;
    std::vector<std::uint8_t> postErrorCodes;
    std::vector<std::string> postErrorMessages;
    std::vector<std::string> cpldFirmwareVersions;
    bool rzChassisCpld = false;
    std::vector<Led> leds;
    std::vector<Blade> blades;

    bool operator==(const Server&) const = default;
};

struct SystemFirmware {
    std::optional<std::string> caption;
    std::optional<std::string> elementName;
    std::optional<std::string> version;
    std::optional<std::string> majminVersion;
    std::optional<std::string> identityInfo;
    std::optional<int> bootIndicator;
    std::optional<bool> active;
    /// Seconds since the epoch.
    std::optional<std::int64_t> releaseDate;

    bool operator==(const SystemFirmware&) const = default;
};

struct Machine {
    /// Nothing where the host has no class for them.
    std::optional<std::vector<HypervisorImage>> hypervisorImages;
    std::optional<Server> server;
    std::vector<SystemFirmware> systemFirmware;
    std::vector<Controller> controllers;

    bool operator==(const Machine&) const = default;
};

} // namespace ZOT::Inventory
