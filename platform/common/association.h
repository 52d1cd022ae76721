#pragma once

#include "common/managed_instance.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace ZOT {

/// One end of an association: a role, and who plays it.
class AssociationEnd {
public:
    /// A member of the association's own collection, which sees to it that no association outlives an end.
    AssociationEnd(const char* role, const CmpiManagedInstance& instance)
        : role_(role), instance_(&instance) {}

    /// An end known only by its path, such as another provider's instance.
    AssociationEnd(const char* role, CmpiObjectPath path)
        : role_(role), path_(std::make_shared<const CmpiObjectPath>(std::move(path))) {}

    const char* getRole() const { return role_; }
    CmpiObjectPath getPath() const { return instance_ ? instance_->getPath() : *path_; }

    // Without building the path.
    std::string_view getNameSpace() const {
        return instance_ ? instance_->getNameSpace() : std::string_view(path_->getNameSpace().str());
    }
    std::string_view getClassName() const {
        return instance_ ? instance_->getClassName() : std::string_view(path_->getClassName().str());
    }

    /// Null for an end known only by its path.
    const CmpiManagedInstance* getManagedInstance() const { return instance_; }

private:
    const char* role_;
    const CmpiManagedInstance* instance_ = nullptr;
    std::shared_ptr<const CmpiObjectPath> path_;
};

/// An association with any number of ends. Its keys, and its first properties, are the ends' paths.
class CmpiManagedInstanceMultiAssociation : public CmpiManagedInstance {
public:
    struct AssociatedPath {
        const AssociationEnd& end;
        CmpiObjectPath path;
    };

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

    /// The other ends, in key order, if the path names an end that plays the role (any role, if that is
    /// empty); otherwise nothing.
    virtual std::vector<AssociatedPath> getAssociatedPath(const CmpiObjectPath& path,
                                                          const CmpiName& role) const;

    const std::vector<AssociationEnd>& getEnds() const { return ends_; }

protected:
    /// The ends come in key order.
    CmpiManagedInstanceMultiAssociation(const Logger& logger, std::string_view nameSpace,
                                        std::string_view className, std::vector<AssociationEnd> ends);

private:
    std::vector<AssociationEnd> ends_;
};

/// An association with two ends, as nearly all have.
class CmpiManagedInstanceAssociation : public CmpiManagedInstanceMultiAssociation {
protected:
    CmpiManagedInstanceAssociation(const Logger& logger, std::string_view nameSpace,
                                   std::string_view className, const AssociationEnd& firstKey,
                                   const AssociationEnd& secondKey);
};

} // namespace ZOT
