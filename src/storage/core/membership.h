#pragma once

#include "common/logger.h"
#include "common/member_store.h"
#include "storage/alerts/change_lists.h"
#include "storage/core/controller_model.h"
#include "storage/core/membership_ledger.h"
#include "storage/core/work_lists.h"

#include <vector>

namespace ZOT {

/// The last step of a controller's turn: keeps the links from extents to pool, volumes, redundancy sets and
/// replaced disks as a fresh load would make them.
///
/// The differences in a volume's members are logged, but the links are not derived from them: a disk may
/// serve several volumes, and a spare list or a replacement can change while the members stay. Instead every
/// link that should exist is asked of the ledger, and those that nobody asked for go. For the same reason no
/// line follows from a link being made: the lines are the log's own account of the differences.
class MembershipStep {
public:
    MembershipStep(const Logger& logger, const MemberStore& store, const ChangeLists& changes,
                   const ControllerModel& model, MembershipLedger& ledger, WorkLists& work)
        : logger_(logger), store_(store), changes_(changes), model_(model), ledger_(ledger), work_(work) {}

    void run();

private:
    using Matches = std::vector<DiskPathRecords::Match>;

    void relink(const TroveArrayLogicalDisk& logicalDisk);
    const ZOT_TAStorageRedundancySet* keepRedundancySet(const TroveArrayLogicalDisk& logicalDisk,
                                                        bool hasSpares);
    void relinkPool();

    const Logger& logger_;
    const MemberStore& store_;
    const ChangeLists& changes_;
    const ControllerModel& model_;
    MembershipLedger& ledger_;
    WorkLists& work_;
};

} // namespace ZOT
