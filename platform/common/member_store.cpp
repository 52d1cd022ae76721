#include "common/member_store.h"

#include <utility>

namespace ZOT {
namespace {

template <class Map>
auto valuesOf(const Map& map) {
    std::vector<typename Map::mapped_type> values;
    values.reserve(map.size());
    for (const auto& entry : map) {
        values.push_back(entry.second);
    }
    return values;
}

} // namespace

void MemberStore::createInstance(std::unique_ptr<CmpiManagedInstance> instance) {
    CmpiManagedInstance* const member = instance.get();
    const auto* const association = dynamic_cast<const Association*>(member);
    const Position position = nextPosition_++;
    members_.emplace(member, Member{std::move(instance), position, {}});

    Class& itsClass = classes_[member->getClassName()];
    itsClass.members.emplace_hint(itsClass.members.end(), position, member);
    itsClass.byPath.clear();

    if (association) {
        for (const AssociationEnd& end : association->getEnds()) {
            Associations& links = linksAt(end);
            links.emplace_hint(links.end(), position, association);
        }
    } else {
        elements_.emplace_hint(elements_.end(), position, member);
    }
}

void MemberStore::createInstances(ManagedInstances& instances) {
    for (auto& instance : instances.take()) {
        createInstance(std::move(instance));
    }
}

void MemberStore::deleteInstance(const CmpiManagedInstance& instance) {
    const Member& member = members_.at(&instance);
    while (!member.namedBy.empty()) {
        deleteInstance(*member.namedBy.begin()->second);
    }
    if (const auto* association = dynamic_cast<const Association*>(&instance)) {
        for (const AssociationEnd& end : association->getEnds()) {
            linksAt(end).erase(member.position);
        }
    } else {
        elements_.erase(member.position);
    }
    Class& itsClass = classes_.at(instance.getClassName());
    itsClass.members.erase(member.position);
    itsClass.byPath.clear();
    members_.erase(&instance);
}

void MemberStore::cleanup() {
    for (const CmpiManagedInstance* element : elements()) {
        if (!element->visible()) {
            deleteInstance(*element);
        }
    }
}

void MemberStore::clear() {
    withPathEnds_.clear();
    elements_.clear();
    classes_.clear();
    members_.clear();
}

const CmpiManagedInstance* MemberStore::getManagedInstance(const CmpiObjectPath& path) const {
    const auto members = membersAt(path);
    return members.empty() ? nullptr : members.front();
}

std::vector<const CmpiManagedInstance*> MemberStore::elements() const {
    return valuesOf(elements_);
}

std::vector<CmpiManagedInstance*> MemberStore::instancesOf(const CmpiName& className) const {
    const auto itsClass = classes_.find(className);
    return itsClass == classes_.end() ? std::vector<CmpiManagedInstance*>()
                                      : valuesOf(itsClass->second.members);
}

std::vector<const Association*>
MemberStore::associationsOf(const std::vector<const CmpiManagedInstance*>& ends) const {
    return valuesOf(linksOf(ends));
}

std::vector<const Association*> MemberStore::associationsNear(const CmpiObjectPath& path) const {
    Associations links = linksOf(membersAt(path));
    links.insert(withPathEnds_.begin(), withPathEnds_.end());
    return valuesOf(links);
}

// Keys change under the index: with a new firmware version, serial number or host name. So it is only a hint.
// A hit is confirmed against the member's present path, and a miss renews the class's index before it counts.
std::vector<const CmpiManagedInstance*> MemberStore::membersAt(const CmpiObjectPath& path) const {
    const auto entry = classes_.find(path.getClassName());
    if (entry == classes_.end()) {
        return {};
    }
    const Class& itsClass = entry->second;
    const auto confirmedHits = [&] {
        std::vector<const CmpiManagedInstance*> hits;
        for (auto [hit, end] = itsClass.byPath.equal_range(path.hash()); hit != end; ++hit) {
            if (hit->second->getPath() == path) {
                hits.push_back(hit->second);
            }
        }
        return hits;
    };

    const std::scoped_lock lock(indexMutex_);
    if (auto hits = confirmedHits(); !hits.empty()) {
        return hits;
    }
    itsClass.byPath.clear();
    for (const auto& [position, member] : itsClass.members) {
        itsClass.byPath.emplace(member->getPath().hash(), member);
    }
    return confirmedHits();
}

MemberStore::Associations MemberStore::linksOf(const std::vector<const CmpiManagedInstance*>& ends) const {
    Associations links;
    for (const CmpiManagedInstance* end : ends) {
        const Associations& namedBy = members_.at(end).namedBy;
        links.insert(namedBy.begin(), namedBy.end());
    }
    return links;
}

MemberStore::Associations& MemberStore::linksAt(const AssociationEnd& end) {
    return end.getManagedInstance() ? members_.at(end.getManagedInstance()).namedBy : withPathEnds_;
}

} // namespace ZOT
