#pragma once

#include "common/association.h"
#include "mra/computer_system_data.h"
#include "server/computer_system.h"

#include <string_view>

namespace ZOT {

inline constexpr std::string_view providerVersion = "03.12.10";

/// This package of providers.
class ZOT_ZOTSoftwareIdentity final : public CmpiManagedInstance {
public:
    static constexpr std::string_view className = "ZOT_ZOTSoftwareIdentity";

    ZOT_ZOTSoftwareIdentity(const Logger& logger, std::string_view nameSpace,
                            ComputerSystemMRADataObject system);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    ComputerSystemMRADataObject system_;
};

class ZOT_ZOTInstalledSoftwareIdentity final : public CmpiManagedInstanceAssociation {
public:
    ZOT_ZOTInstalledSoftwareIdentity(const Logger& logger, std::string_view nameSpace,
                                     const ZOT_ZOTSoftwareIdentity& software,
                                     const ZOT_ComputerSystem& computerSystem)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_ZOTInstalledSoftwareIdentity",
                                         {"InstalledSoftware", software}, {"System", computerSystem}) {}
};

} // namespace ZOT
