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

/// Whether a class is the one that a filter names, or derives from it: a question for the broker.
struct AncestryQuestion {
    std::string nameSpace;
    std::string className;
    std::string wanted;
};

/// The broker's answers that one association request has learnt, by class and ancestor asked for. Unlike the
/// collection's bounded cache, no other request can crowd them out.
using AncestryAnswers = std::map<std::pair<std::string, std::string>, bool>;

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
    // request's answers and the cache, and an end whose class neither knows is left out.

    /// Returns the members' instances, and adds to `elsewhere` the paths of the ends that another provider
    /// serves, which `returnElsewhere` asks it for once the caller has let go of its lock.
    void associators(const CmpiObjectPath& path, const CmpiAssociationFilter& filter,
                     const AncestryAnswers& learnt, CmpiInstanceResult& result,
                     std::vector<CmpiObjectPath>& elsewhere) const;
    void returnElsewhere(const CmpiContext& context, const std::vector<CmpiObjectPath>& elsewhere,
                         CmpiInstanceResult& result) const;
    void associatorNames(const CmpiObjectPath& path, const CmpiAssociationFilter& filter,
                         const AncestryAnswers& learnt, CmpiObjectPathResult& result) const;
    void references(const CmpiObjectPath& path, const CmpiAssociationFilter& filter,
                    const AncestryAnswers& learnt, CmpiInstanceResult& result) const;
    void referenceNames(const CmpiObjectPath& path, const CmpiAssociationFilter& filter,
                        const AncestryAnswers& learnt, CmpiObjectPathResult& result) const;

    /// What the filter asks about the classes near the path that neither the request nor the cache knows. An
    /// association request learns these first, since sfcb makes all of a provider's up-calls wait for one
    /// another and its requests must not wait under the lock.
    std::vector<AncestryQuestion> unknownAncestry(const CmpiObjectPath& path,
                                                  const CmpiAssociationFilter& filter,
                                                  const AncestryAnswers& learnt) const;

    /// Asks the broker, and keeps the answers for the request and in the cache. Call it without the
    /// provider's lock.
    void learnAncestry(const std::vector<AncestryQuestion>& questions, AncestryAnswers& learnt) const;

private:
    template <class Visit>
    void forEachOfClass(const CmpiObjectPath& classPath, Visit visit) const;

    /// Visits each association that passes the filter, with its other ends.
    template <class Visit>
    void forEachReference(const CmpiObjectPath& path, const CmpiAssociationFilter& filter,
                          const AncestryAnswers& learnt, Visit visit) const;

    template <class Visit>
    void forEachAssociated(const CmpiObjectPath& path, const CmpiAssociationFilter& filter,
                           const AncestryAnswers& learnt, Visit visit) const;

    /// False for a class whose ancestry is not known.
    bool isA(std::string_view className, const CmpiName& wanted, const AncestryAnswers& learnt) const;
    std::optional<bool> knownAncestry(const std::string& className, const std::string& wanted,
                                      const AncestryAnswers& learnt) const;
    void remember(std::pair<std::string, std::string> question, bool answer) const;

    Logger logger_;
    std::unordered_set<CmpiName> claimedClasses_;

    /// The broker's answers, by class and ancestor asked for. The mutex is never held across a call to the
    /// broker.
    mutable AncestryAnswers ancestry_;
    mutable std::mutex ancestryMutex_;
};

} // namespace ZOT
