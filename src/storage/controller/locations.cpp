/*
 * Describes one controller's place in two ways, both derived from controllerLocation(lastData()).
 * The paths share the same Name key and differ in PhysicalPosition, a plain number in one and the
 * printable location in the other. The instances split the location into levels, which
 * LocationArrays turns into the two array properties.
 */
#include "storage/controller/locations.h"

#include "mra/physloc.h"
#include "storage/model/location_properties.h"

#include <string>
#include <vector>

namespace ZOT {
namespace {

// Splits the levels into two arrays of equal length, where entry i of texts and entry i of codes
// belong to the same level.
struct LocationArrays {
    explicit LocationArrays(const std::vector<LocationInfo>& levels) {
        for (const LocationInfo& level : levels) {
            texts.emplace_back(level.text);
            codes.emplace_back(level.code);
        }
    }

    StringArray texts;
    Uint16Array codes;
};

} // namespace

CmpiObjectPath ZOT_TAArraySystemLocation::getPath() const {
    const physloc_t location = controllerLocation(lastData());
    // A controller in PCI slot 3 gets position "3"; one that is not in a PCI slot gets its
    // controller index instead.
    const int position = location.type() == LocationType::pciSlot ? location.slot() : getControllerIndex();
    return makePath({{"Name", locationBasedControllerId(lastData(), getControllerIndex())},
                     {"PhysicalPosition", std::to_string(position)}});
}

CmpiInstance ZOT_TAArraySystemLocation::getInstance() const {
    const physloc_t location = controllerLocation(lastData());
    std::vector<LocationInfo> levels = ZOTPhysloc::createLocationInfoVectors(location);
    // front() is undefined on an empty vector, so a location without levels skips the rewrite and
    // yields empty arrays.
    if (!levels.empty()) {
        levels.front().code = LocationKind::slotNumber;
        if (location.type() != LocationType::pciSlot) {
            levels.front().text = "0";
        }
    }
    // The arrays take their values here, so the first level has to be rewritten before this line.
    const LocationArrays arrays(levels);

    CmpiInstance instance = instanceWithKeys();
    addLocation(instance, controllerDisplayName(lastData()), ZOTPhysloc::physlocToHWLocation(location),
                location == BMC_physloc_NULL ? LocationKind::slotNumber : LocationKind::controller);
    instance.addProperty("LocationInfoDesc", arrays.codes);
    instance.addProperty("LocationInformation", arrays.texts);
    return instance;
}

CmpiObjectPath ZOT_TAArrayControllerLocation::getPath() const {
    // A missing location record is only logged; the path is still built from what
    // controllerLocation returns.
    if (!lastData().getPhysloc()) {
        logger().info("MRA function call 'getPhysloc' returned as unknown location");
    }
    return makePath({{"Name", locationBasedControllerId(lastData(), getControllerIndex())},
                     {"PhysicalPosition", BMC_physloc_to_str(controllerLocation(lastData()))}});
}

CmpiInstance ZOT_TAArrayControllerLocation::getInstance() const {
    const physloc_t location = controllerLocation(lastData());
    const std::string tag = ZOTPhysloc::physlocToHWLocation(location);
    const std::string name =
        lastData().getPhysloc() ? controllerDisplayName(lastData()) : "Trove Array in Slot Unknown" + tag;
    const LocationArrays arrays(ZOTPhysloc::createLocationInfoVectors(BMC_physloc_to_str(location)));

    CmpiInstance instance = instanceWithKeys();
    addLocation(instance, name, tag, LocationKind::controller);
    instance.addProperty("LocationInformation", arrays.texts);
    instance.addProperty("LocationInfoDesc", arrays.codes);
    return instance;
}

} // namespace ZOT
