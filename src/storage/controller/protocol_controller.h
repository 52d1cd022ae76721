/*
 * Declares the protocol controller of an array controller and two associations, one to the array
 * system that contains it and one to the endpoint through which it is reached. The element relies
 * on ControllerElement for its index and controller data. Both associations take it by reference,
 * so it is constructed before them.
 */
#pragma once

#include "common/association.h"
#include "storage/controller/array_system.h"
#include "storage/controller/host_port.h"
#include "storage/model/elements.h"

#include <string_view>

namespace ZOT {

/// What exposes a controller's volumes to the host.
class ZOT_TASCSIProtocolController final : public ControllerElement {
public:
    static constexpr std::string_view className = "ZOT_TASCSIProtocolController";

    ZOT_TASCSIProtocolController(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                                 TroveArrayController& controller)
        : ControllerElement(logger, nameSpace, className, controllerIndex, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

// The array system is the whole and the protocol controller its part.
class ZOT_TAArraySystemSCSIProtocolController final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAArraySystemSCSIProtocolController(const Logger& logger, std::string_view nameSpace,
                                            const ZOT_TAArraySystem& arraySystem,
                                            const ZOT_TASCSIProtocolController& protocolController)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TAArraySystemSCSIProtocolController",
                                         {"GroupComponent", arraySystem},
                                         {"PartComponent", protocolController}) {}
};

// The endpoint is the AvailableSAP, the access point, and the protocol controller is the
// ManagedElement it gives access to. The caller must pass an endpoint and a protocol controller
// that belong together, as nothing here compares them.
class ZOT_TASCSIProtocolEndpointSCSIProtocolController final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TASCSIProtocolEndpointSCSIProtocolController(const Logger& logger, std::string_view nameSpace,
                                                     const ZOT_TASCSIProtocolEndpoint& endpoint,
                                                     const ZOT_TASCSIProtocolController& protocolController)
        : CmpiManagedInstanceAssociation(logger, nameSpace,
                                         "ZOT_TASCSIProtocolEndpointSCSIProtocolController",
                                         {"AvailableSAP", endpoint}, {"ManagedElement", protocolController}) {
    }
};

} // namespace ZOT
