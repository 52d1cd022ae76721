#pragma once

#include "storage/alerts/alerter.h"
#include "storage/alerts/monitor_run.h"

namespace ZOT {

/// Reports each element that was already unhealthy at start-up, since no change will tell of it.
void reportFaultsAsFound(const MonitorRun& run, Alerter& alerter);

} // namespace ZOT
