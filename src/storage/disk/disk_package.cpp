#include "storage/disk/disk_package.h"

#include "common/properties.h"
#include "storage/disk/vanished.h"
#include "storage/model/location_properties.h"
#include "storage/model/package_properties.h"

#include <string>

namespace ZOT {

CmpiObjectPath ZOT_TADiskPhysicalPackage::getPath() const {
    return makePath(
        {{"CreationClassName", className}, {"Tag", withClassName(label().deviceId(getControllerIndex()))}});
}

CmpiInstance ZOT_TADiskPhysicalPackage::getInstance() const {
    const TroveArrayPhysicalDisk& disk = findDisk(Vanished::disk);

    CmpiInstance instance = instanceWithKeys();
    addUnlessEmpty(instance, "SerialNumber", disk.getSerialNumber());
    addToEach(instance, {"ElementName", "Name"}, pathsToUserStr(disk.getPaths(), disk.getBay()));
    addUnlessEmpty(instance, "Manufacturer", disk.getManufacturer());
    addUnlessEmpty(instance, "Model", disk.getModel());
    instance.addProperty("HotSwappable", disk.getIsHotSwappable());
    instance.addProperty("RemovalConditions", disk.getIsHotSwappable() ? RemovalConditions::whenOnOrOff
                                                                       : RemovalConditions::whenOff);
    addPackageDescription(instance, "Trove Array Disk Drive Physical Package");
    return instance;
}

CmpiObjectPath ZOT_TADiskDriveLocation::getPath() const {
    const std::string position =
        getSerialNumber().empty() ? label().place(getControllerIndex()) : stripWhiteSpace(getSerialNumber());
    return makePath({{"Name", className}, {"PhysicalPosition", position}});
}

CmpiInstance ZOT_TADiskDriveLocation::getInstance() const {
    const TroveArrayPhysicalDisk& disk = findDisk(Vanished::disk);

    CmpiInstance instance = instanceWithKeys();
    addLocation(instance,
                lastData().getModel().value_or("UNKNOWN") + " Physical Drive - " +
                    pathsToUserStr(disk.getPaths(), disk.getBay()),
                std::to_string(disk.getBay()), LocationKind::bay);
    return instance;
}

} // namespace ZOT
