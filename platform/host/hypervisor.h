#pragma once

#include "host/options.h"
#include "host/schema.h"
#include "host/values.h"
#include "inventory/file.h"

namespace ZOT::Host {

/// Serves the inventory's hypervisor images, as the hypervisor's own provider would, with the defaults of
/// their class. While the file is bad it answers from the last good content, and throws a Failure when there
/// never was any.
///
/// An inventory without the list is a host without the class, as both object managers are: a request whose
/// path names the class fails with 5, and one for an ancestor finds nothing of it.
class Hypervisor {
public:
    explicit Hypervisor(const Schema& schema) : schema_(&schema) {}

    Results names(const Path& asked);
    Results instances(const Path& asked, const PropertyList& properties);

private:
    const Schema* schema_;
    Inventory::File inventory_;
};

} // namespace ZOT::Host
