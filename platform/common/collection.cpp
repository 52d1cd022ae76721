#include "common/collection.h"

#include "common/zot_util.h"

#include <algorithm>

namespace ZOT {
namespace {

/// Clients choose the names, so what is remembered of them needs a bound.
constexpr std::size_t mostAncestryAnswers = 8192;

bool sameName(std::string_view left, std::string_view right) {
    return left.size() == right.size() && CmpiCpp::equalIgnoringCase(left, right);
}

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
                                                     const CmpiAssociationFilter& filter,
                                                     const AncestryAnswers& learnt, Visit visit) const {
    const ZOTUtil::HostNameScope hostName;
    for (const Association* association : associationsNear(path)) {
        if (filter.assocClass.empty() || isA(association->getClassName(), filter.assocClass, learnt)) {
            if (const auto others = association->getAssociatedPath(path, filter.role); !others.empty()) {
                visit(*association, others);
            }
        }
    }
}

template <class Visit>
void CmpiManagedInstanceCollection::forEachAssociated(const CmpiObjectPath& path,
                                                      const CmpiAssociationFilter& filter,
                                                      const AncestryAnswers& learnt, Visit visit) const {
    forEachReference(path, filter, learnt,
                     [&](const Association&, const std::vector<Association::AssociatedPath>& others) {
                         for (const Association::AssociatedPath& other : others) {
                             if ((filter.resultRole.empty() || filter.resultRole == other.end.getRole()) &&
                                 (filter.resultClass.empty() ||
                                  isA(other.path.getClassName().str(), filter.resultClass, learnt))) {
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

void CmpiManagedInstanceCollection::associators(const CmpiObjectPath& path,
                                                const CmpiAssociationFilter& filter,
                                                const AncestryAnswers& learnt, CmpiInstanceResult& result,
                                                std::vector<CmpiObjectPath>& elsewhere) const {
    forEachAssociated(path, filter, learnt, [&](const Association::AssociatedPath& other) {
        const CmpiManagedInstance* member = other.end.getManagedInstance();
        if (member == nullptr) {
            // A class of our own is never asked for through the broker: sfcb would wait for us while we wait.
            if (!claimedClasses_.contains(other.path.getClassName()) &&
                instancesOf(other.path.getClassName()).empty()) {
                elsewhere.push_back(other.path);
                return;
            }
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
                                                    const AncestryAnswers& learnt,
                                                    CmpiObjectPathResult& result) const {
    forEachAssociated(path, filter, learnt,
                      [&](const Association::AssociatedPath& other) { result.returnObjectPath(other.path); });
}

void CmpiManagedInstanceCollection::references(const CmpiObjectPath& path,
                                               const CmpiAssociationFilter& filter,
                                               const AncestryAnswers& learnt,
                                               CmpiInstanceResult& result) const {
    forEachReference(path, filter, learnt, [&](const Association& association, const auto&) {
        result.returnInstance(association.getInstance());
    });
}

void CmpiManagedInstanceCollection::referenceNames(const CmpiObjectPath& path,
                                                   const CmpiAssociationFilter& filter,
                                                   const AncestryAnswers& learnt,
                                                   CmpiObjectPathResult& result) const {
    forEachReference(path, filter, learnt, [&](const Association& association, const auto&) {
        result.returnObjectPath(association.getPath());
    });
}

BrokerNeeds CmpiManagedInstanceCollection::needsOfEnumeration(const CmpiObjectPath& classPath) const {
    BrokerNeeds needs;
    if (isMade(classPath.getClassName().str())) {
        return needs;
    }
    // The members of a class share its name and namespace.
    for (const CmpiManagedInstance* member : instancesOf(classPath.getClassName())) {
        if (member->getNameSpace() == classPath.getNameSpace()) {
            needs.unmadeClasses.emplace_back(member->getNameSpace(), member->getClassName());
            break;
        }
    }
    return needs;
}

BrokerNeeds CmpiManagedInstanceCollection::needsOfInstance(const CmpiObjectPath& path) const {
    BrokerNeeds needs;
    if (isMade(path.getClassName().str())) {
        return needs;
    }
    const ZOTUtil::HostNameScope hostName;
    if (const CmpiManagedInstance* member = getManagedInstance(path)) {
        needs.unmadeClasses.emplace_back(member->getNameSpace(), member->getClassName());
    }
    return needs;
}

BrokerNeeds CmpiManagedInstanceCollection::needsOfAssociation(const CmpiObjectPath& path,
                                                              const CmpiAssociationFilter& filter,
                                                              AssociationAnswer answer,
                                                              const AncestryAnswers& learnt) const {
    BrokerNeeds needs;
    if (answer == AssociationAnswer::paths && filter.assocClass.empty() && filter.resultClass.empty()) {
        return needs;
    }
    // However many associations there are, the classes near one path are few.
    std::vector<std::pair<std::string_view, std::string_view>> asked;
    const auto ask = [&](std::string_view nameSpace, std::string_view className, const CmpiName& wanted) {
        const std::string_view wantedName = wanted.str();
        if (wanted.empty() || sameName(className, wantedName) ||
            std::ranges::find(asked, std::pair(className, wantedName)) != asked.end()) {
            return;
        }
        asked.emplace_back(className, wantedName);
        if (!knownAncestry(std::string(className), wanted.str(), learnt)) {
            needs.ancestry.push_back({std::string(nameSpace), std::string(className), wanted.str()});
        }
    };
    // Every class near the path may be handed back, whatever the filter: asking which would take the broker.
    std::vector<std::string_view> handedBack;
    const auto handBack = [&](std::string_view nameSpace, std::string_view className) {
        if (std::ranges::find(handedBack, className) != handedBack.end()) {
            return;
        }
        handedBack.push_back(className);
        if (!isMade(className)) {
            needs.unmadeClasses.emplace_back(nameSpace, className);
        }
    };
    for (const Association* association : associationsNear(path)) {
        ask(association->getNameSpace(), association->getClassName(), filter.assocClass);
        if (answer == AssociationAnswer::associations) {
            handBack(association->getNameSpace(), association->getClassName());
        }
        for (const AssociationEnd& end : association->getEnds()) {
            ask(end.getNameSpace(), end.getClassName(), filter.resultClass);
            if (answer == AssociationAnswer::ends) {
                handBack(end.getNameSpace(), end.getClassName());
            }
        }
    }
    return needs;
}

void CmpiManagedInstanceCollection::meet(const BrokerNeeds& needs, AncestryAnswers& learnt) const {
    const CmpiMBService broker(ZOTUtil::getBroker());
    for (const AncestryQuestion& question : needs.ancestry) {
        const bool answer = broker.classPathIsA({question.nameSpace, question.className}, question.wanted);
        learnt.insert_or_assign({question.className, question.wanted}, answer);
        remember({question.className, question.wanted}, answer);
    }
    for (const CmpiObjectPath& classPath : needs.unmadeClasses) {
        try {
            broker.makeInstance(classPath);
        } catch (const CmpiStatus& status) {
            // The answer's own instance will tell the client; trying again here would change nothing.
            logger_.warn("cannot make an instance of %s: %s", classPath.getClassName().str(), status.str());
        }
        const std::scoped_lock lock(learntMutex_);
        madeClasses_.insert(classPath.getClassName());
    }
}

bool CmpiManagedInstanceCollection::isA(std::string_view className, const CmpiName& wanted,
                                        const AncestryAnswers& learnt) const {
    return sameName(className, wanted.str()) ||
           knownAncestry(std::string(className), wanted.str(), learnt).value_or(false);
}

std::optional<bool> CmpiManagedInstanceCollection::knownAncestry(const std::string& className,
                                                                 const std::string& wanted,
                                                                 const AncestryAnswers& learnt) const {
    std::pair question(className, wanted);
    if (const auto known = learnt.find(question); known != learnt.end()) {
        return known->second;
    }
    const std::scoped_lock lock(learntMutex_);
    const auto known = ancestry_.find(question);
    return known == ancestry_.end() ? std::nullopt : std::optional(known->second);
}

void CmpiManagedInstanceCollection::remember(std::pair<std::string, std::string> question,
                                             bool answer) const {
    const std::scoped_lock lock(learntMutex_);
    if (ancestry_.size() >= mostAncestryAnswers) {
        ancestry_.clear();
    }
    ancestry_.insert_or_assign(std::move(question), answer);
}

bool CmpiManagedInstanceCollection::isMade(std::string_view className) const {
    const std::scoped_lock lock(learntMutex_);
    return madeClasses_.contains(CmpiName(className));
}

} // namespace ZOT
