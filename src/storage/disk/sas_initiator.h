// The controller's side of SAS: a port and an endpoint for each of its ports.
#pragma once

#include "common/association.h"
#include "storage/controller/array_system.h"
#include "storage/controller/port_controller.h"
#include "storage/model/elements.h"

#include <string>
#include <string_view>
#include <utility>

namespace ZOT {

/// An object of one of the controller's ports.
class InitiatorElement : public ControllerElement {
public:
    // Compared with the port of a disk's path in initiatorEndpointMatches, so it has to be spelled
    // the way the paths spell it.
    const std::string& getPortName() const { return portName_; }

protected:
    // Protected, as this class serves only as a base. The name is taken by value and moved into
    // the member, so the object owns its text and does not depend on the caller's string.
    InitiatorElement(const Logger& logger, std::string_view nameSpace, std::string_view className,
                     int controllerIndex, TroveArrayController& controller, std::string portName)
        : ControllerElement(logger, nameSpace, className, controllerIndex, controller),
          portName_(std::move(portName)) {}

    /// The text of the object's own key.
    std::string portIdentity() const;

private:
    // Part of the object's key through portIdentity. It has no setter, so the path does not change
    // because of it during the object's life.
    std::string portName_;
};

// The port itself, with its key under DeviceID. The endpoint class below stands for the protocol
// spoken on the same port.
class ZOT_TAISASPort final : public InitiatorElement {
public:
    static constexpr std::string_view className = "ZOT_TAISASPort";

    // The controller is held by reference in the base class, so it must outlive this object. The
    // index has to belong to that same controller, because the key may be built from it.
    ZOT_TAISASPort(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                   TroveArrayController& controller, const std::string& portName)
        : InitiatorElement(logger, nameSpace, className, controllerIndex, controller, portName) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

// Its key goes under Name, not DeviceID. It is also the Initiator end of
// ZOT_TASCSIInitiatorTargetLogicalUnitPath, which leads on to a disk.
class ZOT_TAISASSCSIProtocolEndpoint final : public InitiatorElement {
public:
    static constexpr std::string_view className = "ZOT_TAISASSCSIProtocolEndpoint";

    ZOT_TAISASSCSIProtocolEndpoint(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                                   TroveArrayController& controller, const std::string& portName)
        : InitiatorElement(logger, nameSpace, className, controllerIndex, controller, portName) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

// Makes the port a part of the array system, which is the GroupComponent.
class ZOT_TAArraySystemISASPort final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAArraySystemISASPort(const Logger& logger, std::string_view nameSpace,
                              const ZOT_TAArraySystem& arraySystem, const ZOT_TAISASPort& port)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TAArraySystemISASPort",
                                         {"GroupComponent", arraySystem}, {"PartComponent", port}) {}
};

// The endpoint depends on the array system here, whereas the port is linked to the system as a
// part of it. The role names therefore differ from those of the link above, and clients that
// follow roles see that difference.
class ZOT_TAArraySystemISASSCSIProtocolEndpoint final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAArraySystemISASSCSIProtocolEndpoint(const Logger& logger, std::string_view nameSpace,
                                              const ZOT_TAArraySystem& arraySystem,
                                              const ZOT_TAISASSCSIProtocolEndpoint& endpoint)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TAArraySystemISASSCSIProtocolEndpoint",
                                         {"Antecedent", arraySystem}, {"Dependent", endpoint}) {}
};

// Joins a port to the endpoint that runs on it, the port being the Antecedent.
class ZOT_TAISASPortISASSCSIProtocolEndpoint final : public CmpiManagedInstanceAssociation {
public:
    // Nothing here compares the two ends. The caller has to pair objects with the same controller
    // index and the same port name.
    ZOT_TAISASPortISASSCSIProtocolEndpoint(const Logger& logger, std::string_view nameSpace,
                                           const ZOT_TAISASPort& port,
                                           const ZOT_TAISASSCSIProtocolEndpoint& endpoint)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TAISASPortISASSCSIProtocolEndpoint",
                                         {"Dependent", endpoint}, {"Antecedent", port}) {}
};

// The port depends on the port controller. The ends are listed in the reverse order of the
// parameters, so go by the role names when changing them.
class ZOT_TAPortControllerISASPort final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAPortControllerISASPort(const Logger& logger, std::string_view nameSpace,
                                 const ZOT_TAPortController& portController, const ZOT_TAISASPort& port)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TAPortControllerISASPort",
                                         {"Dependent", port}, {"Antecedent", portController}) {}
};

} // namespace ZOT
