/*
 * Carries one controller through an update cycle in two steps: runMonitor has the change lists
 * filled, then planChanges turns them into work for the work lists. The steps share changes_, so
 * planning ahead of the monitor would start from empty lists. Objects created on the way are
 * entered in the model, where later steps look them up to link to them.
 */
#include "storage/core/controller_turn.h"

#include "storage/core/membership.h"

#include <algorithm>

namespace ZOT {
namespace {

bool hasTargetFor(const DiskObjects& objects, const TroveArrayPhysicalPath& path) {
    return std::ranges::count(objects.targetPorts, path.getPort(), &ZOT_TATSASPort::getPort) != 0;
}

/// The index is part of the target's keys. 0 is only for a path that the disk came with.
int freePathIndex(const DiskObjects& objects) {
    // Takes the lowest free number from 1 up: targets with 0, 1 and 3 give 2.
    int index = 1;
    while (std::ranges::count(objects.targetPorts, index, &ZOT_TATSASPort::getPathIndex) != 0) {
        ++index;
    }
    return index;
}

} // namespace

// The other members are initialised from these references, in the order in which the class
// declares them, so the references have to stay declared ahead of model_, survey_, ledger_ and
// families_.
ControllerTurn::ControllerTurn(const Logger& logger, const MemberStore& store,
                               ZOT_TAArrayController& arrayController, WorkLists& work)
    : logger_(logger), store_(store), arrayController_(arrayController), work_(work) {
    logger_.info("handling controller");
    model_.storagePool = objectsOf<ZOT_TAStoragePool>(store_, model_.controllerIndex).at(0);
    logger_.info("found storage pool");
}

void ControllerTurn::runMonitor(bool indicationsActive, Outbox& outbox) {
    arrayController_.manageDynamic(indicationsActive, outbox, changes_);
    logger_.info("returned from manage dynamic");
    logListSizes();
}

void ControllerTurn::planChanges() {
    // What exists already goes into the survey and the ledger before the steps below use either of
    // them.
    if (changes_.renewed) {
        survey_.run(store_);
        ledger_.enterExisting(store_, model_.controllerIndex);
    }
    if (changes_.elementsCameOrWent()) {
        createFamilies();
    }
    for (const TroveArrayPhysicalDisk& disk : changes_.pathChangePhysicalDisks) {
        followPathChange(disk, changes_.pathChangePhysicalDisks.positionOf(disk));
    }
    // Runs last, so that the model and the ledger it is given already reflect the enclosures,
    // disks and volumes created above.
    MembershipStep(logger_, store_, changes_, model_, ledger_, work_).run();
}

void ControllerTurn::logListSizes() const {
    logger_.info("number of current enclosures %d:", changes_.currentEnclosures.size());
    logger_.info("number of new enclosures %d:", changes_.newEnclosures.size());
    logger_.info("number of removed enclosures %d:", changes_.removedEnclosures.size());
    logger_.info("number of path change enclosures %d:", changes_.pathChangeEnclosures.size());
    logger_.info("number of current logical disks %d:", changes_.currentLogicalDisks.size());
    logger_.info("number of new logical disks %d:", changes_.newLogicalDisks.size());
    logger_.info("number of removed logical disks %d:", changes_.removedLogicalDisks.size());
    logger_.info("number of current physical disks %d:", changes_.currentPhysicalDisks.size());
    logger_.info("number of new physical disks %d:", changes_.newPhysicalDisks.size());
    logger_.info("number of removed physical disks %d:", changes_.removedPhysicalDisks.size());
    logger_.info("number of config changed physical disks %d:", changes_.configChangedPhysicalDisks.size());
    logger_.info("number of spare state change physical disks %d:",
                 changes_.spareStateChangePhysicalDisks.size());
    logger_.info("number of path change physical disks %d:", changes_.pathChangePhysicalDisks.size());
}

// Enclosures come first, then disks, then logical disks: a disk's package finds its cage through
// the model, and a volume finds its extents there. In another order those lookups would come back
// empty and the links would be missing, without an error.
void ControllerTurn::createFamilies() {
    logger_.info("calling createEnclosure");
    families_._createAllEnclosureInstances(changes_.newEnclosures);
    logger_.info("return from create enclosures");

    logger_.info("calling createPhysical");
    families_._createAllPhysicalDiskInstances(changes_.newPhysicalDisks);
    logger_.info("return from create physical");

    logger_.info("calling createLogical");
    families_._createAllLogicalDiskInstances(changes_.newLogicalDisks);
    logger_.info("return from create logical");
}

/// Of several new paths only the first is published. A path that went keeps its target, and has it again when
/// it comes back.
void ControllerTurn::followPathChange(const TroveArrayPhysicalDisk& disk, std::size_t position) {
    const PhysicalPathList newPaths = findNewTAPhysicalPaths(disk.getLastAllPhysicalPaths(), disk.getPaths());
    logger_.info("previous paths for physical %d: %d", position, disk.getLastAllPhysicalPaths().size());
    logger_.info("current paths for physical %d: %d", position, disk.getPaths().size());
    logger_.info("new paths for physical %d: %d", position, newPaths.size());

    const DiskObjects& objects = survey_.objectsOfDisk(disk);
    // A new path whose port has a target already is passed over. With new paths on ports A and B
    // and a target on A, B is the one to publish.
    const auto* path =
        std::ranges::find_if_not(newPaths, [&](const auto& it) { return hasTargetFor(objects, it); });
    if (path == newPaths.end()) {
        return;
    }
    families_.createTarget(disk, *path, freePathIndex(objects), *objects.drive, *objects.extent);
    // Only decides on a log line. createTarget has already linked the initiators that match, by
    // its own test.
    if (std::ranges::count(model_.initiatorEndpoints, path->getPort(),
                           &ZOT_TAISASSCSIProtocolEndpoint::getPortName) != 0) {
        logger_.info("found IPE to associate");
    }
    logger_.info("found disk drive to associate");
    logger_.info("found SE to associate");
}

} // namespace ZOT
