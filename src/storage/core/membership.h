#pragma once

#include "common/logger.h"
#include "storage/alerts/change_lists.h"
#include "storage/core/controller_model.h"
#include "storage/core/membership_ledger.h"
#include "storage/core/work_lists.h"

#include <cstddef>
#include <vector>

namespace ZOT {

/// The last step of a controller's turn: keeps the links from extents to pool, volumes, redundancy sets and
/// replaced disks as a fresh load would make them.
///
/// The differences in a volume's members are logged, but the links are not derived from them: a disk may
/// serve several volumes, and a spare list or a replacement can change while the members stay. Instead every
/// link that should exist is asked of the ledger, and those that nobody asked for go.
class MembershipStep {
public:
    MembershipStep(const Logger& logger, const ChangeLists& changes, const ControllerModel& model,
                   MembershipLedger& ledger, WorkLists& work)
        : logger_(logger), changes_(changes), model_(model), ledger_(ledger), work_(work) {}

    void run();

private:
    using Matches = std::vector<DiskPathRecords::Match>;

    void logDifferences(const TroveArrayLogicalDisk& logicalDisk, std::size_t position) const;
    void logSpareChange(const TroveArrayLogicalDisk& logicalDisk, const TroveArrayPhysicalDisk& spare) const;
    void relink(const TroveArrayLogicalDisk& logicalDisk);
    const ZOT_TAStorageRedundancySet* keepRedundancySet(const TroveArrayLogicalDisk& logicalDisk,
                                                        bool hasSpares);
    void relinkPool();

    const Logger& logger_;
    const ChangeLists& changes_;
    const ControllerModel& model_;
    MembershipLedger& ledger_;
    WorkLists& work_;
};

} // namespace ZOT
