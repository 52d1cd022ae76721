#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ZOT {

namespace Inventory {
struct Server;
}

namespace ChassisType {
inline constexpr int rackMount = 23;
inline constexpr int blade = 28;
} // namespace ChassisType

namespace HostOSType {
inline constexpr int hypervisor = 1;
inline constexpr int linuxSystem = 2;
} // namespace HostOSType

/// The firmware of the server's programmable logic devices.
struct CPLDFirmwareVersions {
    std::vector<std::string> versions;
    /// Whether the devices are those of an RZ chassis's backplane.
    bool rzChassisCPLD = false;
};

/// What the server said about itself at one moment. Copies share the values. A getter gives nothing for a
/// value that the server did not deliver.
class ComputerSystemMRADataObject {
public:
    explicit ComputerSystemMRADataObject(std::shared_ptr<const Inventory::Server> record);

    const std::optional<std::string>& getManufacturer() const;
    const std::optional<std::string>& getSystemProductName() const;
    const std::optional<std::string>& getSystemProductID() const;
    const std::optional<std::string>& getSystemSerialNumber() const;
    const std::optional<std::string>& getSystemSKUNumber() const;
    const std::optional<std::string>& getSystemHWVersion() const;
    const std::optional<std::string>& getSystemAssetTag() const;
    const std::optional<std::string>& getSystemUUID() const;
    const std::optional<std::string>& getSystemMACAddress() const;
    const std::optional<std::string>& getSystemCorrelatableId() const;
    const std::optional<std::string>& getSystemVirtualSerialNumber() const;
    const std::optional<std::string>& getSystemVirtualUUID() const;

    std::optional<int> getChassisType() const;
    const std::optional<std::string>& getChassisTypeDescription() const;
    std::optional<int> getTPMStatus() const;
    std::optional<bool> canSystemBeReset() const;
    /// Whether this is the large-server platform, which is made of blades.
    bool get_isStormkite() const;
    const std::optional<std::string>& getPartitionNumber() const;

    const std::optional<std::string>& getPrimaryOwnerName() const;
    const std::optional<std::string>& getPrimaryOwnerContact() const;
    const std::optional<std::string>& getPrimaryOwnerPager() const;
    const std::optional<std::string>& getSecondaryOwnerName() const;
    const std::optional<std::string>& getSecondaryOwnerContact() const;
    const std::optional<std::string>& getSecondaryOwnerPager() const;
    std::optional<bool> getIncludedInSolution() const;
    const std::optional<std::string>& getSolutionName() const;

    const std::optional<std::string>& getHostOSName() const;
    const std::optional<std::string>& getHostOSDescription() const;
    const std::optional<std::string>& getHostOSVersion() const;
    std::optional<int> getOSType() const;
    const std::optional<std::string>& getOtherTypeDescription() const;

    /// 0 when there is nothing to report.
    int getShutdownCause() const;
    /// Whether the power-on self-test found errors.
    bool getPostErrOccurred() const;
    const std::vector<std::uint8_t>& getPostErrorCodes() const;
    const std::vector<std::string>& getPostErrorMessages() const;
    CPLDFirmwareVersions getCPLDFirmwareVersion() const;

private:
    friend class ComputerSystemMRA;

    std::shared_ptr<const Inventory::Server> record_;
};

} // namespace ZOT
