/*
 * Declares the firmware of a programmable logic device and two associations between it and the
 * computer system. Both associations take the finished objects, so the firmware and the system
 * have to be created first.
 */
#pragma once

#include "common/association.h"
#include "server/computer_system.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ZOT {

/// The firmware of one programmable logic device.
class ZOT_CPLDFirmware final : public CmpiManagedInstance {
public:
    static constexpr std::string_view className = "ZOT_CPLDFirmware";

    /// Devices are counted from 0.
    ZOT_CPLDFirmware(const Logger& logger, std::string_view nameSpace, std::string version,
                     std::uint32_t index, bool rzChassisCPLD, std::string productName);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    // Appends a colon and the index, so "text" becomes "text:2" for the third device.
    std::string numbered(const std::string& text) const;

    std::string version_;
    std::uint32_t index_;
    // Chooses the backplane texts over the system ones; it has no part in the key, so the index
    // alone must tell devices of both kinds apart.
    bool rzChassisCPLD_;
    std::string productName_;
};

// The firmware is the Antecedent and the system the Dependent. getInstance adds the upgrade
// condition and the software status to them.
class ZOT_CPLDElementFirmwareIdentity final : public CmpiManagedInstanceAssociation {
public:
    ZOT_CPLDElementFirmwareIdentity(const Logger& logger, std::string_view nameSpace,
                                    const ZOT_ComputerSystem& computerSystem,
                                    const ZOT_CPLDFirmware& firmware)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_CPLDElementFirmwareIdentity",
                                         {"Antecedent", firmware}, {"Dependent", computerSystem}) {}

    CmpiInstance getInstance() const override;
};

// Carries nothing but its two references, so the getInstance of the base class is enough. Its
// constructor takes the firmware before the system, the other way round from the association
// above.
class ZOT_CPLDInstalledFirmwareIdentity final : public CmpiManagedInstanceAssociation {
public:
    ZOT_CPLDInstalledFirmwareIdentity(const Logger& logger, std::string_view nameSpace,
                                      const ZOT_CPLDFirmware& firmware,
                                      const ZOT_ComputerSystem& computerSystem)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_CPLDInstalledFirmwareIdentity",
                                         {"System", computerSystem}, {"InstalledSoftware", firmware}) {}
};

} // namespace ZOT
