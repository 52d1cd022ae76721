#pragma once

#include "common/association.h"
#include "storage/disk/enclosure.h"
#include "storage/model/elements.h"

#include <string_view>

namespace ZOT {

/// The bays and backplane of an enclosure.
class ZOT_TADriveCage final : public EnclosureElement {
public:
    static constexpr std::string_view className = "ZOT_TADriveCage";

    ZOT_TADriveCage(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                    const TroveArrayEnclosure& enclosure, TroveArrayController& controller)
        : EnclosureElement(logger, nameSpace, className, controllerIndex, enclosure, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

/// Where a cage sits in its enclosure, and the ports that led to it when it was found.
class ZOT_TADriveCageLocation final : public EnclosureElement {
public:
    static constexpr std::string_view className = "ZOT_TADriveCageLocation";

    ZOT_TADriveCageLocation(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                            const TroveArrayEnclosure& enclosure, TroveArrayController& controller)
        : EnclosureElement(logger, nameSpace, className, controllerIndex, enclosure, controller),
          paths_(enclosure.getLastAllPhysicalPaths()) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    PhysicalPathList paths_;
};

class ZOT_TADriveCageDriveCageLocation final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TADriveCageDriveCageLocation(const Logger& logger, std::string_view nameSpace,
                                     const ZOT_TADriveCage& cage, const ZOT_TADriveCageLocation& location)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TADriveCageDriveCageLocation",
                                         {"PhysicalLocation", location}, {"Element", cage}) {}
};

class ZOT_TAStorageEnclosureDriveCage final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAStorageEnclosureDriveCage(const Logger& logger, std::string_view nameSpace,
                                    const ZOT_TAStorageEnclosure& enclosure, const ZOT_TADriveCage& cage)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TAStorageEnclosureDriveCage",
                                         {"PartComponent", cage}, {"GroupComponent", enclosure}) {}
};

} // namespace ZOT
