/*
 * Makes the views of a controller and later replaces those of its disks. Both entry points gather
 * new views in a ManagedInstances list and hand the whole list to the collection in one call. The
 * update starts from the controller views already in the collection, asks each whether it needs a
 * rescan, and reaches the controller through it to build the new extents and volumes. It makes no
 * controller, firmware or battery view anew.
 */
#include "storage/views/views.h"

#include "mra/codes.h"
#include "storage/views/controller_views.h"
#include "storage/views/disk_views.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace ZOT {
namespace {

using ControllerViews = std::vector<KVVC_TAController*>;

void makeVolumes(ManagedInstances& views, const KVVC_TAController& owner, const LogicalDiskList& disks) {
    for (const TroveArrayLogicalDisk& disk : disks) {
        views.make<KVVC_TAStorageVolume>(owner.getControllerIndex(), disk.getLogicalVolumeNumber(),
                                         owner.getController());
    }
}

void makeExtents(ManagedInstances& views, const KVVC_TAController& owner) {
    const std::size_t count = owner.getController().getAllPhysicalDisks().size();
    // An extent is known by its position, so three disks give the positions 0, 1 and 2.
    for (std::size_t position = 0; position < count; ++position) {
        views.make<KVVC_TAStorageExtent>(owner.getControllerIndex(), position, owner.getController());
    }
}

ControllerViews controllersToRescan(const CmpiManagedInstanceCollection& collection) {
    ControllerViews owners;
    for (KVVC_TAController* owner : collection.instancesOf<KVVC_TAController>()) {
        if (owner->needsRescan()) {
            owners.push_back(owner);
        }
    }
    return owners;
}

template <class DiskView>
void hide(const CmpiManagedInstanceCollection& collection, const ControllerViews& owners) {
    for (DiskView* view : collection.instancesOf<DiskView>()) {
        if (std::ranges::count(owners, view->getControllerIndex(), &View::getControllerIndex) != 0) {
            view->setVisible(false);
        }
    }
}

} // namespace

void _createViewClassInstances(const Logger& logger, CmpiManagedInstanceCollection& collection,
                               int controllerIndex, TroveArrayController& controller) {
    logger.info("_createViewClassInstances");
    ManagedInstances views(logger, viewNamespace);
    const auto& owner = views.make<KVVC_TAController>(controllerIndex, controller);
    views.make<KVVC_TAControllerFirmware>(controllerIndex, controller);
    if (controller.getTAData().getCacheHasBattery() == CachePart::present) {
        views.make<KVVC_TABattery>(controllerIndex, controller);
    }
    makeVolumes(views, owner, controller.getLastLogicalDisks());
    makeExtents(views, owner);
    collection.createInstances(views);
}

void _updateViewClassInstances(const Logger& logger, CmpiManagedInstanceCollection& collection) {
    logger.info("::_updateViewClassInstances");
    const ControllerViews owners = controllersToRescan(collection);
    // With no disks to look at again, the collection and its present views stay as they are.
    if (owners.empty()) {
        return;
    }
    ManagedInstances views(logger, viewNamespace);
    for (const KVVC_TAController* owner : owners) {
        makeExtents(views, *owner);
    }
    for (const KVVC_TAController* owner : owners) {
        // Reads the logical disks anew, where the first creation takes the list that the
        // controller stored last.
        makeVolumes(views, *owner, owner->getController().getAllLogicalDisks());
    }
    // The old views must be hidden before the new ones join the collection: hide goes by
    // controller index, which old and new share, so afterwards it would hide both.
    hide<KVVC_TAStorageExtent>(collection, owners);
    hide<KVVC_TAStorageVolume>(collection, owners);
    collection.createInstances(views);
    collection.cleanup();
}

} // namespace ZOT
