/*
 * Declares the driver of a controller as a managed object, with two associations that tie it to
 * the array system. The driver class does not derive from ControllerElement and holds no reference
 * to the controller, just values copied at construction. The associations take finished objects,
 * so the driver and the array system must be created first.
 */
#pragma once

#include "common/managed_instance.h"
#include "mra/controller_data.h"
#include "storage/controller/array_system.h"
#include "storage/model/software_identity.h"

#include <string>
#include <string_view>

namespace ZOT {

/// The host's driver for a controller, as it was when the provider was loaded.
class ZOT_TASoftwareIdentityDriver final : public CmpiManagedInstance {
public:
    static constexpr std::string_view className = "ZOT_TASoftwareIdentityDriver";

    // The data is read here and not kept, so later changes to it do not reach this object.
    ZOT_TASoftwareIdentityDriver(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                                 const TroveArrayControllerData& data);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    int controllerIndex_;
    std::string name_;
    // As delivered, including any prefix and suffix; empty if there was none. The numeric part is
    // cut out anew for each instance.
    std::string version_;
    // Manufacturer and model. If one was not delivered, just the other remains.
    std::string product_;
};

class ZOT_TAInstalledSoftwareIdentityDriver final : public InstalledSoftwareAssociation {
public:
    ZOT_TAInstalledSoftwareIdentityDriver(const Logger& logger, std::string_view nameSpace,
                                          const ZOT_TAArraySystem& arraySystem,
                                          const ZOT_TASoftwareIdentityDriver& driver)
        : InstalledSoftwareAssociation(logger, nameSpace, "ZOT_TAInstalledSoftwareIdentityDriver",
                                       arraySystem, driver) {}
};

// The driver comes first in this constructor but second in the base class, which takes the system
// before the software.
class ZOT_TAElementSoftwareIdentityDriver final : public ElementSoftwareAssociation {
public:
    ZOT_TAElementSoftwareIdentityDriver(const Logger& logger, std::string_view nameSpace,
                                        const ZOT_TASoftwareIdentityDriver& driver,
                                        const ZOT_TAArraySystem& arraySystem)
        : ElementSoftwareAssociation(logger, nameSpace, "ZOT_TAElementSoftwareIdentityDriver", arraySystem,
                                     driver) {}
};

} // namespace ZOT
