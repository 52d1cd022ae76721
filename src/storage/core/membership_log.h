#pragma once

#include "common/logger.h"
#include "common/managed_instance.h"
#include "common/member_store.h"
#include "storage/alerts/change_lists.h"

#include <cstddef>
#include <string>
#include <vector>

namespace ZOT {

/// The membership step's lines for one logical disk: how its members changed, and what those changes call
/// for. The lines follow the changes as the members and the extents in the collection show them, not the
/// links that the ledger makes: several changes can call for one link, and a link can be due without any.
///
/// It goes through the collection, so ask for it only while info lines are written.
class MembershipLog {
public:
    MembershipLog(const Logger& logger, const MemberStore& store, const ChangeLists& changes,
                  const ManagedInstances& instancesToAdd, int controllerIndex)
        : logger_(logger), store_(store), changes_(changes), instancesToAdd_(instancesToAdd),
          controllerIndex_(controllerIndex) {}

    /// Must come before the logical disk's own links are asked for: a redundancy set made for them is not
    /// one that the log finds.
    void write(const TroveArrayLogicalDisk& logicalDisk, std::size_t position) const;

private:
    struct SpareChange {
        int id;
        int replacedId;
    };

    /// The changes of members, with the config changes and spare changes of those that stayed.
    struct MemberChanges {
        std::vector<TroveArrayPhysicalDisk> joined;
        std::size_t left = 0;
        std::vector<SpareChange> activeSpares;
        std::vector<int> passiveSpares;

        bool empty() const {
            return joined.empty() && left == 0 && activeSpares.empty() && passiveSpares.empty();
        }
    };

    /// What the collection holds for the logical disk.
    struct Holdings {
        bool volume = false;
        bool redundancySet = false;
        /// The ids of the current members whose extents are there, in the collection's order.
        std::vector<int> memberIds;
        std::size_t joinedDataDisks = 0;
        std::size_t joinedSpares = 0;
    };

    MemberChanges logMemberChanges(const TroveArrayLogicalDisk& logicalDisk, std::size_t position,
                                   const PhysicalDiskList& current) const;
    Holdings findHoldings(const std::string& serialNumber, const PhysicalDiskList& current,
                          const std::vector<TroveArrayPhysicalDisk>& joined) const;
    void noteVolumeOrSet(const CmpiManagedInstance& instance, const std::string& serialNumber,
                         Holdings& holdings) const;
    void logLinks(const MemberChanges& changes, const Holdings& holdings) const;

    const Logger& logger_;
    const MemberStore& store_;
    const ChangeLists& changes_;
    const ManagedInstances& instancesToAdd_;
    int controllerIndex_;
};

} // namespace ZOT
