/*
 * Declares the port device view of a controller and the associations that place it under the array
 * system, the board and the computer system. The device takes its data from the controller through
 * ControllerElement. It must be built before the associations, which receive it by reference.
 */
#pragma once

#include "common/association.h"
#include "storage/controller/array_system.h"
#include "storage/controller/packages.h"
#include "storage/model/elements.h"

#include <string_view>

namespace ZOT {

/// The controller as the device that drives the ports to the disks.
class ZOT_TAPortController final : public ControllerElement {
public:
    static constexpr std::string_view className = "ZOT_TAPortController";

    ZOT_TAPortController(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                         TroveArrayController& controller)
        : ControllerElement(logger, nameSpace, className, controllerIndex, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

// SameElement and SystemElement state that both ends are views of one thing, not a whole and its
// part.
class ZOT_TAArraySystemPortController final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAArraySystemPortController(const Logger& logger, std::string_view nameSpace,
                                    const ZOT_TAArraySystem& arraySystem,
                                    const ZOT_TAPortController& portController)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TAArraySystemPortController",
                                         {"SameElement", arraySystem}, {"SystemElement", portController}) {}
};

// The port controller is the Dependent here because it is realised by the board, which is the
// Antecedent.
class ZOT_TAPhysicalPackagePortController final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAPhysicalPackagePortController(const Logger& logger, std::string_view nameSpace,
                                        const ZOT_TAPhysicalPackage& package,
                                        const ZOT_TAPortController& portController)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TAPhysicalPackagePortController",
                                         {"Dependent", portController}, {"Antecedent", package}) {}
};

// Makes the port controller a part of the computer system.
class ZOT_TAComputerSystemPortController final : public CmpiManagedInstanceAssociation {
public:
    // The computer system comes as an object path instead of an element, so the caller needs only
    // its path and no instance of it.
    ZOT_TAComputerSystemPortController(const Logger& logger, std::string_view nameSpace,
                                       const CmpiObjectPath& computerSystem,
                                       const ZOT_TAPortController& portController)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TAComputerSystemPortController",
                                         {"GroupComponent", computerSystem},
                                         {"PartComponent", portController}) {}
};

} // namespace ZOT
