/*
 * Gives the storage objects their keys and their way back to the data they show. An object stores
 * what identifies its disk, enclosure or logical disk and searches the controller's last list when
 * a request comes. Each kind has a findIn, which returns null when nothing matches, and a stricter
 * lookup on top of it that fails the request. Update cycles can use findIn, where a missing
 * element is an ordinary result.
 */
#include "storage/model/elements.h"

namespace ZOT {

// Keeps a reference to the controller, which has to outlive the object. Data read through lastData
// therefore follows the controller's updates.
ControllerElement::ControllerElement(const Logger& logger, std::string_view nameSpace,
                                     std::string_view className, int controllerIndex,
                                     TroveArrayController& controller)
    : CmpiManagedInstance(logger, nameSpace, className), controllerIndex_(controllerIndex),
      controller_(controller) {}

// The first three keys name the class and the array system, and can be equal for many objects. The
// last one has to tell apart the objects of one class within that system.
CmpiObjectPath ControllerElement::makeScopedPath(const TextKey& ownKey) const {
    return makePath({{"CreationClassName", getClassName()},
                     {"SystemCreationClassName", arraySystemClassName},
                     {"SystemName", systemName()},
                     ownKey});
}

std::string ControllerElement::withClassName(std::string_view text) const {
    return std::string(getClassName()).append("-").append(text);
}

// Stores a label made from the disk, not a reference to it, because the lists change between
// update cycles.
PhysicalDiskElement::PhysicalDiskElement(const Logger& logger, std::string_view nameSpace,
                                         std::string_view className, int controllerIndex,
                                         const TroveArrayPhysicalDisk& disk, TroveArrayController& controller)
    : ControllerElement(logger, nameSpace, className, controllerIndex, controller), label_(disk) {}

// Box and bay go along with the serial number because a disk's serial number can be empty. They
// name a place within one controller, so the list of another controller could yield the wrong
// disk.
const TroveArrayPhysicalDisk* PhysicalDiskElement::findIn(const PhysicalDiskList& disks) const {
    return findPhysicalDiskInVector(getSerialNumber(), getEnclosureBoxNumber(), getBay(), disks);
}

const TroveArrayPhysicalDisk& PhysicalDiskElement::findDisk(const char* failure) const {
    const TroveArrayPhysicalDisk* disk = findIn(getController().getLastAllPhysicalDisks());
    if (disk == nullptr) {
        // This call must not return, as the pointer is dereferenced below. The same holds for the
        // lookups of enclosures and logical disks.
        fail(failure);
    }
    return *disk;
}

// Keeps the box number alone, so an enclosure replaced by another with the same number is taken
// for the same one.
EnclosureElement::EnclosureElement(const Logger& logger, std::string_view nameSpace,
                                   std::string_view className, int controllerIndex,
                                   const TroveArrayEnclosure& enclosure, TroveArrayController& controller)
    : ControllerElement(logger, nameSpace, className, controllerIndex, controller),
      enclosureBoxNumber_(enclosure.getEnclosureBoxNumber()) {}

const TroveArrayEnclosure* EnclosureElement::findIn(const EnclosureList& enclosures) const {
    return findEnclosureInVector(enclosureBoxNumber_, enclosures);
}

// The caller supplies the text, as the failure texts differ between the classes that use this.
const TroveArrayEnclosure& EnclosureElement::findEnclosure(const char* failure) const {
    const TroveArrayEnclosure* enclosure = findIn(getController().getLastAllEnclosures());
    if (enclosure == nullptr) {
        fail(failure);
    }
    return *enclosure;
}

LogicalDiskElement::LogicalDiskElement(const Logger& logger, std::string_view nameSpace,
                                       std::string_view className, int controllerIndex,
                                       const TroveArrayLogicalDisk& disk, TroveArrayController& controller)
    : ControllerElement(logger, nameSpace, className, controllerIndex, controller),
      serialNumber_(disk.getSerialNumber()) {}

// Goes by the serial number alone. Unlike a physical disk, a logical disk has no box and bay to be
// found by.
const TroveArrayLogicalDisk* LogicalDiskElement::findIn(const LogicalDiskList& disks) const {
    return findLogicalDiskInVector(serialNumber_, disks);
}

const TroveArrayLogicalDisk& LogicalDiskElement::findLogicalDisk() const {
    const TroveArrayLogicalDisk* disk = findIn(getController().getLastLogicalDisks());
    if (disk == nullptr) {
        fail("getInstance, findLogicalDiskInVector could not find logical based on serial #");
    }
    return *disk;
}

// Takes the logger of the calling object. With indications off, just the first line is written.
void logManageDynamic(const Logger& logger, bool indicationsActive) {
    logger.info("manageDynamic()");
    if (indicationsActive) {
        logger.info("indications enabled");
    }
}

void addRebuildState(CmpiInstance& instance, bool rebuilding) {
    constexpr std::uint16_t none = 2;
    constexpr std::uint16_t rebuild = 11;
    // ExtentStatus is an array, here of one element. Both constants are 16 bits wide, so the
    // choice between them keeps that type and needs no cast.
    instance.addProperty("ExtentStatus", Uint16Array{rebuilding ? rebuild : none});
}

} // namespace ZOT
