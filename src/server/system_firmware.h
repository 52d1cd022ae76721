#pragma once

#include "common/association.h"
#include "mra/system_firmware.h"

#include <string_view>
#include <vector>

namespace ZOT {

/// One image of the system firmware.
class ZOT_SystemFirmware final : public CmpiManagedInstance {
public:
    static constexpr std::string_view className = "ZOT_SystemFirmware";

    /// Images are counted from 1.
    ZOT_SystemFirmware(const Logger& logger, std::string_view nameSpace, SFWMRADataObject image, int index);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    SFWMRADataObject image_;
    int index_;
};

/// Joins an image to the computer system, which it knows by its path alone: the images are published even
/// when the computer system is not. Logs each operation.
class SystemFirmwareAssociation : public CmpiManagedInstanceAssociation {
public:
    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
    std::vector<AssociatedPath> getAssociatedPath(const CmpiObjectPath& path,
                                                  const CmpiName& role) const override;

protected:
    using CmpiManagedInstanceAssociation::CmpiManagedInstanceAssociation;
};

class ZOT_SystemElementFirmwareIdentity final : public SystemFirmwareAssociation {
public:
    ZOT_SystemElementFirmwareIdentity(const Logger& logger, std::string_view nameSpace,
                                      const SFWMRADataObject& image, const CmpiObjectPath& computerSystem,
                                      const ZOT_SystemFirmware& firmware)
        : SystemFirmwareAssociation(logger, nameSpace, "ZOT_SystemElementFirmwareIdentity",
                                    {"Antecedent", firmware}, {"Dependent", computerSystem}),
          active_(image.getSFWActive().value_or(true)) {}

    CmpiInstance getInstance() const override;

private:
    bool active_;
};

class ZOT_SystemInstalledFirmwareIdentity final : public SystemFirmwareAssociation {
public:
    ZOT_SystemInstalledFirmwareIdentity(const Logger& logger, std::string_view nameSpace,
                                        const CmpiObjectPath& computerSystem,
                                        const ZOT_SystemFirmware& firmware)
        : SystemFirmwareAssociation(logger, nameSpace, "ZOT_SystemInstalledFirmwareIdentity",
                                    {"System", computerSystem}, {"InstalledSoftware", firmware}) {}
};

} // namespace ZOT
