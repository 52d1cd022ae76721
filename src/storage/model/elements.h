// The bases of the storage classes: what an object belongs to, and how it finds that again.
#pragma once

#include "common/managed_instance.h"
#include "mra/controller.h"
#include "storage/model/naming.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ZOT {

/// An object of one controller. It shows the controller as the last update cycle saw it.
class ControllerElement : public CmpiManagedInstance {
public:
    /// Counted from 1.
    int getControllerIndex() const { return controllerIndex_; }
    TroveArrayController& getController() const { return controller_; }

protected:
    ControllerElement(const Logger& logger, std::string_view nameSpace, std::string_view className,
                      int controllerIndex, TroveArrayController& controller);

    const TroveArrayControllerData& lastData() const { return controller_.getLastTAData(); }

    /// The Name of the controller's array system.
    std::string systemName() const { return controllerName(lastData(), controllerIndex_); }

    /// The path of a port, an endpoint or the like: class, array system, and one key of its own.
    CmpiObjectPath makeScopedPath(const TextKey& ownKey) const;

    /// The class name, "-" and the text.
    std::string withClassName(std::string_view text) const;

    /// The class name, "-" and the controller index.
    std::string indexedName() const { return withClassName(std::to_string(controllerIndex_)); }

    /// The controller's serial number as delivered, even an empty one; without one, `indexedName`.
    std::string serialOrIndexedName() const {
        return lastData().getControllerSerialNumber().value_or(indexedName());
    }

private:
    int controllerIndex_;
    TroveArrayController& controller_;
};

/// An object that comes and goes with a physical disk.
class PhysicalDiskElement : public ControllerElement {
public:
    const std::string& getSerialNumber() const { return label_.serialNumber; }
    int getEnclosureBoxNumber() const { return label_.enclosureBoxNumber; }
    int getBay() const { return label_.bay; }
    DiskIdentity identity() const { return {getSerialNumber(), getEnclosureBoxNumber(), getBay()}; }

    /// Its disk, if that is in the list. The list must be of this object's controller.
    const TroveArrayPhysicalDisk* findIn(const PhysicalDiskList& disks) const;

protected:
    PhysicalDiskElement(const Logger& logger, std::string_view nameSpace, std::string_view className,
                        int controllerIndex, const TroveArrayPhysicalDisk& disk,
                        TroveArrayController& controller);

    const DiskLabel& label() const { return label_; }

    /// Its disk in the controller's last list. Fails the request with the text when the disk has vanished.
    const TroveArrayPhysicalDisk& findDisk(const char* failure) const;

private:
    DiskLabel label_;
};

/// An object that comes and goes with an enclosure.
class EnclosureElement : public ControllerElement {
public:
    std::uint32_t getEnclosureBoxNumber() const { return enclosureBoxNumber_; }
    const TroveArrayEnclosure* findIn(const EnclosureList& enclosures) const;

protected:
    EnclosureElement(const Logger& logger, std::string_view nameSpace, std::string_view className,
                     int controllerIndex, const TroveArrayEnclosure& enclosure,
                     TroveArrayController& controller);

    /// What the keys of an enclosure's objects are made of.
    std::string id() const { return enclosureId(getControllerIndex(), enclosureBoxNumber_); }

    const TroveArrayEnclosure& findEnclosure(const char* failure) const;

private:
    std::uint32_t enclosureBoxNumber_;
};

/// An object that comes and goes with a logical disk.
class LogicalDiskElement : public ControllerElement {
public:
    const std::string& getSerialNumber() const { return serialNumber_; }
    const TroveArrayLogicalDisk* findIn(const LogicalDiskList& disks) const;

protected:
    LogicalDiskElement(const Logger& logger, std::string_view nameSpace, std::string_view className,
                       int controllerIndex, const TroveArrayLogicalDisk& disk,
                       TroveArrayController& controller);

    const TroveArrayLogicalDisk& findLogicalDisk() const;

private:
    std::string serialNumber_;
};

/// The lines that open every `manageDynamic`, an object's share of an update cycle.
void logManageDynamic(const Logger& logger, bool indicationsActive);

/// ExtentStatus, of a disk's extent or of a volume.
void addRebuildState(CmpiInstance& instance, bool rebuilding);

} // namespace ZOT
