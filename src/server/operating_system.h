/*
 * Declares the operating-system object and the two associations that tie it to the computer
 * system. The associations are built from both finished objects, so those must be made first.
 */
#pragma once

#include "common/association.h"
#include "mra/computer_system_data.h"
#include "server/computer_system.h"
#include "server/hypervisor.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace ZOT {

class ZOT_OperatingSystem final : public CmpiManagedInstance {
public:
    // Serves as the class name given to the base and as the CreationClassName key, so changing it
    // changes the object's path.
    static constexpr std::string_view className = "ZOT_OperatingSystem";

    ZOT_OperatingSystem(const Logger& logger, std::string_view nameSpace, ComputerSystemMRADataObject data,
                        std::shared_ptr<const HypervisorRecord> hypervisor);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    ComputerSystemMRADataObject data_;
    // Shared ownership keeps the record alive as long as this object. It is const here because the
    // object only reads it; look-ups are started elsewhere.
    std::shared_ptr<const HypervisorRecord> hypervisor_;
};

// The operating system is the Antecedent and the computer system the Dependent.
class ZOT_RunningOS final : public CmpiManagedInstanceAssociation {
public:
    ZOT_RunningOS(const Logger& logger, std::string_view nameSpace,
                  const ZOT_OperatingSystem& operatingSystem, const ZOT_ComputerSystem& computerSystem)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_RunningOS", {"Antecedent", operatingSystem},
                                         {"Dependent", computerSystem}) {}
};

// Joins the same two objects under other roles: the operating system is the part, the computer
// system the group.
class ZOT_InstalledOS final : public CmpiManagedInstanceAssociation {
public:
    ZOT_InstalledOS(const Logger& logger, std::string_view nameSpace,
                    const ZOT_OperatingSystem& operatingSystem, const ZOT_ComputerSystem& computerSystem)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_InstalledOS",
                                         {"PartComponent", operatingSystem},
                                         {"GroupComponent", computerSystem}) {}
};

/// The server's kind of operating system as a value of CIM's OSType.
std::uint16_t cimOSType(const ComputerSystemMRADataObject& data);

} // namespace ZOT
