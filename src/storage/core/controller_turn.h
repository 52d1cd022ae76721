#pragma once

#include "common/logger.h"
#include "common/member_store.h"
#include "storage/alerts/change_lists.h"
#include "storage/controller/array_controller.h"
#include "storage/core/controller_model.h"
#include "storage/core/families.h"
#include "storage/core/membership_ledger.h"
#include "storage/core/survey.h"
#include "storage/core/work_lists.h"

namespace ZOT {

/// One controller's turn in an update cycle: asks its monitor what changed, and plans what follows from that.
class ControllerTurn {
public:
    ControllerTurn(const Logger& logger, const MemberStore& store, ZOT_TAArrayController& arrayController,
                   WorkLists& work);

    /// Even when this throws, the changes that the monitor has taken note of are there to be planned.
    void runMonitor(bool indicationsActive, Outbox& outbox);

    /// Adds to the work lists.
    void planChanges();

private:
    void logListSizes() const;
    void createFamilies();
    void followPathChange(const TroveArrayPhysicalDisk& disk, std::size_t position);

    const Logger& logger_;
    const MemberStore& store_;
    ZOT_TAArrayController& arrayController_;
    WorkLists& work_;
    ChangeLists changes_;
    ControllerModel model_{arrayController_.getControllerIndex(), arrayController_.getController()};
    Survey survey_{logger_, changes_, model_, work_.instancesToRemove};
    MembershipLedger ledger_{work_.instancesToAdd};
    Families families_{logger_, model_, ledger_, work_.instancesToAdd};
};

} // namespace ZOT
