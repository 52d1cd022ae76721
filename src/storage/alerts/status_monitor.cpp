/*
 * Runs one monitoring cycle: faults found at start-up on the first run only, then changes of the
 * controller, then changes of its elements. The snapshot in MonitorRun is taken before any of
 * these steps.
 */
#include "storage/alerts/status_monitor.h"

#include "storage/alerts/alerter.h"
#include "storage/alerts/controller_changes.h"
#include "storage/alerts/element_changes.h"
#include "storage/alerts/first_pass.h"
#include "storage/alerts/monitor_run.h"
#include "storage/model/elements.h"

#include <utility>

namespace ZOT {

void StatusMonitor::run(bool indicationsActive, Outbox& outbox, ChangeLists& changes) {
    logManageDynamic(logger_, indicationsActive);
    const MonitorRun run{logger_, controllerIndex_, controller_};
    Alerter alerter(run, indicationsActive, outbox);

    // The flag is cleared before the call, so the first pass is not repeated even if it throws.
    if (std::exchange(firstPass_, false)) {
        reportFaultsAsFound(run, alerter);
    }
    logger_.info("after first_status check");
    reportControllerChanges(run, alerter);
    logger_.info("after controller check");
    changes = reportElementChanges(run, alerter);

    alerter.throwHeldFailure();
    logger_.info("return manageDynamic");
}

} // namespace ZOT
