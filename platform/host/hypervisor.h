#pragma once

#include "host/options.h"
#include "host/values.h"
#include "inventory/file.h"

namespace ZOT::Host {

/// Serves the inventory's hypervisor images, as the hypervisor's own provider would. While the file is bad it
/// answers from the last good content, and throws a Failure when there never was any.
class Hypervisor {
public:
    Results names();
    Results instances(const PropertyList& properties);

private:
    Inventory::File inventory_;
};

} // namespace ZOT::Host
