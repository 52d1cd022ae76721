// The auto-start machinery.
#pragma once

#include "host/object_manager.h"
#include "host/values.h"

#include <chrono>
#include <functional>

namespace ZOT::Host {

/// Sleeps until so long after the watch began, and tells whether to go on.
using Sleep = std::function<bool(std::chrono::seconds sinceStart)>;

/// Subscribes, then has each auto-start instance's work done: first after its stagger, then at its interval.
/// Every poll is reported, and a failed one is no reason to stop. A failed start is reported and ends the
/// watch.
void watch(ObjectManager& manager, const Sleep& sleep, const std::function<void(const Reply&)>& report);

} // namespace ZOT::Host
