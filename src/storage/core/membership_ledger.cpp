/*
 * Decides which membership links stay by comparing those that exist with those asked for. Both are
 * reduced to one key of class, extent and other end, so a link read from the store and a request
 * for it meet in the same map entry.
 */
#include "storage/core/membership_ledger.h"

#include "storage/disk/membership_links.h"

#include <algorithm>
#include <iterator>

namespace ZOT {

void MembershipLedger::enterExisting(const MemberStore& store, int controllerIndex) {
    for (const std::string_view className :
         {ZOT_TASpareExtentStorageExtent::className, ZOT_TAStorageExtentStorageVolume::className,
          ZOT_TAStoragePoolStorageExtent::className, ZOT_TAStorageRedundancySetStorageExtent::className,
          ZOT_TASpareExtentStorageRedundancySet::className}) {
        for (const CmpiManagedInstance* member : store.instancesOf(className)) {
            const auto& link = static_cast<const Association&>(*member);
            const Key key = keyOf(link);
            // Each of the five classes has an extent at one end, and keyOf puts it second in the
            // key, which is what makes this cast valid.
            if (static_cast<const ZOT_TAStorageExtent*>(std::get<1>(key))->getControllerIndex() ==
                controllerIndex) {
                existing_.push_back(&link);
                // False means not asked for yet. A later request turns it to true and, as the key
                // is present, makes no second link.
                wanted_.emplace(key, false);
            }
        }
    }
}

std::vector<const Association*> MembershipLedger::unwanted() const {
    std::vector<const Association*> links;
    std::ranges::copy_if(existing_, std::back_inserter(links),
                         [&](const Association* link) { return !wanted_.at(keyOf(*link)); });
    return links;
}

// Some of these classes key their ends in another order than they take them. The one that joins two extents
// has the spare first in both.
MembershipLedger::Key MembershipLedger::keyOf(std::string_view className, const CmpiManagedInstance& first,
                                              const CmpiManagedInstance& second) {
    // A link from pool to extent is turned round, giving class, extent, pool.
    return first.getClassName() == ZOT_TAStorageExtent::className ? Key(className, &first, &second)
                                                                  : Key(className, &second, &first);
}

MembershipLedger::Key MembershipLedger::keyOf(const Association& link) {
    return keyOf(link.getClassName(), *link.getEnds().front().getManagedInstance(),
                 *link.getEnds().back().getManagedInstance());
}

} // namespace ZOT
