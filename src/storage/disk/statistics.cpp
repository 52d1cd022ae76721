/*
 * Publishes the counters of a disk, read from the controller's last list at the time of the
 * request. The key comes from the stored label, so the path can be given even after the disk has
 * vanished, while getInstance then fails.
 */
#include "storage/disk/statistics.h"

#include "storage/disk/vanished.h"

#include <chrono>

namespace ZOT {

CmpiObjectPath ZOT_TAMediaAccessStatData::getPath() const {
    return makePath({{"InstanceID", withClassName(label().localId())}});
}

CmpiInstance ZOT_TAMediaAccessStatData::getInstance() const {
    // Looked up before anything is built, so a vanished disk ends the request here with the text
    // for drives and statistics.
    const TroveArrayPhysicalDisk& disk = findDisk(Vanished::driveOrStatistics);

    CmpiInstance instance = instanceWithKeys();
    instance.addProperty("SampleInterval", CmpiCpp::makeCmpiInterval(std::chrono::microseconds::zero()));
    instance.addProperty("ElementName", pathsToUserStr(disk.getPaths(), disk.getBay()));
    for (const auto& [name, value] : disk.getDiskStatistics()) {
        // Tests whether the counter is present, not whether it is above zero. A counter of 0 is
        // still published, and one that is missing leaves its property out.
        if (value) {
            instance.addProperty(name, *value);
        }
    }
    return instance;
}

} // namespace ZOT
