/*
 * Fills pairs of array properties on an instance, where an entry of one array belongs to the entry
 * at the same position in the other.
 */
#include "common/software_properties.h"

namespace ZOT {

void addFirmwareClassification(CmpiInstance& instance, std::string_view title, SoftwareClassification kind) {
    instance.addProperty("Classifications", Uint16Array{static_cast<std::uint16_t>(kind)});
    instance.addProperty("ClassificationDescriptions", StringArray{std::string(title)});
}

void addIdentityInfo(CmpiInstance& instance, const std::string& family, const std::string& category) {
    instance.addProperty("IdentityInfoType",
                         StringArray{IdentityInfoType::family, IdentityInfoType::category});
    // Family "abc" becomes "KVX:abc"; the order follows the types above.
    instance.addProperty("IdentityInfoValue", StringArray{"KVX:" + family, category});
}

} // namespace ZOT
