#include "common/association.h"

namespace ZOT {

CmpiManagedInstanceMultiAssociation::CmpiManagedInstanceMultiAssociation(const Logger& logger,
                                                                         std::string_view nameSpace,
                                                                         std::string_view className,
                                                                         std::vector<AssociationEnd> ends)
    : CmpiManagedInstance(logger, nameSpace, className), ends_(std::move(ends)) {}

CmpiObjectPath CmpiManagedInstanceMultiAssociation::getPath() const {
    CmpiObjectPath path = makePath();
    for (const AssociationEnd& end : ends_) {
        path.addKey(end.getRole(), end.getPath());
    }
    return path;
}

CmpiInstance CmpiManagedInstanceMultiAssociation::getInstance() const {
    return instanceWithKeys();
}

auto CmpiManagedInstanceMultiAssociation::getAssociatedPath(const CmpiObjectPath& path,
                                                            const CmpiName& role) const
    -> std::vector<AssociatedPath> {
    std::vector<AssociatedPath> others;
    bool found = false;
    for (const AssociationEnd& end : ends_) {
        CmpiObjectPath endPath = end.getPath();
        if (!found && endPath == path && (role.empty() || role == end.getRole())) {
            found = true;
        } else {
            others.push_back({end, std::move(endPath)});
        }
    }
    if (!found) {
        others.clear();
    }
    return others;
}

CmpiManagedInstanceAssociation::CmpiManagedInstanceAssociation(const Logger& logger,
                                                               std::string_view nameSpace,
                                                               std::string_view className,
                                                               const AssociationEnd& firstKey,
                                                               const AssociationEnd& secondKey)
    : CmpiManagedInstanceMultiAssociation(logger, nameSpace, className, {firstKey, secondKey}) {}

} // namespace ZOT
