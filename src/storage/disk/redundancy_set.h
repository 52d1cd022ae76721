#pragma once

#include "storage/model/elements.h"

#include <cstdint>
#include <string_view>

namespace ZOT {

/// Stands for a logical disk that has spares, and says whether one of them is still to be had.
class ZOT_TAStorageRedundancySet final : public LogicalDiskElement {
public:
    static constexpr std::string_view className = "ZOT_TAStorageRedundancySet";

    ZOT_TAStorageRedundancySet(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                               const TroveArrayLogicalDisk& disk, TroveArrayController& controller)
        : LogicalDiskElement(logger, nameSpace, className, controllerIndex, disk, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

    /// Works the status out, once in each update cycle. A change is logged, but raises no alert.
    void manageDynamic(bool indicationsActive);

private:
    enum class RedundancyStatus : std::uint16_t { fullyRedundant = 2, redundancyLost = 4 };

    RedundancyStatus status_ = RedundancyStatus::fullyRedundant;
};

} // namespace ZOT
