// What the build writes of the schema, for the class catalogue.
#pragma once

#include <span>
#include <string_view>

namespace ZOT {

/// A class of the MOF files, or a standard class above them, which has no namespace and no provider.
struct CatalogueEntry {
    std::string_view nameSpace;
    std::string_view name;
    std::string_view parent; ///< Empty for a class that derives from none.
    std::string_view provider;
};

/// A class of another provider that the provider's associations end at: it hands on the other's instances.
struct ForeignEnd {
    std::string_view provider;
    std::string_view className;
};

// Written by the build.
extern const std::span<const CatalogueEntry> catalogueEntries;
extern const std::span<const ForeignEnd> catalogueForeignEnds;

} // namespace ZOT
