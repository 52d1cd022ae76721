#pragma once

#include "common/association.h"
#include "storage/controller/array_system.h"
#include "storage/controller/packages.h"
#include "storage/model/elements.h"
#include "storage/model/software_identity.h"

#include <string_view>

namespace ZOT {

/// An enclosure as a physical package.
class ZOT_TAStorageEnclosure final : public EnclosureElement {
public:
    static constexpr std::string_view className = storageEnclosureClassName;

    ZOT_TAStorageEnclosure(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                           const TroveArrayEnclosure& enclosure, TroveArrayController& controller)
        : EnclosureElement(logger, nameSpace, className, controllerIndex, enclosure, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

/// Whether an enclosure is inside the server or outside, and on which ports.
class ZOT_TAStorageEnclosureLocation final : public EnclosureElement {
public:
    static constexpr std::string_view className = "ZOT_TAStorageEnclosureLocation";

    ZOT_TAStorageEnclosureLocation(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                                   const TroveArrayEnclosure& enclosure, TroveArrayController& controller)
        : EnclosureElement(logger, nameSpace, className, controllerIndex, enclosure, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

/// Carries an enclosure's health, with that of its fans, power supplies and temperature sensors.
class ZOT_TAStorageEnclosureProcessor final : public EnclosureElement {
public:
    static constexpr std::string_view className = storageEnclosureProcessorClassName;

    ZOT_TAStorageEnclosureProcessor(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                                    const TroveArrayEnclosure& enclosure, TroveArrayController& controller)
        : EnclosureElement(logger, nameSpace, className, controllerIndex, enclosure, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

/// The firmware of an enclosure's processor.
class ZOT_TAEnclosureFirmware final : public EnclosureElement {
public:
    static constexpr std::string_view className = "ZOT_TAEnclosureFirmware";

    ZOT_TAEnclosureFirmware(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                            const TroveArrayEnclosure& enclosure, TroveArrayController& controller)
        : EnclosureElement(logger, nameSpace, className, controllerIndex, enclosure, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

class ZOT_TAPhysicalPackageStorageEnclosure final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAPhysicalPackageStorageEnclosure(const Logger& logger, std::string_view nameSpace,
                                          const ZOT_TAPhysicalPackage& package,
                                          const ZOT_TAStorageEnclosure& enclosure)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TAPhysicalPackageStorageEnclosure",
                                         {"PartComponent", enclosure}, {"GroupComponent", package}) {}
};

class ZOT_TAStorageEnclosureEnclosureLocation final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAStorageEnclosureEnclosureLocation(const Logger& logger, std::string_view nameSpace,
                                            const ZOT_TAStorageEnclosure& enclosure,
                                            const ZOT_TAStorageEnclosureLocation& location)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TAStorageEnclosureEnclosureLocation",
                                         {"PhysicalLocation", location}, {"Element", enclosure}) {}
};

class ZOT_TAStorageEnclosureStorageEnclosureProcessor final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAStorageEnclosureStorageEnclosureProcessor(const Logger& logger, std::string_view nameSpace,
                                                    const ZOT_TAStorageEnclosure& enclosure,
                                                    const ZOT_TAStorageEnclosureProcessor& processor)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TAStorageEnclosureStorageEnclosureProcessor",
                                         {"Dependent", processor}, {"Antecedent", enclosure}) {}
};

class ZOT_TAArraySystemStorageEnclosureProcessor final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAArraySystemStorageEnclosureProcessor(const Logger& logger, std::string_view nameSpace,
                                               const ZOT_TAArraySystem& arraySystem,
                                               const ZOT_TAStorageEnclosureProcessor& processor)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TAArraySystemStorageEnclosureProcessor",
                                         {"GroupComponent", arraySystem}, {"PartComponent", processor}) {}
};

class ZOT_TAStorageEnclosureProcessorEnclosureFirmware final : public ElementSoftwareAssociation {
public:
    ZOT_TAStorageEnclosureProcessorEnclosureFirmware(const Logger& logger, std::string_view nameSpace,
                                                     const ZOT_TAStorageEnclosureProcessor& processor,
                                                     const ZOT_TAEnclosureFirmware& firmware)
        : ElementSoftwareAssociation(logger, nameSpace, "ZOT_TAStorageEnclosureProcessorEnclosureFirmware",
                                     processor, firmware) {}
};

} // namespace ZOT
