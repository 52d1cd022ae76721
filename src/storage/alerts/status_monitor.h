#pragma once

#include "common/cim.h"
#include "common/logger.h"
#include "common/outbox.h"
#include "mra/controller.h"
#include "storage/alerts/change_lists.h"

namespace ZOT {

/// Compares one controller's present state with the last one seen, raises the alerts, and tells the update
/// cycle what changed. It runs under the provider's mutex.
class StatusMonitor {
public:
    StatusMonitor(const Logger& logger, int controllerIndex, TroveArrayController& controller)
        : logger_(logger), controllerIndex_(controllerIndex), controller_(controller) {}

    /// Replaces `changes`. What a sender throws is thrown only at the end: by then the other alerts are
    /// raised, `changes` is complete and the present state is stored, so no later run tells of these changes
    /// again.
    void run(bool indicationsActive, Outbox& outbox, ChangeLists& changes);

private:
    const Logger& logger_;
    int controllerIndex_;
    TroveArrayController& controller_;
    /// Used up by the first run, whether or not anyone listens then.
    bool firstPass_ = true;
};

} // namespace ZOT
