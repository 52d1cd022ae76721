// The views of logical and physical disks. They know their disk by number or position, not by serial number,
// so they are all made anew when a controller's disks change.
#pragma once

#include "common/operational_status.h"
#include "storage/views/view.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ZOT {

class KVVC_TAStorageVolume final : public View {
public:
    static constexpr std::string_view className = "KVVC_TAStorageVolume";

    KVVC_TAStorageVolume(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                         std::uint32_t logicalVolumeNumber, TroveArrayController& controller);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    std::string details(const TroveArrayLogicalDisk& disk) const;
    HealthState _getHealthState(const TroveArrayLogicalDisk& disk) const;

    std::uint32_t logicalVolumeNumber_;
    std::string deviceId_;
    /// In the controller's list of physical disks: the data disks, then the spares.
    std::vector<std::size_t> memberPositions_;
};

class KVVC_TAStorageExtent final : public View {
public:
    static constexpr std::string_view className = "KVVC_TAStorageExtent";

    /// `position` is the disk's in the controller's list of physical disks, from 0.
    KVVC_TAStorageExtent(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                         std::size_t position, TroveArrayController& controller);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    /// Null when the list has become too short.
    const TroveArrayPhysicalDisk* findIn(const PhysicalDiskList& disks) const;
    HealthState _getHealthState(const TroveArrayPhysicalDisk& disk) const;

    std::size_t position_;
    std::string deviceId_;
};

} // namespace ZOT
