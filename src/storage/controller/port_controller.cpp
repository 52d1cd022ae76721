/*
 * Builds the path and instance of a controller seen as a port device, with its status and the kind
 * of bus it drives taken from the last data.
 */
#include "storage/controller/port_controller.h"

#include "common/properties.h"
#include "common/table.h"
#include "mra/codes.h"
#include "storage/model/statuses.h"

#include <cstdint>
#include <optional>

namespace ZOT {
namespace {

// Says that the type is given as text, in OtherControllerType.
constexpr std::uint16_t otherControllerType = 1;

// SAS and SATA controllers share one text, so clients cannot tell them apart by it.
constexpr auto typeNames = makeTable<const char*>({
    {ControllerType::scsi, "SCSI"},
    {ControllerType::sas, "SAS/SATA"},
    {ControllerType::sata, "SAS/SATA"},
});

} // namespace

CmpiObjectPath ZOT_TAPortController::getPath() const {
    return makeScopedPath({"DeviceID", serialOrIndexedName()});
}

CmpiInstance ZOT_TAPortController::getInstance() const {
    CmpiInstance instance(getPath());
    // Keys are added one by one so that ElementName can come before DeviceID.
    instance.addKeyProperty("CreationClassName");
    instance.addKeyProperty("SystemCreationClassName");
    instance.addKeyProperty("SystemName");
    instance.addProperty("ElementName", controllerElementName(lastData()));
    instance.addKeyProperty("DeviceID");
    addControllerStatus(instance, "Port controller", lastData().getControllerOperationalStatus());
    addEnabledState(instance);
    instance.addProperty("ControllerType", otherControllerType);
    // A type that is not delivered leaves the property out, while one missing from the table reads
    // "Unknown".
    if (const std::optional<int> type = lastData().getControllerType()) {
        instance.addProperty("OtherControllerType", typeNames.find(type).value_or("Unknown"));
    }
    return instance;
}

} // namespace ZOT
