#include "host/hypervisor.h"

#include "host/draft.h"
#include "host/schema.h"

#include <string>
#include <utility>

namespace ZOT::Host {
namespace {

Instance instanceOf(const Inventory::HypervisorImage& image, std::size_t index) {
    const Property key{"InstanceID", {CMPI_string, "image:" + std::to_string(index)}};
    Instance instance{{"", std::string(hypervisorNameSpace), std::string(hypervisorClassName), {key}}, {key}};
    if (image.elementName) {
        set(instance.properties, "ElementName", {CMPI_string, *image.elementName});
    }
    if (image.lastStartTime) {
        set(instance.properties, "LastStartTime", {CMPI_dateTime, *image.lastStartTime});
    }
    return instance;
}

} // namespace

Results Hypervisor::names() {
    Results results;
    for (Instance& instance : instances(std::nullopt).instances) {
        results.paths.push_back(std::move(instance.path));
    }
    return results;
}

Results Hypervisor::instances(const PropertyList& properties) {
    const auto [machine, error] = inventory_.look();
    if (!machine) {
        throw Failure(CMPI_RC_ERR_FAILED, error->what());
    }
    Results results;
    for (const Inventory::HypervisorImage& image : machine->hypervisorImages) {
        results.instances.push_back(instanceOf(image, results.instances.size()));
        if (properties) {
            applyPropertyList(results.instances.back(), *properties);
        }
    }
    return results;
}

} // namespace ZOT::Host
