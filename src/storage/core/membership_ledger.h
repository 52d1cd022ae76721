#pragma once

#include "common/managed_instance.h"
#include "common/member_store.h"

#include <map>
#include <string_view>
#include <tuple>
#include <vector>

namespace ZOT {

/// Keeps one controller's membership links, those from its extents to pool, volumes, redundancy sets and one
/// another, at exactly the ones asked for. Several volumes may ask for the same link; it is made once.
class MembershipLedger {
public:
    explicit MembershipLedger(ManagedInstances& instancesToAdd) : instancesToAdd_(instancesToAdd) {}

    /// Enters the links that the controller has already. They stay only if they are asked for again.
    void enterExisting(const MemberStore& store, int controllerIndex);

    /// Asks for the link between the two.
    template <class Link, class First, class Second>
    void link(const First& first, const Second& second) {
        if (wanted_.insert_or_assign(keyOf(Link::className, first, second), true).second) {
            instancesToAdd_.make<Link>(first, second);
        }
    }

    /// The existing links that nobody asked for.
    std::vector<const Association*> unwanted() const;

private:
    /// The class, the extent and the other end.
    using Key = std::tuple<std::string_view, const CmpiManagedInstance*, const CmpiManagedInstance*>;

    static Key keyOf(std::string_view className, const CmpiManagedInstance& first,
                     const CmpiManagedInstance& second);
    static Key keyOf(const Association& link);

    ManagedInstances& instancesToAdd_;
    std::vector<const Association*> existing_;
    std::map<Key, bool> wanted_;
};

} // namespace ZOT
