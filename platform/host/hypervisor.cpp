/*
 * Answers requests from the inventory, which it looks at anew for each one. Every image becomes an
 * instance by way of a Draft, so the schema's checks apply to it, and names takes its paths from
 * the instances.
 */
#include "host/hypervisor.h"

#include "host/draft.h"
#include "host/schema.h"
#include "host/text.h"

#include <string>
#include <utility>

namespace ZOT::Host {
namespace {

/// Made as a provider makes it with newInstance, so the defaults come after what is set.
Instance instanceOf(const Schema& schema, const Inventory::HypervisorImage& image, std::size_t index) {
    // The index is the image's place in the list, from 0, so the first is "image:0" and a
    // reordered list gives the images other keys.
    const Value key{CMPI_string, "image:" + std::to_string(index)};
    Draft draft(schema, Path{.nameSpace = std::string(hypervisorNameSpace),
                             .className = std::string(hypervisorClassName),
                             .keys = {{"InstanceID", key}}});
    // finished throws unless the path's key is also set as a property.
    draft.setProperty("InstanceID", key);
    if (image.elementName) {
        draft.setProperty("ElementName", {CMPI_string, *image.elementName});
    }
    if (image.lastStartTime) {
        draft.setProperty("LastStartTime", {CMPI_dateTime, *image.lastStartTime});
    }
    return draft.finished();
}

} // namespace

Results Hypervisor::names(const Path& asked) {
    Results results;
    for (Instance& instance : instances(asked, std::nullopt).instances) {
        results.paths.push_back(std::move(instance.path));
    }
    return results;
}

Results Hypervisor::instances(const Path& asked, const PropertyList& properties) {
    const auto [machine, error] = inventory_.look();
    if (!machine) {
        throw Failure(CMPI_RC_ERR_FAILED, error->what());
    }
    Results results;
    // A list that is present but empty passes this test and gives no instances, without a failure.
    if (!machine->hypervisorImages) {
        if (sameName(asked.className, hypervisorClassName)) {
            throw Failure(CMPI_RC_ERR_INVALID_CLASS, "the host has no class " +
                                                         std::string(hypervisorClassName) +
                                                         ": the inventory has no hypervisor_images");
        }
        return results;
    }
    for (const Inventory::HypervisorImage& image : *machine->hypervisorImages) {
        results.instances.push_back(instanceOf(*schema_, image, results.instances.size()));
        // The list is applied after finished, which needs the key property that the list may drop.
        if (properties) {
            applyPropertyList(results.instances.back(), *properties);
        }
    }
    return results;
}

} // namespace ZOT::Host
