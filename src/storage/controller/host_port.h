/*
 * Declares the port and the SCSI endpoint through which a host reaches a controller, and the three
 * associations that join them with the array system. Port and endpoint are both views of one
 * controller and hold no state of their own. The associations form a triangle: system to port,
 * system to endpoint, and port to endpoint. All three take existing objects, so they come last
 * when a controller's objects are set up.
 */
#pragma once

#include "common/association.h"
#include "storage/controller/array_system.h"
#include "storage/model/elements.h"

#include <string_view>

namespace ZOT {

/// The device-attach port, through which the host reaches the controller.
class ZOT_TADAPort final : public ControllerElement {
public:
    static constexpr std::string_view className = "ZOT_TADAPort";

    // The controller is taken by non-const reference and handed to the base class, as for the
    // other elements of a controller.
    ZOT_TADAPort(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                 TroveArrayController& controller)
        : ControllerElement(logger, nameSpace, className, controllerIndex, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

/// The SCSI target that the controller presents on that port.
class ZOT_TASCSIProtocolEndpoint final : public ControllerElement {
public:
    static constexpr std::string_view className = "ZOT_TASCSIProtocolEndpoint";

    ZOT_TASCSIProtocolEndpoint(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                               TroveArrayController& controller)
        : ControllerElement(logger, nameSpace, className, controllerIndex, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

// Containment: the port is a part of the array system.
class ZOT_TAArraySystemDAPort final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAArraySystemDAPort(const Logger& logger, std::string_view nameSpace,
                            const ZOT_TAArraySystem& arraySystem, const ZOT_TADAPort& port)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TAArraySystemDAPort",
                                         {"GroupComponent", arraySystem}, {"PartComponent", port}) {}
};

// A dependency rather than containment: the endpoint depends on the array system, hence Antecedent
// and Dependent in place of the group and part roles used for the port.
class ZOT_TAArraySystemSCSIProtocolEndpoint final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAArraySystemSCSIProtocolEndpoint(const Logger& logger, std::string_view nameSpace,
                                          const ZOT_TAArraySystem& arraySystem,
                                          const ZOT_TASCSIProtocolEndpoint& endpoint)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TAArraySystemSCSIProtocolEndpoint",
                                         {"Antecedent", arraySystem}, {"Dependent", endpoint}) {}
};

// The endpoint depends on the port that carries it. The dependent end is listed first here, unlike
// in the association above, so check the role names and not the positions when changing either.
class ZOT_TADAPortSCSIProtocolEndpoint final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TADAPortSCSIProtocolEndpoint(const Logger& logger, std::string_view nameSpace,
                                     const ZOT_TADAPort& port, const ZOT_TASCSIProtocolEndpoint& endpoint)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TADAPortSCSIProtocolEndpoint",
                                         {"Dependent", endpoint}, {"Antecedent", port}) {}
};

} // namespace ZOT
