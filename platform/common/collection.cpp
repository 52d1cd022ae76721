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

std::vector<AncestryQuestion> CmpiManagedInstanceCollection::unknownAncestry(
    const CmpiObjectPath& path, const CmpiAssociationFilter& filter, const AncestryAnswers& learnt) const {
    std::vector<AncestryQuestion> unknown;
    if (filter.assocClass.empty() && filter.resultClass.empty()) {
        return unknown;
    }
    // However many associations there are, the classes near one path are few.
    std::vector<std::pair<std::string_view, std::string_view>> asked;
    const auto note = [&](std::string_view nameSpace, std::string_view className, const CmpiName& wanted) {
        const std::string_view wantedName = wanted.str();
        if (wanted.empty() || sameName(className, wantedName) ||
            std::ranges::find(asked, std::pair(className, wantedName)) != asked.end()) {
            return;
        }
        asked.emplace_back(className, wantedName);
        if (!knownAncestry(std::string(className), wanted.str(), learnt)) {
            unknown.push_back({std::string(nameSpace), std::string(className), wanted.str()});
        }
    };
    for (const Association* association : associationsNear(path)) {
        note(association->getNameSpace(), association->getClassName(), filter.assocClass);
        for (const AssociationEnd& end : association->getEnds()) {
            note(end.getNameSpace(), end.getClassName(), filter.resultClass);
        }
    }
    return unknown;
}

void CmpiManagedInstanceCollection::learnAncestry(const std::vector<AncestryQuestion>& questions,
                                                  AncestryAnswers& learnt) const {
    for (const AncestryQuestion& question : questions) {
        const bool answer = CmpiMBService(ZOTUtil::getBroker())
                                .classPathIsA({question.nameSpace, question.className}, question.wanted);
        learnt.insert_or_assign({question.className, question.wanted}, answer);
        remember({question.className, question.wanted}, answer);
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
    const std::scoped_lock lock(ancestryMutex_);
    const auto known = ancestry_.find(question);
    return known == ancestry_.end() ? std::nullopt : std::optional(known->second);
}

void CmpiManagedInstanceCollection::remember(std::pair<std::string, std::string> question,
                                             bool answer) const {
    const std::scoped_lock lock(ancestryMutex_);
    if (ancestry_.size() >= mostAncestryAnswers) {
        ancestry_.clear();
    }
    ancestry_.insert_or_assign(std::move(question), answer);
}

} // namespace ZOT
