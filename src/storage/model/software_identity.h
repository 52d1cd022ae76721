// What the storage provider's software identities, and the associations that lead to them, have in common.
#pragma once

#include "common/association.h"
#include "common/cim.h"
#include "common/software_properties.h"

#include <string>
#include <string_view>

namespace ZOT {

/// Says that a system has the software installed.
class InstalledSoftwareAssociation : public CmpiManagedInstanceAssociation {
protected:
    InstalledSoftwareAssociation(const Logger& logger, std::string_view nameSpace, std::string_view className,
                                 const CmpiManagedInstance& system, const CmpiManagedInstance& software);
};

/// Says that an element runs the software.
class ElementSoftwareAssociation : public CmpiManagedInstanceAssociation {
public:
    CmpiInstance getInstance() const override;

protected:
    ElementSoftwareAssociation(const Logger& logger, std::string_view nameSpace, std::string_view className,
                               const CmpiManagedInstance& element, const CmpiManagedInstance& software);
};

/// The identity info of a disk's or an enclosure's firmware. Without a model there is none.
void addDeviceIdentityInfo(CmpiInstance& instance, const std::string& model);

} // namespace ZOT
