#pragma once

#include "storage/alerts/alerter.h"
#include "storage/alerts/change_lists.h"
#include "storage/alerts/monitor_run.h"

namespace ZOT {

/// Logs and reports what changed among the controller's enclosures, disks and volumes, and stores the three
/// lists as the last ones.
ChangeLists reportElementChanges(const MonitorRun& run, Alerter& alerter);

} // namespace ZOT
