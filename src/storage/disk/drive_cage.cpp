#include "storage/disk/drive_cage.h"

#include "common/properties.h"
#include "common/table.h"
#include "mra/codes.h"
#include "storage/disk/device_properties.h"
#include "storage/disk/vanished.h"
#include "storage/model/package_properties.h"

#include <cstdint>
#include <utility>

namespace ZOT {
namespace {

constexpr auto duplexTexts = makeTable<const char*>({
    {DuplexLocation::none, "Non Duplex"},
    {DuplexLocation::top, "Duplex Top"},
    {DuplexLocation::bottom, "Duplex Bottom"},
});

void addPorts(CmpiInstance& instance, const PhysicalPathList& paths) {
    constexpr std::uint16_t namesAPort = 13;
    StringArray ports;
    for (const TroveArrayPhysicalPath& path : paths) {
        ports.emplace_back(path.getPort());
    }
    instance.addProperty("LocationInformation", std::move(ports));
    instance.addProperty("LocationInfoDesc", Uint16Array(paths.size(), namesAPort));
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
    addToEach(instance, {"Caption", "Description", "ElementName"}, "Drive Cage");
    addIfDelivered(instance, "ElementLocationTag", duplexTexts.find(enclosure.getDuplexLocation()));
    instance.addProperty("ElementLocationTagDesc", LocationTag::driveCage);
    addPorts(instance, paths_);
    return instance;
}

} // namespace ZOT
