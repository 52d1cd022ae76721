// Copies broker objects, which die with the request, into plain values. Not for the layers above.
#pragma once

#include "cmpi/cmpi.h"
#include "cmpicpp/instance.h"
#include "cmpicpp/name.h"
#include "cmpicpp/object_path.h"

namespace CmpiCpp {

/// Whether an element of an up-call's enumeration is an instance. Only the pointer counts: OpenPegasus marks
/// each as null.
bool isInstance(const CMPIData& data);

/// A path without a namespace gets `nameSpace`. The host is left out, and so are null keys.
CmpiObjectPath fromBroker(const CMPIObjectPath& path, const CmpiName& nameSpace = {});

/// The instance under its own path, or under the one given. Null properties are left out.
CmpiInstance fromBroker(const CMPIInstance& instance, const CmpiName& nameSpace);
CmpiInstance fromBroker(const CMPIInstance& instance, const CmpiObjectPath& path);

/// Null arguments are left out.
CmpiArgs fromBroker(const CMPIArgs& arguments, const CmpiName& nameSpace);

} // namespace CmpiCpp
