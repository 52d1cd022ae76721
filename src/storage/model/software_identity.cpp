#include "storage/model/software_identity.h"

namespace ZOT {

InstalledSoftwareAssociation::InstalledSoftwareAssociation(const Logger& logger, std::string_view nameSpace,
                                                           std::string_view className,
                                                           const CmpiManagedInstance& system,
                                                           const CmpiManagedInstance& software)
    : CmpiManagedInstanceAssociation(logger, nameSpace, className, {"System", system},
                                     {"InstalledSoftware", software}) {}

ElementSoftwareAssociation::ElementSoftwareAssociation(const Logger& logger, std::string_view nameSpace,
                                                       std::string_view className,
                                                       const CmpiManagedInstance& element,
                                                       const CmpiManagedInstance& software)
    : CmpiManagedInstanceAssociation(logger, nameSpace, className, {"Dependent", element},
                                     {"Antecedent", software}) {}

CmpiInstance ElementSoftwareAssociation::getInstance() const {
    CmpiInstance instance = instanceWithKeys();
    instance.addProperty("ElementSoftwareStatus",
                         Uint16Array{ElementSoftwareStatus::current, ElementSoftwareStatus::installed});
    instance.addProperty("UpgradeCondition", UpgradeCondition::ownerUpgradeable);
    return instance;
}

void addDeviceIdentityInfo(CmpiInstance& instance, const std::string& model) {
    if (!model.empty()) {
        addIdentityInfo(instance, model, "Storage Device");
    }
}

} // namespace ZOT
