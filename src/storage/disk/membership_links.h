// What a disk's extent is used for: as data disk or spare of a volume, and as part of a pool.
#pragma once

#include "common/association.h"
#include "storage/controller/pools.h"
#include "storage/controller/volume.h"
#include "storage/disk/redundancy_set.h"
#include "storage/disk/storage_extent.h"

#include <string_view>

namespace ZOT {

// Ties one extent to one volume. The volume is the Dependent end because it rests on the disk's
// space, and the extent is the Antecedent. An object holds a single pair, so a volume on three
// disks takes three of them.
class ZOT_TAStorageExtentStorageVolume final : public CmpiManagedInstanceAssociation {
public:
    // Static, so the constructor can hand it to the base class before the object itself is
    // complete.
    static constexpr std::string_view className = "ZOT_TAStorageExtentStorageVolume";

    // The parameters run from extent to volume, the ends from volume to extent. Swapped arguments
    // do not compile because the types differ, but swapped role names would go unnoticed.
    ZOT_TAStorageExtentStorageVolume(const Logger& logger, std::string_view nameSpace,
                                     const ZOT_TAStorageExtent& extent, const ZOT_TAStorageVolume& volume)
        : CmpiManagedInstanceAssociation(logger, nameSpace, className, {"Dependent", volume},
                                         {"Antecedent", extent}) {}
};

// Puts an extent into a pool. The roles express membership, not dependence: the pool is the
// GroupComponent and the extent its PartComponent.
class ZOT_TAStoragePoolStorageExtent final : public CmpiManagedInstanceAssociation {
public:
    static constexpr std::string_view className = "ZOT_TAStoragePoolStorageExtent";

    ZOT_TAStoragePoolStorageExtent(const Logger& logger, std::string_view nameSpace,
                                   const ZOT_TAStoragePool& pool, const ZOT_TAStorageExtent& extent)
        : CmpiManagedInstanceAssociation(logger, nameSpace, className, {"GroupComponent", pool},
                                         {"PartComponent", extent}) {}
};

/// Leads to a data disk of the set's logical disk.
class ZOT_TAStorageRedundancySetStorageExtent final : public CmpiManagedInstanceAssociation {
public:
    static constexpr std::string_view className = "ZOT_TAStorageRedundancySetStorageExtent";

    // Takes the pair as it comes. The caller has to pass a set and an extent of the same
    // controller, with the extent's disk belonging to the set's logical disk.
    ZOT_TAStorageRedundancySetStorageExtent(const Logger& logger, std::string_view nameSpace,
                                            const ZOT_TAStorageRedundancySet& redundancySet,
                                            const ZOT_TAStorageExtent& extent)
        : CmpiManagedInstanceAssociation(logger, nameSpace, className, {"Collection", redundancySet},
                                         {"Member", extent}) {}
};

// The set is the Dependent end, since its redundancy rests on the spare. Data disks are joined to
// the set by Collection and Member instead, so a client can tell the two kinds of disk apart by
// the class of the link.
class ZOT_TASpareExtentStorageRedundancySet final : public CmpiManagedInstanceAssociation {
public:
    static constexpr std::string_view className = "ZOT_TASpareExtentStorageRedundancySet";

    ZOT_TASpareExtentStorageRedundancySet(const Logger& logger, std::string_view nameSpace,
                                          const ZOT_TAStorageExtent& spare,
                                          const ZOT_TAStorageRedundancySet& redundancySet)
        : CmpiManagedInstanceAssociation(logger, nameSpace, className, {"Dependent", redundancySet},
                                         {"Antecedent", spare}) {}
};

/// Says which data disk a spare stands in for.
class ZOT_TASpareExtentStorageExtent final : public CmpiManagedInstanceAssociation {
public:
    static constexpr std::string_view className = "ZOT_TASpareExtentStorageExtent";

    // Both ends have the same type, so the compiler cannot catch swapped arguments: the spare
    // comes first, the disk it replaces second. Swapped, the link would say that the data disk
    // stands in for the spare.
    ZOT_TASpareExtentStorageExtent(const Logger& logger, std::string_view nameSpace,
                                   const ZOT_TAStorageExtent& spare, const ZOT_TAStorageExtent& replaced)
        : CmpiManagedInstanceAssociation(logger, nameSpace, className, {"Antecedent", spare},
                                         {"Dependent", replaced}) {}
};

} // namespace ZOT
