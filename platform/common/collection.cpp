/*
 * Answers instance and association requests from the members that the store holds. Three visiting
 * templates do the selecting: by class and namespace, by association, and by the far ends of the
 * associations that passed. The public methods only choose what to return for each hit, an
 * instance or a path. Ends that another provider serves take a second step: associators collects
 * their paths, and returnElsewhere fetches them later through the broker.
 */
#include "common/collection.h"

#include "common/class_catalogue.h"
#include "common/zot_util.h"

namespace ZOT {

template <class Visit>
void CmpiManagedInstanceCollection::forEachOfClass(const CmpiObjectPath& classPath, Visit visit) const {
    const ZOTUtil::HostNameScope hostName;
    // The lookup goes by class name alone, so members in other namespaces are sorted out here.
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
        // An empty association class lets everything through; otherwise subclasses of the named
        // class pass too.
        if (filter.assocClass.empty() || isA(association->getClassName(), filter.assocClass.str())) {
            // An association that gives no other end for this path and role is skipped, so a
            // visitor can rely on at least one end.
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
    forEachReference(path, filter,
                     [&](const Association&, const std::vector<Association::AssociatedPath>& others) {
                         // The result filters are applied to each end by itself. If an association
                         // gives two other ends and only one has the wanted role, that one is
                         // visited and the other is not.
                         for (const Association::AssociatedPath& other : others) {
                             if ((filter.resultRole.empty() || filter.resultRole == other.end.getRole()) &&
                                 (filter.resultClass.empty() ||
                                  isA(other.path.getClassName().str(), filter.resultClass.str()))) {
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

// When nothing is found the result is left untouched, and it is for the caller to turn false into
// a status.
bool CmpiManagedInstanceCollection::getInstance(const CmpiObjectPath& path,
                                                CmpiInstanceResult& result) const {
    const ZOTUtil::HostNameScope hostName;
    const CmpiManagedInstance* member = getManagedInstance(path);
    if (member) {
        result.returnInstance(member->getInstance());
    }
    return member != nullptr;
}

void CmpiManagedInstanceCollection::associators(const CmpiObjectPath& path,
                                                const CmpiAssociationFilter& filter,
                                                CmpiInstanceResult& result,
                                                std::vector<CmpiObjectPath>& elsewhere) const {
    forEachAssociated(path, filter, [&](const Association::AssociatedPath& other) {
        // An end that already knows its managed instance is answered directly; the rest are sorted
        // by class below.
        const CmpiManagedInstance* member = other.end.getManagedInstance();
        if (member == nullptr) {
            // A class of our own is never asked for through the broker: sfcb would wait for us while we wait.
            if (!claimedClasses_.contains(other.path.getClassName()) &&
                instancesOf(other.path.getClassName()).empty()) {
                // Only the path is noted here, because the caller still holds its lock and the
                // up-call has to wait.
                elsewhere.push_back(other.path);
                return;
            }
            // The class is ours, so a path that is not found means there is no such member now,
            // and the end is left out without an error.
            member = getManagedInstance(other.path);
        }
        if (member != nullptr) {
            result.returnInstance(member->getInstance());
        }
    });
}

void CmpiManagedInstanceCollection::returnElsewhere(const CmpiContext& context,
                                                    const std::vector<CmpiObjectPath>& elsewhere,
                                                    CmpiInstanceResult& result) const {
    for (const CmpiObjectPath& path : elsewhere) {
        // Declared outside the try so that only the fetch is guarded. An exception from
        // returnInstance below reaches the caller instead of being logged as a missing end.
        std::optional<CmpiInstance> instance;
        try {
            instance = CmpiMBService(ZOTUtil::getBroker()).getInstance(context, path);
        } catch (const CmpiStatus& status) {
            // The other provider may be missing or failing; that must not hide the ends that we answer for.
            logger_.warn("leaving out %s: %s", path.str(), status.str());
            continue;
        }
        result.returnInstance(std::move(*instance));
    }
}

void CmpiManagedInstanceCollection::associatorNames(const CmpiObjectPath& path,
                                                    const CmpiAssociationFilter& filter,
                                                    CmpiObjectPathResult& result) const {
    // The path is all that is needed, so ends of other providers are named here as well, with no
    // up-call and no second step.
    forEachAssociated(path, filter,
                      [&](const Association::AssociatedPath& other) { result.returnObjectPath(other.path); });
}

void CmpiManagedInstanceCollection::references(const CmpiObjectPath& path,
                                               const CmpiAssociationFilter& filter,
                                               CmpiInstanceResult& result) const {
    // Returned once for each association, however many other ends it has. The filter's result role
    // and result class play no part, as they are tested only in forEachAssociated.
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

} // namespace ZOT
