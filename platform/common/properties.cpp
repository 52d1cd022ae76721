#include "common/properties.h"

#include "common/zot_util.h"

namespace ZOT {

void addStatus(CmpiInstance& instance, const Status& status, Health place) {
    addStatus(instance, status, std::nullopt, place);
}

void addStatus(CmpiInstance& instance, const Status& status, const std::optional<ExtendedStatus>& extended,
               Health place) {
    Uint16Array codes{opstatusToUint16(status.code)};
    StringArray descriptions;
    descriptions.emplace_back(status.description);
    if (extended) {
        codes.push_back(extended->code);
        descriptions.push_back(extended->description);
    }
    const auto addHealthIf = [&](Health here) {
        if (place == here) {
            instance.addProperty("HealthState", status.health);
        }
    };
    addHealthIf(Health::first);
    instance.addProperty("OperationalStatus", std::move(codes));
    addHealthIf(Health::between);
    instance.addProperty("StatusDescriptions", std::move(descriptions));
    addHealthIf(Health::last);
}

void addEnabledState(CmpiInstance& instance) {
    instance.addProperty("EnabledDefault", EnabledState::enabled);
    instance.addProperty("EnabledState", EnabledState::notApplicable);
    instance.addProperty("RequestedState", RequestedState::notApplicable);
}

void addVersionNumbers(CmpiInstance& instance, std::string_view version, VersionNumbers numbers) {
    if (!ZOTUtil::validateVersion(version)) {
        return;
    }
    addIfDelivered(instance, "MajorVersion", ZOTUtil::stringVersionToMajor(version));
    addIfDelivered(instance, "MinorVersion", ZOTUtil::stringVersionToMinor(version));
    if (numbers == VersionNumbers::withRevision) {
        addIfDelivered(instance, "RevisionNumber", ZOTUtil::stringVersionToRevision(version));
    }
}

void addToEach(CmpiInstance& instance, std::initializer_list<const char*> names, const CmpiData& value) {
    for (const char* name : names) {
        instance.addProperty(name, value);
    }
}

void addUnlessEmpty(CmpiInstance& instance, const char* name, const std::string& text) {
    if (!text.empty()) {
        instance.addProperty(name, text);
    }
}

} // namespace ZOT
