// The firmware of a disk, and the application and boot loader of the carrier that it sits in.
#pragma once

#include "storage/controller/array_system.h"
#include "storage/disk/disk_drive.h"
#include "storage/model/elements.h"
#include "storage/model/software_identity.h"

#include <string_view>

namespace ZOT {

/// The three kinds differ only in their title and their version. The key is made of the serial number, so a
/// disk without one has none of them.
class DiskFirmwareElement : public PhysicalDiskElement {
public:
    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

protected:
    DiskFirmwareElement(const Logger& logger, std::string_view nameSpace, std::string_view className,
                        int controllerIndex, const TroveArrayPhysicalDisk& disk,
                        TroveArrayController& controller, const char* title)
        : PhysicalDiskElement(logger, nameSpace, className, controllerIndex, disk, controller),
          title_(title) {}

private:
    virtual void addVersion(CmpiInstance& instance, const TroveArrayPhysicalDisk& disk) const = 0;

    const char* title_;
};

class ZOT_TADiskDriveFirmware final : public DiskFirmwareElement {
public:
    static constexpr std::string_view className = "ZOT_TADiskDriveFirmware";

    ZOT_TADiskDriveFirmware(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                            const TroveArrayPhysicalDisk& disk, TroveArrayController& controller)
        : DiskFirmwareElement(logger, nameSpace, className, controllerIndex, disk, controller,
                              "Disk Drive Firmware") {}

private:
    void addVersion(CmpiInstance& instance, const TroveArrayPhysicalDisk& disk) const override;
};

class ZOT_TATroveDriveCarrierAppFirmware final : public DiskFirmwareElement {
public:
    static constexpr std::string_view className = "ZOT_TATroveDriveCarrierAppFirmware";

    ZOT_TATroveDriveCarrierAppFirmware(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                                       const TroveArrayPhysicalDisk& disk, TroveArrayController& controller)
        : DiskFirmwareElement(logger, nameSpace, className, controllerIndex, disk, controller,
                              "Trove Drive Carrier Application Firmware") {}

private:
    void addVersion(CmpiInstance& instance, const TroveArrayPhysicalDisk& disk) const override;
};

class ZOT_TATroveDriveCarrierBootldrFirmware final : public DiskFirmwareElement {
public:
    static constexpr std::string_view className = "ZOT_TATroveDriveCarrierBootldrFirmware";

    ZOT_TATroveDriveCarrierBootldrFirmware(const Logger& logger, std::string_view nameSpace,
                                           int controllerIndex, const TroveArrayPhysicalDisk& disk,
                                           TroveArrayController& controller)
        : DiskFirmwareElement(logger, nameSpace, className, controllerIndex, disk, controller,
                              "Trove Drive Carrier Bootloader Firmware") {}

private:
    void addVersion(CmpiInstance& instance, const TroveArrayPhysicalDisk& disk) const override;
};

class ZOT_TADiskDriveDiskDriveFirmware final : public ElementSoftwareAssociation {
public:
    ZOT_TADiskDriveDiskDriveFirmware(const Logger& logger, std::string_view nameSpace,
                                     const ZOT_TADiskDrive& drive, const ZOT_TADiskDriveFirmware& firmware)
        : ElementSoftwareAssociation(logger, nameSpace, "ZOT_TADiskDriveDiskDriveFirmware", drive, firmware) {
    }
};

class ZOT_TATroveDrvCarrierAppElementFirmwareIdentity final : public ElementSoftwareAssociation {
public:
    ZOT_TATroveDrvCarrierAppElementFirmwareIdentity(const Logger& logger, std::string_view nameSpace,
                                                    const ZOT_TADiskDrive& drive,
                                                    const ZOT_TATroveDriveCarrierAppFirmware& firmware)
        : ElementSoftwareAssociation(logger, nameSpace, "ZOT_TATroveDrvCarrierAppElementFirmwareIdentity",
                                     drive, firmware) {}
};

class ZOT_TATroveDrvCarrierAppInstalledFirmwareIdentity final : public InstalledSoftwareAssociation {
public:
    ZOT_TATroveDrvCarrierAppInstalledFirmwareIdentity(const Logger& logger, std::string_view nameSpace,
                                                      const ZOT_TAArraySystem& arraySystem,
                                                      const ZOT_TATroveDriveCarrierAppFirmware& firmware)
        : InstalledSoftwareAssociation(logger, nameSpace, "ZOT_TATroveDrvCarrierAppInstalledFirmwareIdentity",
                                       arraySystem, firmware) {}
};

class ZOT_TATroveDrvCarrierBootldrElementFirmwareIdentity final : public ElementSoftwareAssociation {
public:
    ZOT_TATroveDrvCarrierBootldrElementFirmwareIdentity(
        const Logger& logger, std::string_view nameSpace, const ZOT_TADiskDrive& drive,
        const ZOT_TATroveDriveCarrierBootldrFirmware& firmware)
        : ElementSoftwareAssociation(logger, nameSpace, "ZOT_TATroveDrvCarrierBootldrElementFirmwareIdentity",
                                     drive, firmware) {}
};

class ZOT_TATroveDrvCarrierBootldrInstalledFirmwareIdentity final : public InstalledSoftwareAssociation {
public:
    ZOT_TATroveDrvCarrierBootldrInstalledFirmwareIdentity(
        const Logger& logger, std::string_view nameSpace, const ZOT_TAArraySystem& arraySystem,
        const ZOT_TATroveDriveCarrierBootldrFirmware& firmware)
        : InstalledSoftwareAssociation(logger, nameSpace,
                                       "ZOT_TATroveDrvCarrierBootldrInstalledFirmwareIdentity", arraySystem,
                                       firmware) {}
};

} // namespace ZOT
