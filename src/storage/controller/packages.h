/*
 * Declares three views of one controller board, two packages and a product, and the associations
 * that link them to each other, to the array system and to the array controller. The views take
 * the same index and controller and pass them to ControllerElement. Each association names its two
 * ends by role and receives them as existing objects, so the elements have to be built before the
 * associations.
 */
#pragma once

#include "common/association.h"
#include "storage/controller/array_controller.h"
#include "storage/controller/array_system.h"
#include "storage/model/elements.h"

#include <string_view>

namespace ZOT {

/// The controller board, as the package of the array system.
class ZOT_TAPhysicalPackage final : public ControllerElement {
public:
    // Besides naming the class to the base, this is the CreationClassName key in the path, so
    // changing it changes the identity that clients see.
    static constexpr std::string_view className = "ZOT_TAPhysicalPackage";

    ZOT_TAPhysicalPackage(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                          TroveArrayController& controller)
        : ControllerElement(logger, nameSpace, className, controllerIndex, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

/// The same board, as the package of the array controller.
class ZOT_TAArrayControllerPhysicalPackage final : public ControllerElement {
public:
    // Also a path key; it must differ from the name of the other package class, since both use
    // systemName() as their Tag.
    static constexpr std::string_view className = "ZOT_TAArrayControllerPhysicalPackage";

    ZOT_TAArrayControllerPhysicalPackage(const Logger& logger, std::string_view nameSpace,
                                         int controllerIndex, TroveArrayController& controller)
        : ControllerElement(logger, nameSpace, className, controllerIndex, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

/// The board as a product. Its path changes with the model and the firmware version.
class ZOT_TAProduct final : public ControllerElement {
public:
    static constexpr std::string_view className = "ZOT_TAProduct";

    // The controller is taken by non-const reference, as the base class expects, though both
    // overrides here are const and only read its last data.
    ZOT_TAProduct(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                  TroveArrayController& controller)
        : ControllerElement(logger, nameSpace, className, controllerIndex, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

// The array system is the Dependent and the board its Antecedent: the system relies on the board,
// not the other way round.
class ZOT_TAPhysicalPackageArraySystem final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAPhysicalPackageArraySystem(const Logger& logger, std::string_view nameSpace,
                                     const ZOT_TAPhysicalPackage& package,
                                     const ZOT_TAArraySystem& arraySystem)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TAPhysicalPackageArraySystem",
                                         {"Dependent", arraySystem}, {"Antecedent", package}) {}
};

// The same relation for the second view of the board, with the array controller as the Dependent.
class ZOT_TAArrayControllerPhysicalPackageArrayController final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAArrayControllerPhysicalPackageArrayController(
        const Logger& logger, std::string_view nameSpace,
        const ZOT_TAArrayControllerPhysicalPackage& controllerPackage,
        const ZOT_TAArrayController& arrayController)
        : CmpiManagedInstanceAssociation(logger, nameSpace,
                                         "ZOT_TAArrayControllerPhysicalPackageArrayController",
                                         {"Dependent", arrayController}, {"Antecedent", controllerPackage}) {}
};

// Nests the two views of the board: the array controller's package is the part, the array system's
// package the whole.
class ZOT_TAPhysicalPackageArrayControllerPhysicalPackage final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAPhysicalPackageArrayControllerPhysicalPackage(
        const Logger& logger, std::string_view nameSpace, const ZOT_TAPhysicalPackage& package,
        const ZOT_TAArrayControllerPhysicalPackage& controllerPackage)
        : CmpiManagedInstanceAssociation(logger, nameSpace,
                                         "ZOT_TAPhysicalPackageArrayControllerPhysicalPackage",
                                         {"PartComponent", controllerPackage}, {"GroupComponent", package}) {}
};

// Here the product is the whole and the array system's package its part; the array controller's
// package is reached only through the association above.
class ZOT_TAProductPhysicalPackage final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAProductPhysicalPackage(const Logger& logger, std::string_view nameSpace,
                                 const ZOT_TAProduct& product, const ZOT_TAPhysicalPackage& package)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TAProductPhysicalPackage",
                                         {"GroupComponent", product}, {"PartComponent", package}) {}
};

} // namespace ZOT
