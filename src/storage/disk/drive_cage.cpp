#include "storage/disk/drive_cage.h"

#include "common/properties.h"
#include "common/table.h"
#include "mra/codes.h"
#include "storage/disk/vanished.h"
#include "storage/model/location_properties.h"
#include "storage/model/package_properties.h"

#include <utility>

namespace ZOT {
namespace {

constexpr auto duplexTexts = makeTable<const char*>({
    {DuplexLocation::none, "Non Duplex"},
    {DuplexLocation::top, "Duplex Top"},
    {DuplexLocation::bottom, "Duplex Bottom"},
});

void addPorts(CmpiInstance& instance, const PhysicalPathList& paths) {
    StringArray ports;
    for (const TroveArrayPhysicalPath& path : paths) {
        ports.emplace_back(path.getPort());
    }
    instance.addProperty("LocationInformation", std::move(ports));
    instance.addProperty("LocationInfoDesc", Uint16Array(paths.size(), LocationKind::port));
}

} // namespace

CmpiObjectPath ZOT_TADriveCage::getPath() const {
    return makePath({{"CreationClassName", className}, {"Tag", withClassName(id())}});
}

CmpiInstance ZOT_TADriveCage::getInstance() const {
    const TroveArrayEnclosure& enclosure = findEnclosure(Vanished::enclosure);

    CmpiInstance instance = instanceWithKeys();
    addToEach(instance, {"SerialNumber", "Name"}, orNotAvailable(enclosure.getSerialNumber()));
    instance.addProperty("ElementName", "Port: " + pathsToPortStr(enclosure.getPaths()));
    addUnlessEmpty(instance, "Manufacturer", enclosure.getManufacturer());
    addUnlessEmpty(instance, "Model", enclosure.getModel());
    addPackageDescription(instance, "Trove Array Drive Cage");
    instance.addProperty("RemovalConditions", RemovalConditions::notApplicable);
    instance.addProperty("BackplaneSpeed", toUint16(enclosure.getBackplaneSpeed()));
    instance.addProperty("DriveBays", enclosure.getDriveBays());
    instance.addProperty("DuplexLocation", toUint16(enclosure.getDuplexLocation()));
    return instance;
}

CmpiObjectPath ZOT_TADriveCageLocation::getPath() const {
    return makePath({{"Name", className}, {"PhysicalPosition", id()}});
}

CmpiInstance ZOT_TADriveCageLocation::getInstance() const {
    const TroveArrayEnclosure& enclosure = findEnclosure(Vanished::enclosureLocation);

    CmpiInstance instance = instanceWithKeys();
    addLocation(instance, "Drive Cage", duplexTexts.find(enclosure.getDuplexLocation()),
                LocationKind::driveCage);
    addPorts(instance, paths_);
    return instance;
}

} // namespace ZOT
