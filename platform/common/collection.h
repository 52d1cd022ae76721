#pragma once

#include "common/cim.h"
#include "common/logger.h"
#include "common/member_store.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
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

    void associators(const CmpiContext& context, const CmpiObjectPath& path,
                     const CmpiAssociationFilter& filter, CmpiInstanceResult& result) const;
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

    std::optional<CmpiInstance> instanceAt(const CmpiContext& context, const CmpiObjectPath& path) const;
    bool isA(const CmpiName& nameSpace, const CmpiName& className, const CmpiName& wanted) const;

    Logger logger_;
    std::unordered_set<CmpiName> claimedClasses_;

    /// The broker's answers, by class and ancestor asked for.
    mutable std::map<std::pair<std::string, std::string>, bool> ancestry_;
    mutable std::mutex ancestryMutex_;
};

} // namespace ZOT
