#pragma once

#include "common/association.h"
#include "mra/license.h"
#include "storage/controller/array_controller.h"

#include <string_view>

namespace ZOT {

/// A feature licence of a controller, as it was when the provider was loaded.
class ZOT_TALicense final : public CmpiManagedInstance {
public:
    static constexpr std::string_view className = "ZOT_TALicense";

    /// `licenseIndex` counts the controller's supported licences from 1.
    ZOT_TALicense(const Logger& logger, std::string_view nameSpace, int licenseIndex, int controllerIndex,
                  TroveArrayLicense license);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    int licenseIndex_;
    int controllerIndex_;
    TroveArrayLicense license_;
};

class ZOT_TAArrayControllerLicense final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAArrayControllerLicense(const Logger& logger, std::string_view nameSpace,
                                 const ZOT_TALicense& license, const ZOT_TAArrayController& arrayController)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TAArrayControllerLicense",
                                         {"Dependent", arrayController}, {"Antecedent", license}) {}
};

} // namespace ZOT
