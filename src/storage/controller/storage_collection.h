/*
 * Publishes a single rolled-up status for a set of array systems, and two associations that place
 * it among the other managed instances. manageDynamic is handed the array systems on each call,
 * while the private fields carry over from one call to the next. One association ties an array
 * system to the collection as its member; the other ties the collection to the computer system.
 */
#pragma once

#include "common/association.h"
#include "common/operational_status.h"
#include "storage/controller/array_system.h"

#include <string_view>
#include <vector>

namespace ZOT {

/// One status for all array systems: the one that the computer system is told.
class ZOT_TAStorageSpecificCollection final : public CmpiManagedInstance {
public:
    static constexpr std::string_view className = "ZOT_TAStorageSpecificCollection";

    ZOT_TAStorageSpecificCollection(const Logger& logger, std::string_view nameSpace)
        : CmpiManagedInstance(logger, nameSpace, className) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

    /// Rolls the status up, once in each update cycle, after the array systems have.
    void manageDynamic(bool indicationsActive, const std::vector<ZOT_TAArraySystem*>& arraySystems);

private:
    void logChange(std::string_view prefix, operationalStatus status) const;

    // Starts true and outlives a single cycle, as groupStatus_ does. Of the methods declared here
    // only manageDynamic can change either field; the rest are const.
    bool firstStatusChange_ = true;
    operationalStatus groupStatus_ = operationalStatus::ok;
};

class ZOT_TAStorageSpecificCollectionArraySystem final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAStorageSpecificCollectionArraySystem(const Logger& logger, std::string_view nameSpace,
                                               const ZOT_TAStorageSpecificCollection& collection,
                                               const ZOT_TAArraySystem& arraySystem)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TAStorageSpecificCollectionArraySystem",
                                         {"Member", arraySystem}, {"Collection", collection}) {}
};

// The computer system comes in as an object path and not as a managed instance, so this end is
// known by its path alone.
class ZOT_TAStorageGroupHostedCollection final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAStorageGroupHostedCollection(const Logger& logger, std::string_view nameSpace,
                                       const CmpiObjectPath& computerSystem,
                                       const ZOT_TAStorageSpecificCollection& collection)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TAStorageGroupHostedCollection",
                                         {"Antecedent", computerSystem}, {"Dependent", collection}) {}
};

} // namespace ZOT
