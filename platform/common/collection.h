#pragma once

#include "common/cim.h"
#include "common/logger.h"
#include "common/member_store.h"

#include <unordered_set>
#include <utility>
#include <vector>

namespace ZOT {

/// A provider's managed instances, and the answers to the seven requests for them.
class CmpiManagedInstanceCollection : public MemberStore {
public:
    explicit CmpiManagedInstanceCollection(Logger logger) : logger_(std::move(logger)) {}

    /// Says, before any request, that the class is this provider's own even while it has no members.
    void claimClass(const CmpiName& className) { claimedClasses_.insert(className); }

    /// These two answer for exactly the class named: the object manager asks for each subclass itself.
    void enumInstanceNames(const CmpiObjectPath& classPath, CmpiObjectPathResult& result) const;
    void enumInstances(const CmpiObjectPath& classPath, CmpiInstanceResult& result) const;

    /// False when no member has the path.
    [[nodiscard]] bool getInstance(const CmpiObjectPath& path, CmpiInstanceResult& result) const;

    // The four association requests call no broker: what the filter asks about classes comes from the
    // class catalogue.

    /// Returns the members' instances, and adds to `elsewhere` the paths of the ends that another provider
    /// serves, which `returnElsewhere` asks it for once the caller has let go of its lock.
    void associators(const CmpiObjectPath& path, const CmpiAssociationFilter& filter,
                     CmpiInstanceResult& result, std::vector<CmpiObjectPath>& elsewhere) const;
    void returnElsewhere(const CmpiContext& context, const std::vector<CmpiObjectPath>& elsewhere,
                         CmpiInstanceResult& result) const;
    void associatorNames(const CmpiObjectPath& path, const CmpiAssociationFilter& filter,
                         CmpiObjectPathResult& result) const;
    void references(const CmpiObjectPath& path, const CmpiAssociationFilter& filter,
                    CmpiInstanceResult& result) const;
    void referenceNames(const CmpiObjectPath& path, const CmpiAssociationFilter& filter,
                        CmpiObjectPathResult& result) const;

private:
    template <class Visit>
    void forEachOfClass(const CmpiObjectPath& classPath, Visit visit) const;

    /// Visits each association that passes the filter, with its other ends.
    template <class Visit>
    void forEachReference(const CmpiObjectPath& path, const CmpiAssociationFilter& filter, Visit visit) const;

    template <class Visit>
    void forEachAssociated(const CmpiObjectPath& path, const CmpiAssociationFilter& filter,
                           Visit visit) const;

    Logger logger_;
    std::unordered_set<CmpiName> claimedClasses_;
};

} // namespace ZOT
