// The classes of the project's schema, as the build read them.
#pragma once

#include "common/cim.h"

#include <span>
#include <string_view>
#include <vector>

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

/// Whether the class is the named one or derives from it, names compared without regard to case. Both object
/// managers load the same MOF over the same standard schema, so this is what their classPathIsA answers
/// without an up-call. A class that the catalogue lacks is nothing of the kind.
bool isA(std::string_view className, std::string_view ancestor);

/// A path for each class whose instances the provider can hand to the broker, in the class's namespace: those
/// of its MOF files and the ends that it takes from another provider.
std::vector<CmpiObjectPath> classesHandedOverBy(std::string_view provider);

} // namespace ZOT
