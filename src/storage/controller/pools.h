/*
 * Declares the pools of a controller, their capabilities and the associations that connect them to
 * the array system, to each other and to the volumes. A pool or capabilities object for an array
 * keeps only the array's identifier and gets everything else from the controller through
 * ControllerElement. Two associations also compute a SpaceConsumed value, for which they hold a
 * reference to the pool's controller. Pools and capabilities must exist before the associations
 * that join them.
 */
#pragma once

#include "common/association.h"
#include "mra/mzd_array.h"
#include "storage/controller/array_system.h"
#include "storage/controller/volume.h"
#include "storage/model/elements.h"

#include <string>
#include <string_view>

namespace ZOT {

/// The raw space of all of a controller's disks.
class ZOT_TAPrimordialPool final : public ControllerElement {
public:
    // The same name is given to the base class, whose indexedName() supplies this pool's whole
    // InstanceID.
    static constexpr std::string_view className = "ZOT_TAPrimordialPool";

    ZOT_TAPrimordialPool(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                         TroveArrayController& controller)
        : ControllerElement(logger, nameSpace, className, controllerIndex, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

/// A configured array, which volumes are allocated from.
class ZOT_TAStoragePool final : public ControllerElement {
public:
    static constexpr std::string_view className = "ZOT_TAStoragePool";

    // The identifier is copied out of the array, so the array object may go away after
    // construction; the controller is still needed.
    ZOT_TAStoragePool(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                      const TroveArrayMZDArray& array, TroveArrayController& controller)
        : ControllerElement(logger, nameSpace, className, controllerIndex, controller),
          arrayId_(array.getArrayID()) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    // Ends the InstanceID after a dash and the PoolID after a colon, and appears in the
    // ElementName, so pools of one controller differ by it.
    std::string arrayId_;
};

/// The redundancy that the data disks allow. With an empty array identifier, it is the primordial pool's.
class ZOT_TAStorageCapabilities final : public ControllerElement {
public:
    static constexpr std::string_view className = "ZOT_TAStorageCapabilities";

    // An array object is needed even for the primordial pool's capabilities; it is then one whose
    // identifier is empty.
    ZOT_TAStorageCapabilities(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                              const TroveArrayMZDArray& array, TroveArrayController& controller)
        : ControllerElement(logger, nameSpace, className, controllerIndex, controller),
          arrayId_(array.getArrayID()) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    // Empty or not decides the form of both the InstanceID and the ElementName; the redundancy
    // figures do not depend on it.
    std::string arrayId_;
};

// The array system is the whole and the primordial pool a part of it.
class ZOT_TAArraySystemPrimordialPool final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAArraySystemPrimordialPool(const Logger& logger, std::string_view nameSpace,
                                    const ZOT_TAArraySystem& arraySystem,
                                    const ZOT_TAPrimordialPool& primordialPool)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TAArraySystemPrimordialPool",
                                         {"GroupComponent", arraySystem}, {"PartComponent", primordialPool}) {
    }
};

// Configured pools are parts of the array system directly, in the same roles as the primordial
// pool.
class ZOT_TAArraySystemStoragePool final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAArraySystemStoragePool(const Logger& logger, std::string_view nameSpace,
                                 const ZOT_TAArraySystem& arraySystem, const ZOT_TAStoragePool& pool)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TAArraySystemStoragePool",
                                         {"GroupComponent", arraySystem}, {"PartComponent", pool}) {}
};

// Meant for the capabilities built with an empty array identifier; the constructor does not check
// this, so the caller has to pass the matching pair.
class ZOT_TAPrimordialPoolStorageCapabilities final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAPrimordialPoolStorageCapabilities(const Logger& logger, std::string_view nameSpace,
                                            const ZOT_TAPrimordialPool& primordialPool,
                                            const ZOT_TAStorageCapabilities& capabilities)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TAPrimordialPoolStorageCapabilities",
                                         {"ManagedElement", primordialPool}, {"Capabilities", capabilities}) {
    }
};

// The caller pairs a pool with the capabilities of the same array, as the identifiers are not
// compared here.
class ZOT_TAStoragePoolStorageCapabilities final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAStoragePoolStorageCapabilities(const Logger& logger, std::string_view nameSpace,
                                         const ZOT_TAStoragePool& pool,
                                         const ZOT_TAStorageCapabilities& capabilities)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TAStoragePoolStorageCapabilities",
                                         {"ManagedElement", pool}, {"Capabilities", capabilities}) {}
};

/// Its SpaceConsumed is what is used on all the controller's disks.
class ZOT_TAPrimordialPoolStoragePool final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAPrimordialPoolStoragePool(const Logger& logger, std::string_view nameSpace,
                                    const ZOT_TAPrimordialPool& primordialPool, const ZOT_TAStoragePool& pool)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TAPrimordialPoolStoragePool",
                                         {"Dependent", pool}, {"Antecedent", primordialPool}),
          controller_(pool.getController()) {}

    // Overridden to add SpaceConsumed, which is computed anew from the last disk list at each
    // call.
    CmpiInstance getInstance() const override;

private:
    // Taken from the pool at construction and not owned, so the controller must outlive this
    // association.
    const TroveArrayController& controller_;
};

/// Its SpaceConsumed is that of all the controller's volumes together, not of this one.
class ZOT_TAStoragePoolStorageVolume final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAStoragePoolStorageVolume(const Logger& logger, std::string_view nameSpace,
                                   const ZOT_TAStoragePool& pool, const ZOT_TAStorageVolume& volume)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TAStoragePoolStorageVolume",
                                         {"Antecedent", pool}, {"Dependent", volume}),
          controller_(pool.getController()) {}

    // Sums the consumed bytes over the last logical disk list at each call, so the value follows
    // the controller's data without rebuilding the association.
    CmpiInstance getInstance() const override;

private:
    // A reference to the controller behind the pool, which has to stay alive as long as
    // getInstance() may be called.
    const TroveArrayController& controller_;
};

} // namespace ZOT
