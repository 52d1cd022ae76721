/*
 * Condenses the states of the array systems into one group status and publishes it as a single
 * collection instance. manageDynamic works out the worst status and stores it in groupStatus_, and
 * getInstance reports whatever was stored last.
 */
#include "storage/controller/storage_collection.h"

#include "common/table.h"

namespace ZOT {
namespace {

// A status without a row here is described by unknownDescription instead.
constexpr auto descriptions = makeTable<const char*, operationalStatus>({
    {operationalStatus::ok, "Storage Arrays are operating properly"},
    {operationalStatus::degraded,
     "One or more of the Array Controllers are not OK but not failed, one or more of the Storage Enclosures "
     "are not OK but not failed, one or more of the physical drives are not OK or one or more of the logical "
     "drives are not OK but not failed"},
    {operationalStatus::error, "One or more of the Array Controllers have failed, one or more of the Storage "
                               "Enclosures have failed, one or more of the logical drives have failed"},
});

// Misspelt, but clients match on it.
constexpr const char* unknownDescription = "Strorage Array status is Unknown";

} // namespace

CmpiObjectPath ZOT_TAStorageSpecificCollection::getPath() const {
    // The identifier is fixed, as one collection stands for all controllers together.
    return makePath({{"InstanceID", std::string(className) + "-1"}});
}

CmpiInstance ZOT_TAStorageSpecificCollection::getInstance() const {
    CmpiInstance instance = instanceWithKeys();
    addToEach(instance, {"Caption", "Description", "ElementName"}, "Storage Array Consolidated Status");
    instance.addProperty("GroupOperationalStatus", Uint16Array{opstatusToUint16(groupStatus_)});
    instance.addProperty("GroupStatusDescriptions",
                         StringArray{descriptions.find(groupStatus_).value_or(unknownDescription)});
    return instance;
}

void ZOT_TAStorageSpecificCollection::manageDynamic(bool indicationsActive,
                                                    const std::vector<ZOT_TAArraySystem*>& arraySystems) {
    logManageDynamic(logger(), indicationsActive);
    // Starting from ok means that an empty list of array systems gives ok.
    operationalStatus worst = operationalStatus::ok;
    for (const ZOT_TAArraySystem* arraySystem : arraySystems) {
        // An array that cannot say how it is counts as failed.
        const operationalStatus status = arraySystem->getStatus();
        worst = updateWorst(worst, status == operationalStatus::unknown ? operationalStatus::error : status);
    }
    // An unchanged status ends the cycle without a log line and leaves firstStatusChange_ as it
    // was.
    if (worst == groupStatus_) {
        return;
    }
    // Has to run before the two assignments below, because logChange reads the old status from
    // groupStatus_ and picks its wording by firstStatusChange_.
    logChange("", worst);
    if (indicationsActive) {
        logChange("Send ", worst);
    }
    firstStatusChange_ = false;
    groupStatus_ = worst;
}

// Until the first change has been stored, the message leaves out the old status and gives only the
// new one.
void ZOT_TAStorageSpecificCollection::logChange(std::string_view prefix, operationalStatus status) const {
    if (firstStatusChange_) {
        logger().info("%sController Operational Status bad, %d", prefix, status);
    } else {
        logger().info("%sController Operational Status change, Old: %d New: %d", prefix, groupStatus_,
                      status);
    }
}

} // namespace ZOT
