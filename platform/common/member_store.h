#pragma once

#include "common/association.h"
#include "common/managed_instance.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace ZOT {

using Association = CmpiManagedInstanceMultiAssociation;

/// Owns managed instances and knows them by class, by path, and by the ends that associations name, so that
/// finding or removing one costs the same however many there are. Every list is in the order of arrival.
///
/// Any number of threads may read at once; a change needs the store to itself.
class MemberStore {
public:
    /// An association's ends must be members already.
    void createInstance(std::unique_ptr<CmpiManagedInstance> instance);
    void createInstances(ManagedInstances& instances);

    /// Frees this very object, not another with the same path, and before it every association that names it.
    void deleteInstance(const CmpiManagedInstance& instance);

    /// Frees the hidden members.
    void cleanup();

    /// Frees every member. It needs no memory, so it also undoes an arrival that failed for want of some.
    void clear();

    std::size_t size() const { return members_.size(); }

    /// The first member with the path, or null.
    const CmpiManagedInstance* getManagedInstance(const CmpiObjectPath& path) const;

    /// The members that are not associations.
    std::vector<const CmpiManagedInstance*> elements() const;

    std::vector<CmpiManagedInstance*> instancesOf(const CmpiName& className) const;

    template <class T>
    std::vector<T*> instancesOf() const {
        std::vector<T*> instances;
        for (CmpiManagedInstance* instance : instancesOf(T::className)) {
            instances.push_back(static_cast<T*>(instance));
        }
        return instances;
    }

    /// The associations that have one of these members as an end, each once.
    std::vector<const Association*> associationsOf(const std::vector<const CmpiManagedInstance*>& ends) const;

    /// The associations with an end at this path, and perhaps a few others.
    std::vector<const Association*> associationsNear(const CmpiObjectPath& path) const;

private:
    /// Rises with every member that arrives.
    using Position = std::uint64_t;
    using Associations = std::map<Position, const Association*>;

    struct Member {
        std::unique_ptr<CmpiManagedInstance> instance;
        Position position;
        Associations namedBy;
    };

    struct Class {
        std::map<Position, CmpiManagedInstance*> members;
        /// By the hash of the path that each had when last asked. Guarded by `indexMutex_`.
        mutable std::multimap<std::size_t, const CmpiManagedInstance*> byPath;
    };

    std::vector<const CmpiManagedInstance*> membersAt(const CmpiObjectPath& path) const;
    Associations linksOf(const std::vector<const CmpiManagedInstance*>& ends) const;
    Associations& linksAt(const AssociationEnd& end);

    std::unordered_map<const CmpiManagedInstance*, Member> members_;
    std::unordered_map<CmpiName, Class> classes_;
    std::map<Position, const CmpiManagedInstance*> elements_;
    Associations withPathEnds_;
    Position nextPosition_ = 0;
    mutable std::mutex indexMutex_;
};

} // namespace ZOT
