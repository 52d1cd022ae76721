/*
 * Builds the CIM instance of the server. Most values come from the data handed over at
 * construction; the solution and the locator light are asked for anew on each request. getInstance
 * sets the fixed properties itself and passes the one instance through the add methods, each of
 * which fills in its own group. None of them changes a member.
 */
#include "server/computer_system.h"

#include "common/properties.h"
#include "common/table.h"
#include "mra/led.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace ZOT {
namespace {

enum class ResetCapability : std::uint16_t { disabled = 3, enabled = 4 };
enum class LocationIndicator : std::uint16_t { unknown = 0, on = 2, off = 3, blinking = 5 };

// States without an entry here are turned into unknown (0) by the lookup in addLocationIndicator.
constexpr auto locationIndicators = makeTable<LocationIndicator>({
    {LedState::on, LocationIndicator::on},
    {LedState::off, LocationIndicator::off},
    {LedState::blinking, LocationIndicator::blinking},
});

/// The last two codes are the maker's own.
constexpr std::array<std::uint16_t, 3> largeServerDedications{Dedicated::other, 32569, 32572};

} // namespace

ZOT_ComputerSystem::ZOT_ComputerSystem(const Logger& logger, std::string_view nameSpace,
                                       ComputerSystemMRADataObject data, const ComputerSystemMRA& source)
    : CmpiManagedInstance(logger, nameSpace, className), data_(std::move(data)), source_(source) {}

CmpiObjectPath ZOT_ComputerSystem::getPath() const {
    // The path does not depend on data_, so other code can name this system without having the
    // object.
    return ZOTUtil::getComputerSystemPath();
}

CmpiInstance ZOT_ComputerSystem::getInstance() const {
    CmpiInstance instance = instanceWithKeys();
    // The host name comes from the instance's own path and serves as ElementName, Description and
    // Caption alike.
    const std::string hostName = instance.getPath().getHost();
    instance.addProperty("ElementName", hostName);
    instance.addProperty("NameFormat", "DNSName");
    addOwners(instance);
    instance.addProperty("Roles", StringArray{"not set"});
    instance.addProperty("EnabledState", EnabledState::notApplicable);
    instance.addProperty("RequestedState", RequestedState::notApplicable);
    // This and TimeOfLastStateChange are first values: AddOpStatusInstanceResult sets both again,
    // from the group status, when the instance passes through it.
    instance.addProperty("Status", "OK");
    addToEach(instance, {"Description", "Caption"}, hostName);
    instance.addProperty("TimeOfLastStateChange", CmpiCpp::makeCmpiInterval({}));
    addPlatform(instance);
    addIdentification(instance);
    addSolution(instance);
    addLocationIndicator(instance);
    return instance;
}

void ZOT_ComputerSystem::addOwners(CmpiInstance& instance) const {
    addIfDelivered(instance, "PrimaryOwnerName", data_.getPrimaryOwnerName());
    addIfDelivered(instance, "PrimaryOwnerContact", data_.getPrimaryOwnerContact());
    addIfDelivered(instance, "PrimaryOwnerPager", data_.getPrimaryOwnerPager());
    addIfDelivered(instance, "SecondaryOwnerName", data_.getSecondaryOwnerName());
    addIfDelivered(instance, "SecondaryOwnerContact", data_.getSecondaryOwnerContact());
    addIfDelivered(instance, "SecondaryOwnerPager", data_.getSecondaryOwnerPager());
}

void ZOT_ComputerSystem::addPlatform(CmpiInstance& instance) const {
    // The condition tests whether there is an answer, not what it is. No answer leaves
    // ResetCapability out, while an answer of false gives disabled (3).
    if (const auto canBeReset = data_.canSystemBeReset()) {
        instance.addProperty("ResetCapability",
                             *canBeReset ? ResetCapability::enabled : ResetCapability::disabled);
    }
    if (data_.get_isStormkite()) {
        // A missing partition number is spelt out as the text "None", so the property is present
        // on each large server.
        instance.addProperty("PartitionNumber", data_.getPartitionNumber().value_or("None"));
        instance.addProperty("Dedicated",
                             Uint16Array(largeServerDedications.begin(), largeServerDedications.end()));
    } else {
        instance.addProperty("Dedicated", Uint16Array{Dedicated::notDedicated});
    }
}

void ZOT_ComputerSystem::addIdentification(CmpiInstance& instance) const {
    // The colon stays even if a part is missing: model "M1" without a serial number gives "M1:",
    // and with neither the text is ":".
    const std::string modelAndSerialNumber =
        data_.getSystemProductName().value_or("") + ":" + data_.getSystemSerialNumber().value_or("");
    // This list and OtherIdentifyingInfo belong together by position: the third label describes
    // the third value, and so on for all seven. That is why a missing value becomes an empty
    // string instead of being dropped, which would shift those after it. A new entry has to go
    // into the same place in both lists.
    instance.addProperty("IdentifyingDescriptions",
                         StringArray{"CIM:GUID", "CIM:MAC", "CIM:Model:SerialNumber", "CIM:Tag",
                                     "CIM:CorrelatableID", "KVX:ProductID", "KVX:ZOTTarget"});
    instance.addProperty("OtherIdentifyingInfo",
                         StringArray{data_.getSystemUUID().value_or(""),
                                     data_.getSystemMACAddress().value_or(""), modelAndSerialNumber, "1",
                                     data_.getSystemCorrelatableId().value_or(""),
                                     data_.getSystemProductID().value_or(""), "x86-vmwarehost"});
    addIfDelivered(instance, "Model", data_.getSystemProductName());
    addIfDelivered(instance, "SerialNumber", data_.getSystemSerialNumber());
    addIfDelivered(instance, "IdentifyingNumber", data_.getSystemUUID());
}

void ZOT_ComputerSystem::addSolution(CmpiInstance& instance) const {
    // Requests run side by side, so each refreshes a copy of its own.
    ComputerSystemMRADataObject present = data_;
    source_.refreshData(present);
    addIfDelivered(instance, "IncludedInSolution", present.getIncludedInSolution());
    // A missing name and an empty one are made the same here.
    addUnlessEmpty(instance, "SolutionName", present.getSolutionName().value_or(""));
}

/// The identifier light has the last word; without one, the last of the secondary ones.
void ZOT_ComputerSystem::addLocationIndicator(CmpiInstance& instance) const {
    // If no source for the lights can be had, the instance is still returned, just without a
    // LocationIndicator.
    const auto leds = computerSystemLedMRAFactory(logger());
    if (!leds) {
        logger().error("failed to get computerSystemLedMRA from factory");
        return;
    }
    // getFirstData starts the walk and getNextData carries it on until there is no further light.
    for (auto led = leds->getFirstData(); led; led = leds->getNextData()) {
        const auto type = led->getComputerSystemLedType();
        const auto state = led->getComputerSystemLedState();
        const bool isIdentifier = type == LedType::identifier;
        // A light without a state is passed over, so it does not disturb a value set by an earlier
        // one. With a secondary light on and then the identifier blinking, the property is set to
        // 2 first and then to 5.
        if (state && (isIdentifier || type == LedType::secondaryIdentifier)) {
            instance.addProperty("LocationIndicator",
                                 locationIndicators.find(state).value_or(LocationIndicator::unknown));
        }
        // Ends the walk even if the identifier had no state; what the secondary lights before it
        // have set then stands. Those after it are not looked at.
        if (isIdentifier) {
            break;
        }
    }
}

} // namespace ZOT
