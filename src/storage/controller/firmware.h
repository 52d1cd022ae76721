/*
 * Declares the firmware object of a controller and the two associations that link it to the array
 * system. The object reads through its ControllerElement base and has no fields of its own, while
 * the associations only pass their class name and both ends to their bases.
 */
#pragma once

#include "storage/controller/array_system.h"
#include "storage/model/elements.h"
#include "storage/model/software_identity.h"

#include <string_view>

namespace ZOT {

/// The firmware that a controller runs.
class ZOT_TAFirmware final : public ControllerElement {
public:
    static constexpr std::string_view className = "ZOT_TAFirmware";

    ZOT_TAFirmware(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                   TroveArrayController& controller)
        : ControllerElement(logger, nameSpace, className, controllerIndex, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

// Says that the firmware is installed on the array system.
class ZOT_TAArraySystemFirmware final : public InstalledSoftwareAssociation {
public:
    ZOT_TAArraySystemFirmware(const Logger& logger, std::string_view nameSpace,
                              const ZOT_TAArraySystem& arraySystem, const ZOT_TAFirmware& firmware)
        : InstalledSoftwareAssociation(logger, nameSpace, "ZOT_TAArraySystemFirmware", arraySystem,
                                       firmware) {}
};

// Says which software belongs to the array system. The constructor takes the firmware first, but
// the base class expects the system before the software, so the two are swapped on the way.
class ZOT_TAFirmwareArraySystem final : public ElementSoftwareAssociation {
public:
    ZOT_TAFirmwareArraySystem(const Logger& logger, std::string_view nameSpace,
                              const ZOT_TAFirmware& firmware, const ZOT_TAArraySystem& arraySystem)
        : ElementSoftwareAssociation(logger, nameSpace, "ZOT_TAFirmwareArraySystem", arraySystem, firmware) {}
};

} // namespace ZOT
