/*
 * Supplies the texts and properties that device objects share, with "N/A" standing in for missing
 * text.
 */
#include "storage/disk/device_properties.h"

#include "common/properties.h"
#include "common/software_properties.h"

namespace ZOT {
namespace {

constexpr std::string_view notAvailable = "N/A";

} // namespace

// The result refers to the caller's characters, so it must not outlive them.
std::string_view orNotAvailable(std::string_view text) {
    return text.empty() ? notAvailable : text;
}

void addPackageDescription(CmpiInstance& instance, std::string_view description) {
    addToEach(instance, {"PartNumber", "Version"}, notAvailable);
    instance.addProperty("Description", description);
}

void addDeviceIdentityInfo(CmpiInstance& instance, const std::string& model) {
    if (!model.empty()) {
        addIdentityInfo(instance, model, "Storage Device");
    }
}

} // namespace ZOT
