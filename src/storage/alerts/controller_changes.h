#pragma once

#include "storage/alerts/alerter.h"
#include "storage/alerts/monitor_run.h"

namespace ZOT {

/// Logs and reports what changed in the controller's own data, and stores them as the last ones.
void reportControllerChanges(const MonitorRun& run, Alerter& alerter);

} // namespace ZOT
