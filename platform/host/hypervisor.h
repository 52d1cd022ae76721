#pragma once

#include "host/options.h"
#include "host/schema.h"
#include "host/values.h"
#include "inventory/file.h"

namespace ZOT::Host {

/// Serves the inventory's hypervisor images, as the hypervisor's own provider would, with the defaults of
/// their class. While the file is bad it answers from the last good content, and throws a Failure when there
/// never was any.
class Hypervisor {
public:
    explicit Hypervisor(const Schema& schema) : schema_(&schema) {}

    Results names();
    Results instances(const PropertyList& properties);

private:
    const Schema* schema_;
    Inventory::File inventory_;
};

} // namespace ZOT::Host
