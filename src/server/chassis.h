/*
 * Declares the chassis and the association that makes it the Antecedent of the computer system.
 * Both take their data objects by value and keep them as members, so an instance can be built on
 * request without the caller's data.
 */
#pragma once

#include "common/association.h"
#include "mra/chassis_data.h"
#include "mra/computer_system_data.h"
#include "server/computer_system.h"

#include <string_view>

namespace ZOT {

/// The server's one chassis or, on the large-server platform, that of one blade.
class ZOT_ComputerSystemChassis final : public CmpiManagedInstance {
public:
    static constexpr std::string_view className = "ZOT_ComputerSystemChassis";

    ZOT_ComputerSystemChassis(const Logger& logger, std::string_view nameSpace,
                              ComputerSystemChassisMRADataObject blade, ComputerSystemMRADataObject system);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    CmpiInstance bladeInstance() const;
    CmpiInstance serverInstance() const;

    ComputerSystemChassisMRADataObject blade_;
    // Used on both platforms: it holds the flag that chooses between bladeInstance and
    // serverInstance, and it fills the latter.
    ComputerSystemMRADataObject system_;
};

class ZOT_ComputerSystemPackage final : public CmpiManagedInstanceAssociation {
public:
    ZOT_ComputerSystemPackage(const Logger& logger, std::string_view nameSpace,
                              const ZOT_ComputerSystemChassis& chassis,
                              const ZOT_ComputerSystem& computerSystem, ComputerSystemMRADataObject system);

    CmpiInstance getInstance() const override;

private:
    // Kept for the system's UUID, which neither reference supplies.
    ComputerSystemMRADataObject system_;
};

} // namespace ZOT
