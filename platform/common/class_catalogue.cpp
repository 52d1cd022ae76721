/*
 * Answers two questions about the schema from the tables that the build wrote: whether one class
 * derives from another, and which classes a provider hands over. The first goes through a map from
 * each class to its chain of ancestors, built once from the parent links and then only read. The
 * second scans the tables afresh on each call.
 */
#include "common/class_catalogue.h"

#include "common/catalogue_entries.h"

#include <algorithm>
#include <unordered_map>

namespace ZOT {
namespace {

bool sameName(std::string_view left, std::string_view right) {
    return left.size() == right.size() && CmpiCpp::equalIgnoringCase(left, right);
}

/// Each class's name, then its parent's, and so on.
using Lineages = std::unordered_map<CmpiName, std::vector<std::string_view>>;

Lineages readLineages() {
    std::unordered_map<CmpiName, const CatalogueEntry*> byName;
    for (const CatalogueEntry& entry : catalogueEntries) {
        // A name that occurs twice keeps its first entry, since emplace does not overwrite.
        byName.emplace(entry.name, &entry);
    }
    Lineages lineages;
    for (const CatalogueEntry& entry : catalogueEntries) {
        std::vector<std::string_view>& lineage = lineages[entry.name];
        // No class has more ancestors than there are classes, even in a schema that loops.
        for (const CatalogueEntry* next = &entry;
             next != nullptr && lineage.size() < catalogueEntries.size();) {
            lineage.push_back(next->name);
            // A parent without an entry ends the walk, and its own name is not added to the
            // lineage.
            const auto parent = byName.find(next->parent);
            next = parent == byName.end() ? nullptr : parent->second;
        }
    }
    return lineages;
}

const Lineages& lineages() {
    // Built on the first call; the language makes other threads wait until it is complete.
    static const Lineages all = readLineages();
    return all;
}

} // namespace

bool isA(std::string_view className, std::string_view ancestor) {
    // Equal names need no lookup, so this holds even for a class without an entry.
    if (sameName(className, ancestor)) {
        return true;
    }
    const auto lineage = lineages().find(className);
    return lineage != lineages().end() && std::ranges::any_of(lineage->second, [&](std::string_view name) {
               return sameName(name, ancestor);
           });
}

std::vector<CmpiObjectPath> classesHandedOverBy(std::string_view provider) {
    const auto takesEndsOf = [&](const CatalogueEntry& entry) {
        return std::ranges::any_of(catalogueForeignEnds, [&](const ForeignEnd& end) {
            return sameName(end.provider, provider) && sameName(end.className, entry.name);
        });
    };
    std::vector<CmpiObjectPath> handedOver;
    for (const CatalogueEntry& entry : catalogueEntries) {
        // The two conditions share one test, so an entry that meets both still gives one path.
        if (!entry.provider.empty() && (sameName(entry.provider, provider) || takesEndsOf(entry))) {
            handedOver.emplace_back(entry.nameSpace, entry.name);
        }
    }
    return handedOver;
}

} // namespace ZOT
