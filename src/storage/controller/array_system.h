#pragma once

#include "common/association.h"
#include "common/properties.h"
#include "storage/model/elements.h"

#include <string_view>

namespace ZOT {

/// A controller with all that is behind it. Its status is the worst of theirs.
class ZOT_TAArraySystem final : public ControllerElement {
public:
    static constexpr std::string_view className = arraySystemClassName;

    ZOT_TAArraySystem(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                      TroveArrayController& controller);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
    MethodResult invokeMethod(const CmpiName& method, const CmpiArgs& arguments) const override;

    /// Rolls the status up, once in each update cycle.
    void manageDynamic(bool indicationsActive);
    operationalStatus getStatus() const { return status_.code; }

private:
    Status status_;
};

class ZOT_TAComputerSystemArraySystem final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAComputerSystemArraySystem(const Logger& logger, std::string_view nameSpace,
                                    const CmpiObjectPath& computerSystem,
                                    const ZOT_TAArraySystem& arraySystem)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TAComputerSystemArraySystem",
                                         {"GroupComponent", computerSystem}, {"PartComponent", arraySystem}) {
    }
};

/// The IdentifyingDescriptions of a system that has a name of the maker's own.
inline constexpr const char* vendorSpecificName = "Other Vendor Specific Name";

/// NameFormat, OtherIdentifyingInfo and IdentifyingDescriptions of such a system.
void addVendorSpecificName(CmpiInstance& instance, const std::string& name);

} // namespace ZOT
