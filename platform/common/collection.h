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

/// What a request must have had of the broker before it answers under the provider's lock, where it may call
/// none: the answers to what its filter asks about classes, and an instance made of each class that it hands
/// back, since sfcb fetches a class at its first instance in a provider process.
struct BrokerNeeds {
    std::vector<AncestryQuestion> ancestry;
    std::vector<CmpiObjectPath> unmadeClasses;

    bool empty() const { return ancestry.empty() && unmadeClasses.empty(); }
};

/// What an association request hands back: paths, or instances of the other ends or of the associations.
enum class AssociationAnswer { paths, ends, associations };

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

    // What each request still needs of the broker, asked under the provider's lock. sfcb makes all of a
    // provider's up-calls wait for one another, so a request that needs one makes it without the lock first.

    BrokerNeeds needsOfEnumeration(const CmpiObjectPath& classPath) const;
    BrokerNeeds needsOfInstance(const CmpiObjectPath& path) const;
    /// Of the classes near the path, those that the filter asks about and that neither the request nor the
    /// cache knows, and those that the answer may make instances of.
    BrokerNeeds needsOfAssociation(const CmpiObjectPath& path, const CmpiAssociationFilter& filter,
                                   AssociationAnswer answer, const AncestryAnswers& learnt) const;

    /// Asks the broker and has it make the instances, and keeps the answers for the request and for all. Call
    /// it without the provider's lock.
    void meet(const BrokerNeeds& needs, AncestryAnswers& learnt) const;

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
    bool isMade(std::string_view className) const;

    Logger logger_;
    std::unordered_set<CmpiName> claimedClasses_;

    /// Guards what has been learnt of the broker. Never held across a call to it.
    mutable std::mutex learntMutex_;
    /// The broker's answers, by class and ancestor asked for.
    mutable AncestryAnswers ancestry_;
    /// The classes that the broker has made an instance of for this provider. They are its own and those of
    /// its ends, so few that they need no bound.
    mutable std::unordered_set<CmpiName> madeClasses_;
};

} // namespace ZOT
