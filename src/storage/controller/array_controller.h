/*
 * Declares the managed object for a controller and the association that places it in its array
 * system. Reading the object goes through getPath and getInstance, while the periodic work goes
 * through manageDynamic, which hands over to a status monitor owned by the object. The monitor
 * works on the same controller that the base class refers to.
 */
#pragma once

#include "common/association.h"
#include "storage/alerts/change_lists.h"
#include "storage/alerts/status_monitor.h"
#include "storage/controller/array_system.h"
#include "storage/model/elements.h"

#include <string_view>

namespace ZOT {

/// The controller itself: its status, cache, battery, ports and encryption.
class ZOT_TAArrayController final : public ControllerElement {
public:
    static constexpr std::string_view className = arrayControllerClassName;

    ZOT_TAArrayController(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                          TroveArrayController& controller)
        : ControllerElement(logger, nameSpace, className, controllerIndex, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

    /// One run of the controller's status monitor. `changes` is complete even when this throws.
    void manageDynamic(bool indicationsActive, Outbox& outbox, ChangeLists& changes) {
        monitor_.run(indicationsActive, outbox, changes);
    }

private:
    // Base classes are constructed before members, so the three accessors are ready when this
    // initializer calls them. The monitor is a member rather than a local of manageDynamic, so one
    // and the same monitor serves every run.
    StatusMonitor monitor_{logger(), getControllerIndex(), getController()};
};

// The array system is the group and the controller the part; swapping the two roles would turn the
// containment round.
class ZOT_TAArraySystemArrayController final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAArraySystemArrayController(const Logger& logger, std::string_view nameSpace,
                                     const ZOT_TAArraySystem& arraySystem,
                                     const ZOT_TAArrayController& arrayController)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TAArraySystemArrayController",
                                         {"GroupComponent", arraySystem},
                                         {"PartComponent", arrayController}) {}
};

} // namespace ZOT
