/*
 * Declares two location elements for a controller and the associations that tie each of them to a
 * package of the controller board. Both elements hand their index and controller to
 * ControllerElement and override only the path and the instance. The associations are built from
 * finished elements, so a package and its location must be constructed first.
 */
#pragma once

#include "common/association.h"
#include "storage/controller/packages.h"
#include "storage/model/elements.h"

#include <string_view>

namespace ZOT {

/// Where the controller sits, by its slot number.
class ZOT_TAArraySystemLocation final : public ControllerElement {
public:
    // Handed to the base class as the class name of the element.
    static constexpr std::string_view className = "ZOT_TAArraySystemLocation";

    ZOT_TAArraySystemLocation(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                              TroveArrayController& controller)
        : ControllerElement(logger, nameSpace, className, controllerIndex, controller) {}

    // The position in this path is the PCI slot number, or the controller index when the
    // controller is not in a PCI slot.
    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

/// The same place, by the printable form of its location record.
class ZOT_TAArrayControllerLocation final : public ControllerElement {
public:
    static constexpr std::string_view className = "ZOT_TAArrayControllerLocation";

    ZOT_TAArrayControllerLocation(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                                  TroveArrayController& controller)
        : ControllerElement(logger, nameSpace, className, controllerIndex, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

// Pairs the array system's package with the location by slot number; the package is the Element
// and the place its PhysicalLocation.
class ZOT_TAPhysicalPackageArraySystemLocation final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAPhysicalPackageArraySystemLocation(const Logger& logger, std::string_view nameSpace,
                                             const ZOT_TAPhysicalPackage& package,
                                             const ZOT_TAArraySystemLocation& location)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TAPhysicalPackageArraySystemLocation",
                                         {"PhysicalLocation", location}, {"Element", package}) {}
};

// Pairs the array controller's package with the location in printable form, in the same roles as
// the association above.
class ZOT_TAArrayControllerPhysicalPackageArrayControllerLocation final
    : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAArrayControllerPhysicalPackageArrayControllerLocation(
        const Logger& logger, std::string_view nameSpace, const ZOT_TAArrayControllerPhysicalPackage& package,
        const ZOT_TAArrayControllerLocation& location)
        : CmpiManagedInstanceAssociation(logger, nameSpace,
                                         "ZOT_TAArrayControllerPhysicalPackageArrayControllerLocation",
                                         {"PhysicalLocation", location}, {"Element", package}) {}
};

} // namespace ZOT
