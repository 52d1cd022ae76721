// The product records of the large-server platform.
#pragma once

#include "common/association.h"
#include "mra/chassis_data.h"
#include "mra/computer_system_data.h"
#include "server/chassis.h"

#include <optional>
#include <string>
#include <string_view>

namespace ZOT {

/// A value that was not delivered is neither a key nor a property.
class ProductRecord : public CmpiManagedInstance {
public:
    struct Values {
        std::optional<std::string> vendor;
        std::optional<std::string> name;
        std::optional<std::string> skuNumber;
        std::optional<std::string> identifyingNumber;
        std::optional<std::string> version;
    };

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

protected:
    ProductRecord(const Logger& logger, std::string_view nameSpace, std::string_view className,
                  Values values);

private:
    Values values_;
};

/// One blade.
class ZOT_ServerProduct final : public ProductRecord {
public:
    static constexpr std::string_view className = "ZOT_ServerProduct";

    ZOT_ServerProduct(const Logger& logger, std::string_view nameSpace,
                      const ComputerSystemMRADataObject& system,
                      const ComputerSystemChassisMRADataObject& blade);
};

/// The whole system.
class ZOT_AggregateProduct final : public ProductRecord {
public:
    static constexpr std::string_view className = "ZOT_AggregateProduct";

    ZOT_AggregateProduct(const Logger& logger, std::string_view nameSpace,
                         const ComputerSystemMRADataObject& system);
};

class ZOT_ServerProductPhysicalComponent final : public CmpiManagedInstanceAssociation {
public:
    ZOT_ServerProductPhysicalComponent(const Logger& logger, std::string_view nameSpace,
                                       const ZOT_ComputerSystemChassis& chassis,
                                       const ZOT_ServerProduct& product)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_ServerProductPhysicalComponent",
                                         {"GroupComponent", product}, {"PartComponent", chassis}) {}
};

class ZOT_ProductParentChild final : public CmpiManagedInstanceAssociation {
public:
    ZOT_ProductParentChild(const Logger& logger, std::string_view nameSpace, const ZOT_ServerProduct& product,
                           const ZOT_AggregateProduct& aggregate)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_ProductParentChild", {"Parent", aggregate},
                                         {"Child", product}) {}
};

} // namespace ZOT
