#include "common/collection.h"

#include "common/zot_util.h"

namespace ZOT {
namespace {

/// Clients choose the names, so what is remembered of them needs a bound.
constexpr std::size_t mostAncestryAnswers = 8192;

} // namespace

template <class Visit>
void CmpiManagedInstanceCollection::forEachOfClass(const CmpiObjectPath& classPath, Visit visit) const {
    const ZOTUtil::HostNameScope hostName;
    for (const CmpiManagedInstance* member : instancesOf(classPath.getClassName())) {
        if (classPath.getNameSpace() == member->getNameSpace()) {
            visit(*member);
        }
    }
}

template <class Visit>
void CmpiManagedInstanceCollection::forEachReference(const CmpiObjectPath& path,
                                                     const CmpiAssociationFilter& filter, Visit visit) const {
    const ZOTUtil::HostNameScope hostName;
    for (const Association* association : associationsNear(path)) {
        if (filter.assocClass.empty() ||
            isA(association->getNameSpace(), association->getClassName(), filter.assocClass)) {
            if (const auto others = association->getAssociatedPath(path, filter.role); !others.empty()) {
                visit(*association, others);
            }
        }
    }
}

template <class Visit>
void CmpiManagedInstanceCollection::forEachAssociated(const CmpiObjectPath& path,
                                                      const CmpiAssociationFilter& filter,
                                                      Visit visit) const {
    forEachReference(
        path, filter, [&](const Association&, const std::vector<Association::AssociatedPath>& others) {
            for (const Association::AssociatedPath& other : others) {
                if ((filter.resultRole.empty() || filter.resultRole == other.end.getRole()) &&
                    (filter.resultClass.empty() ||
                     isA(other.path.getNameSpace(), other.path.getClassName(), filter.resultClass))) {
                    visit(other);
                }
            }
        });
}

void CmpiManagedInstanceCollection::enumInstanceNames(const CmpiObjectPath& classPath,
                                                      CmpiObjectPathResult& result) const {
    forEachOfClass(classPath,
                   [&](const CmpiManagedInstance& member) { result.returnObjectPath(member.getPath()); });
}

void CmpiManagedInstanceCollection::enumInstances(const CmpiObjectPath& classPath,
                                                  CmpiInstanceResult& result) const {
    forEachOfClass(classPath,
                   [&](const CmpiManagedInstance& member) { result.returnInstance(member.getInstance()); });
}

bool CmpiManagedInstanceCollection::getInstance(const CmpiObjectPath& path,
                                                CmpiInstanceResult& result) const {
    const ZOTUtil::HostNameScope hostName;
    const CmpiManagedInstance* member = getManagedInstance(path);
    if (member) {
        result.returnInstance(member->getInstance());
    }
    return member != nullptr;
}

void CmpiManagedInstanceCollection::associators(const CmpiContext& context, const CmpiObjectPath& path,
                                                const CmpiAssociationFilter& filter,
                                                CmpiInstanceResult& result) const {
    forEachAssociated(path, filter, [&](const Association::AssociatedPath& other) {
        if (const CmpiManagedInstance* member = other.end.getManagedInstance()) {
            result.returnInstance(member->getInstance());
        } else if (std::optional<CmpiInstance> instance = instanceAt(context, other.path)) {
            result.returnInstance(std::move(*instance));
        }
    });
}

void CmpiManagedInstanceCollection::associatorNames(const CmpiObjectPath& path,
                                                    const CmpiAssociationFilter& filter,
                                                    CmpiObjectPathResult& result) const {
    forEachAssociated(path, filter,
                      [&](const Association::AssociatedPath& other) { result.returnObjectPath(other.path); });
}

void CmpiManagedInstanceCollection::references(const CmpiObjectPath& path,
                                               const CmpiAssociationFilter& filter,
                                               CmpiInstanceResult& result) const {
    forEachReference(path, filter, [&](const Association& association, const auto&) {
        result.returnInstance(association.getInstance());
    });
}

void CmpiManagedInstanceCollection::referenceNames(const CmpiObjectPath& path,
                                                   const CmpiAssociationFilter& filter,
                                                   CmpiObjectPathResult& result) const {
    forEachReference(path, filter, [&](const Association& association, const auto&) {
        result.returnObjectPath(association.getPath());
    });
}

std::optional<CmpiInstance> CmpiManagedInstanceCollection::instanceAt(const CmpiContext& context,
                                                                      const CmpiObjectPath& path) const {
    // A class of our own is never asked for through the broker: sfcb would wait for us while we wait for it.
    if (claimedClasses_.contains(path.getClassName()) || !instancesOf(path.getClassName()).empty()) {
        const CmpiManagedInstance* member = getManagedInstance(path);
        return member ? std::optional(member->getInstance()) : std::nullopt;
    }
    try {
        return CmpiMBService(ZOTUtil::getBroker()).getInstance(context, path);
    } catch (const CmpiStatus& status) {
        // The other provider may be missing or failing; that must not hide the ends that we can answer for.
        logger_.warn("leaving out %s: %s", path.str(), status.str());
        return std::nullopt;
    }
}

bool CmpiManagedInstanceCollection::isA(const CmpiName& nameSpace, const CmpiName& className,
                                        const CmpiName& wanted) const {
    if (className == wanted) {
        return true;
    }
    std::pair question(className.str(), wanted.str());
    const std::scoped_lock lock(ancestryMutex_);
    if (const auto known = ancestry_.find(question); known != ancestry_.end()) {
        return known->second;
    }
    const bool answer = CmpiMBService(ZOTUtil::getBroker()).classPathIsA({nameSpace, className}, wanted);
    if (ancestry_.size() >= mostAncestryAnswers) {
        ancestry_.clear();
    }
    ancestry_.emplace(std::move(question), answer);
    return answer;
}

} // namespace ZOT
