/*
 * Declares the volume and the setting that both stand for one logical disk, and the associations
 * that link them to each other and to the array system, the protocol controller and a cache
 * volume. The volume and its setting are built from the same arguments but are separate instances.
 * An association names its two ends by role and takes them by reference, so the instances at both
 * ends have to exist first. Two associations override getInstance to add properties of their own;
 * the other two use the inherited one.
 */
#pragma once

#include "common/association.h"
#include "storage/controller/array_system.h"
#include "storage/controller/protocol_controller.h"
#include "storage/model/elements.h"

#include <cstdint>
#include <string_view>

namespace ZOT {

/// A logical disk: its size, health and redundancy.
class ZOT_TAStorageVolume final : public LogicalDiskElement {
public:
    static constexpr std::string_view className = storageVolumeClassName;

    ZOT_TAStorageVolume(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                        const TroveArrayLogicalDisk& disk, TroveArrayController& controller)
        : LogicalDiskElement(logger, nameSpace, className, controllerIndex, disk, controller),
          acceleratorStatus_(disk.getAcceleratorStatus()) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
    // Overridden for the volume alone among the types here; the setting of the same disk supplies
    // only a path and properties.
    MethodResult invokeMethod(const CmpiName& method, const CmpiArgs& arguments) const override;

private:
    /// Stays as it was when the volume was first seen.
    int acceleratorStatus_;
};

/// The redundancy that a volume was configured with.
class ZOT_TAStorageSetting final : public LogicalDiskElement {
public:
    static constexpr std::string_view className = "ZOT_TAStorageSetting";

    ZOT_TAStorageSetting(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                         const TroveArrayLogicalDisk& disk, TroveArrayController& controller)
        : LogicalDiskElement(logger, nameSpace, className, controllerIndex, disk, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

class ZOT_TAArraySystemStorageVolume final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAArraySystemStorageVolume(const Logger& logger, std::string_view nameSpace,
                                   const ZOT_TAArraySystem& arraySystem, const ZOT_TAStorageVolume& volume)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TAArraySystemStorageVolume",
                                         {"GroupComponent", arraySystem}, {"PartComponent", volume}) {}
};

class ZOT_TASCSIProtocolControllerStorageVolume final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TASCSIProtocolControllerStorageVolume(const Logger& logger, std::string_view nameSpace,
                                              const ZOT_TASCSIProtocolController& protocolController,
                                              const ZOT_TAStorageVolume& volume,
                                              std::uint32_t logicalVolumeNumber)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TASCSIProtocolControllerStorageVolume",
                                         {"Dependent", volume}, {"Antecedent", protocolController}),
          logicalVolumeNumber_(logicalVolumeNumber) {}

    CmpiInstance getInstance() const override;

private:
    // A copy taken at construction: getInstance can send DeviceNumber without looking the logical
    // disk up, and the number does not follow a later change in the disk.
    std::uint32_t logicalVolumeNumber_;
};

class ZOT_TAStorageVolumeStorageSetting final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TAStorageVolumeStorageSetting(const Logger& logger, std::string_view nameSpace,
                                      const ZOT_TAStorageVolume& volume, const ZOT_TAStorageSetting& setting)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TAStorageVolumeStorageSetting",
                                         {"ManagedElement", volume}, {"SettingData", setting}) {}

    // Adds IsCurrent and IsDefault, which are the same for every such link, so the class keeps no
    // state for them.
    CmpiInstance getInstance() const override;
};

// Both ends are volumes of the same type, so the compiler cannot catch swapped arguments. The
// cached volume comes first and becomes the Dependent; the cache volume comes second and becomes
// the Antecedent.
class ZOT_TACacheVolumeStorageVolume final : public CmpiManagedInstanceAssociation {
public:
    ZOT_TACacheVolumeStorageVolume(const Logger& logger, std::string_view nameSpace,
                                   const ZOT_TAStorageVolume& cachedVolume,
                                   const ZOT_TAStorageVolume& cacheVolume)
        : CmpiManagedInstanceAssociation(logger, nameSpace, "ZOT_TACacheVolumeStorageVolume",
                                         {"Dependent", cachedVolume}, {"Antecedent", cacheVolume}) {}
};

} // namespace ZOT
