// The classes of the project's schema, as the build read them.
#pragma once

#include "common/cim.h"

#include <string_view>
#include <vector>

namespace ZOT {

/// Whether the class is the named one or derives from it, names compared without regard to case. Both object
/// managers load the same MOF over the same standard schema, so this is what their classPathIsA answers
/// without an up-call. A class that the catalogue lacks is nothing of the kind.
bool isA(std::string_view className, std::string_view ancestor);

/// A path for each class whose instances the provider can hand to the broker, in the class's namespace: those
/// of its MOF files and the ends that it takes from another provider.
std::vector<CmpiObjectPath> classesHandedOverBy(std::string_view provider);

} // namespace ZOT
