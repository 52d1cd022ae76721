#include "storage/model/software_identity.h"

namespace ZOT {
namespace {

constexpr std::uint16_t current = 2;
constexpr std::uint16_t installed = 6;
constexpr std::uint16_t ownerUpgradeable = 3;

} // namespace

void addFirmwareClassification(CmpiInstance& instance, std::string_view title) {
    instance.addProperty("Classifications",
                         Uint16Array{static_cast<std::uint16_t>(SoftwareClassification::firmware)});
    instance.addProperty("ClassificationDescriptions", StringArray{std::string(title)});
}

void addIdentityInfo(CmpiInstance& instance, const std::string& family, const std::string& category) {
    instance.addProperty("IdentityInfoType", StringArray{"CIM:SoftwareFamily", "KVX:SoftwareCategory"});
    instance.addProperty("IdentityInfoValue", StringArray{"KVX:" + family, category});
}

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
    instance.addProperty("ElementSoftwareStatus", Uint16Array{current, installed});
    instance.addProperty("UpgradeCondition", ownerUpgradeable);
    return instance;
}

} // namespace ZOT
