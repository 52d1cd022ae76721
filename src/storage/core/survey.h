#pragma once

#include "common/logger.h"
#include "common/member_store.h"
#include "storage/alerts/change_lists.h"
#include "storage/core/controller_model.h"
#include "storage/disk/disk_drive.h"
#include "storage/disk/sas_target.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace ZOT {

/// The objects of a disk that a new path to it must fit in with.
struct DiskObjects {
    const ZOT_TADiskDrive* drive = nullptr;
    const ZOT_TAStorageExtent* extent = nullptr;
    std::vector<const ZOT_TATSASPort*> targetPorts;
};

/// The controller's objects of class T.
template <class T>
std::vector<const T*> objectsOf(const MemberStore& store, int controllerIndex) {
    std::vector<const T*> objects;
    for (const T* object : store.instancesOf<T>()) {
        if (object->getControllerIndex() == controllerIndex) {
            objects.push_back(object);
        }
    }
    return objects;
}

/// Goes through one controller's objects. Those whose element is gone are listed for removal; of the others,
/// the model gets what new objects may be linked to.
class Survey {
public:
    Survey(const Logger& logger, const ChangeLists& changes, ControllerModel& model,
           std::vector<const CmpiManagedInstance*>& instancesToRemove)
        : logger_(logger), changes_(changes), model_(model), instancesToRemove_(instancesToRemove) {}

    void run(const MemberStore& store);

    /// For a disk whose paths changed.
    const DiskObjects& objectsOfDisk(const TroveArrayPhysicalDisk& disk) const {
        return disks_.at(disk.identity());
    }

private:
    void findControllerObjects(const MemberStore& store);
    void take(const EnclosureElement& object);
    void take(const PhysicalDiskElement& object);
    void take(const LogicalDiskElement& object);
    void remove(const ControllerElement& object);
    void note(std::string_view text) const;

    const Logger& logger_;
    const ChangeLists& changes_;
    ControllerModel& model_;
    std::vector<const CmpiManagedInstance*>& instancesToRemove_;
    std::unordered_map<DiskIdentity, DiskObjects> disks_;
};

} // namespace ZOT
