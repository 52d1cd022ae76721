/*
 * Carries out one update cycle in fixed steps: every array controller gets its turn, the planned
 * removals and additions are applied, status is rolled up, views are refreshed and group status
 * goes to the outbox. The turns only fill the shared work lists, and applyChanges is where these
 * reach the collection. Exceptions from the turns are held back until the end, while one from a
 * later step leaves run at once.
 */
#include "storage/core/update_cycle.h"

#include "storage/controller/array_controller.h"
#include "storage/controller/storage_collection.h"
#include "storage/core/controller_turn.h"
#include "storage/disk/redundancy_set.h"
#include "storage/views/views.h"

#include <unordered_set>

namespace ZOT {

void UpdateCycle::run() {
    examineControllers();
    applyChanges();
    // Follows applyChanges so that the roll-up covers the objects just added and none of those
    // just removed.
    rollUpStatus();
    _updateViewClassInstances(logger_, collection_);
    postStatus();
    if (firstFailure_) {
        std::rethrow_exception(firstFailure_);
    }
}

template <class Step>
void UpdateCycle::attempt(Step step) {
    try {
        step();
    } catch (...) {
        // Only the first exception is kept. If the monitor of one controller and the planning of
        // the next both throw, run rethrows the monitor's.
        if (!firstFailure_) {
            firstFailure_ = std::current_exception();
        }
    }
}

void UpdateCycle::examineControllers() {
    for (ZOT_TAArrayController* arrayController : collection_.instancesOf<ZOT_TAArrayController>()) {
        ControllerTurn turn(logger_, collection_, *arrayController, work_);
        // Monitoring and planning are attempted separately, so a controller's changes are still
        // planned after its monitor has thrown.
        attempt([&] { turn.runMonitor(indicationsActive_, outbox_); });
        attempt([&] { turn.planChanges(); });
    }
}

void UpdateCycle::applyChanges() {
    // Associations go before the objects they join. Their list must also be drawn up while those
    // objects still exist, since it is found from them.
    remove("removing association instances %d:", associationsToRemove());
    remove("removing instances %d:", work_.instancesToRemove);
    logger_.info("adding instances %d:", work_.instancesToAdd.size());
    collection_.createInstances(work_.instancesToAdd);
}

// Joins two lists that can overlap, as a link may be due for removal both in its own right and
// because an end goes. With orphans A and B and linksToRemove B and C, the result is A, B, C.
// Listing B twice would delete it through a dangling pointer the second time.
std::vector<const CmpiManagedInstance*> UpdateCycle::associationsToRemove() const {
    const std::vector<const Association*> orphans = collection_.associationsOf(work_.instancesToRemove);
    const std::unordered_set listed(orphans.begin(), orphans.end());

    std::vector<const CmpiManagedInstance*> associations(orphans.begin(), orphans.end());
    for (const Association* link : work_.linksToRemove) {
        if (!listed.contains(link)) {
            associations.push_back(link);
        }
    }
    return associations;
}

void UpdateCycle::remove(std::string_view heading, const std::vector<const CmpiManagedInstance*>& instances) {
    logger_.info(heading, instances.size());
    // Positions count from zero: a heading that reports 3 is followed by entries 0 to 2.
    for (std::size_t position = 0; position < instances.size(); ++position) {
        logger_.info("removing instance %d:", position);
        collection_.deleteInstance(*instances[position]);
        logger_.info("removed instance %d:", position);
    }
}

void UpdateCycle::rollUpStatus() {
    logger_.info("starting array system manage dynamic");
    const std::vector<ZOT_TAArraySystem*> arraySystems = collection_.instancesOf<ZOT_TAArraySystem>();
    // Array systems take their turn first, because the storage groups are then handed the same
    // list.
    for (ZOT_TAArraySystem* arraySystem : arraySystems) {
        arraySystem->manageDynamic(indicationsActive_);
    }
    for (auto* group : collection_.instancesOf<ZOT_TAStorageSpecificCollection>()) {
        group->manageDynamic(indicationsActive_, arraySystems);
    }
    for (auto* set : collection_.instancesOf<ZOT_TAStorageRedundancySet>()) {
        set->manageDynamic(indicationsActive_);
    }
}

void UpdateCycle::postStatus() {
    for (const auto* group : collection_.instancesOf<ZOT_TAStorageSpecificCollection>()) {
        outbox_.addGroupStatus(logger_, group->getInstance());
    }
}

} // namespace ZOT
