#include "storage/alerts/alerter.h"

#include "common/properties.h"
#include "common/zot_util.h"
#include "storage/alerts/disk_sender.h"
#include "storage/alerts/event_choice.h"
#include "storage/alerts/volume_sender.h"
#include "storage/model/naming.h"

#include <cstdint>
#include <string>

namespace ZOT {
namespace {

std::string locationText(const TroveArrayControllerData& data) {
    const std::optional<int> slot = data.getPCISlotNumber();
    return data.getModel().value_or("Trove Array") + " in Slot " + (slot ? std::to_string(*slot) : "Unknown");
}

ControllerAlert controllerAlert(const MonitorRun& run, std::string_view description,
                                const TroveArrayControllerData& data) {
    return {
        .controllerIndex = run.controllerIndex,
        .pciSlotNumber = data.getPCISlotNumber().value_or(0),
        .cacheState = toUint16(data.getCacheState().value_or(0)),
        .firmwareVersion = data.getFWVersion().value_or(""),
        .location = locationText(data),
        .manufacturer = data.getManufacturer().value_or(""),
        .serialNumber = std::string(run.serialNumber()),
        .model = data.getModel().value_or(""),
        .failureDescription = description,
        .cacheSizeInBytes = data.getCacheSizeInBytes().value_or(0),
        .cacheSerialNumber = data.getCacheSerialNumber().value_or(""),
        .alertingElement = arrayControllerPath(run.snapshot, run.controllerIndex).str(),
    };
}

EnclosureAlert enclosureAlert(const MonitorRun& run, const TroveArrayEnclosure& enclosure) {
    return {
        .location = pathsToUserStr(enclosure.getPaths(), noBay),
        .controllerLocation = locationText(run.snapshot),
        .serialNumber = enclosure.getSerialNumber(),
        .model = enclosure.getModel(),
        .vendor = enclosure.getManufacturer(),
        .controllerIndex = run.controllerIndex,
        .boxNumber = enclosure.getEnclosureBoxNumber(),
        .alertingElement =
            enclosureProcessorPath(run.controllerIndex, enclosure.getEnclosureBoxNumber()).str(),
    };
}

VolumeAlert volumeAlert(const MonitorRun& run, const TroveArrayLogicalDisk& volume,
                        const TroveArrayLogicalDisk* older) {
    return {
        .location = "Logical Volume " + std::to_string(volume.getLogicalVolumeNumber() + 1) + " (" +
                    TroveArrayLogicalDisk::toleranceToStr(volume.getTolerance()) + ")",
        .controllerIndex = run.controllerIndex,
        .volumeNumber = volume.getLogicalVolumeNumber(),
        .status = volume.getStatus(),
        .previousOperationalStatus =
            older ? EventChoice::volumeOperationalStatus(older->getStatus()) : Uint16Array(),
        .operationalStatus = EventChoice::volumeOperationalStatus(volume.getStatus()),
        .failureDescription = older ? "StorageVolumeStateChange" : "LogicalVolumeStateChange",
        .alertingElement = storageVolumePath(run.snapshot, run.controllerIndex, volume).str(),
    };
}

/// The low 32 bits, for numbers too large to fit.
std::int32_t driveIndex(const TroveArrayPhysicalDisk& disk) {
    constexpr std::int64_t baysPerBox = 65536;
    return static_cast<std::int32_t>(disk.getEnclosureBoxNumber() * baysPerBox + disk.getBay());
}

DiskAlert diskAlert(const MonitorRun& run, std::string_view description, Alerter::Transition transition,
                    const TroveArrayPhysicalDisk& disk, const TroveArrayPhysicalDisk& published) {
    return {
        .oldStatus = toUint16(transition.from),
        .newStatus = toUint16(transition.to),
        .firmwareRevision = disk.getFirmWareRevision(),
        .logicalLocation = "Physical Volume " + pathsToUserStr(disk.getPaths(), disk.getBay()),
        .physicalLocation = std::to_string(disk.getBay()),
        .controllerLocation = locationText(run.snapshot),
        .serialNumber = disk.getSerialNumber(),
        .model = disk.getModel(),
        .controllerIndex = run.controllerIndex,
        .driveIndex = driveIndex(disk),
        .driveInterface = toUint16(disk.getInterface()),
        .failureCode = toUint16(disk.getLastFailureReason()),
        .busNumber = disk.getEnclosureBoxNumber(),
        .lastFailureDescription =
            TroveArrayPhysicalDisk::diskLastFailureReasonToStr(disk.getLastFailureReason()),
        .failureDescription = description,
        .alertingElement = diskDrivePath(run.snapshot, run.controllerIndex, published).str(),
    };
}

} // namespace

void Alerter::raise(std::optional<EventId> event, const std::function<void()>& send) {
    if (!active_ || !event) {
        return;
    }
    run_.logger.info("Send Indication %d", *event);
    try {
        send();
    } catch (...) {
        if (heldFailure_) {
            run_.logger.error("indication send failure: %s", CmpiCpp::currentStatus().str());
        } else {
            heldFailure_ = std::current_exception();
        }
    }
}

void Alerter::throwHeldFailure() const {
    if (heldFailure_) {
        std::rethrow_exception(heldFailure_);
    }
}

template <class Sender>
void Alerter::raiseForController(std::optional<EventId> event, std::string_view description,
                                 const TroveArrayControllerData& data) {
    raise(event, [&] {
        Sender(run_.logger, providerNamespace)
            .sendIndication(*event, controllerAlert(run_, description, data), outbox_);
    });
}

void Alerter::board(std::optional<EventId> event, const TroveArrayControllerData& data) {
    raiseForController<ZOT_TroveArrayCntlrIndication>(event, "ControllerStateChange", data);
}

void Alerter::battery(const TroveArrayControllerData& data) {
    raiseForController(EventChoice::forBattery(data.getBatteryStatus()), "ControllerBatteryStateChange",
                       data);
}

void Alerter::cache(const TroveArrayControllerData& data) {
    raiseForController(EventChoice::forCache(data.getCacheStatus()), "ControllerCacheStateChange", data);
}

void Alerter::selfTest(const TroveArrayControllerData& data) {
    raiseForController(EventChoice::forSelfTest(data.getEncryptionSelfTestStatus()),
                       "ControllerEncryptionSelfTest", data);
}

void Alerter::cspNvram(const TroveArrayControllerData& data) {
    raiseForController(EventChoice::forCspNvram(data.getEncryptionCSPNvramStatus()),
                       "ControllerEncryptionCSPNVRAM", data);
}

void Alerter::volume(const TroveArrayLogicalDisk& volume, const TroveArrayLogicalDisk* older) {
    const std::optional<EventId> event = EventChoice::forVolume(volume.getStatus());
    raise(event, [&] {
        ZOT_TroveArrayStorageVolumeIndication(run_.logger, providerNamespace)
            .sendIndication(*event, volumeAlert(run_, volume, older), outbox_);
    });
}

void Alerter::disk(std::optional<EventId> event, std::string_view description, Transition transition,
                   const TroveArrayPhysicalDisk& disk, const TroveArrayPhysicalDisk& published) {
    raise(event, [&] {
        ZOT_TroveArrayDiskDriveIndication(run_.logger, providerNamespace)
            .sendIndication(*event, diskAlert(run_, description, transition, disk, published), outbox_);
    });
}

Alerter::ForEnclosure::ForEnclosure(Alerter& alerter, const TroveArrayEnclosure& enclosure)
    : alerter_(alerter), enclosure_(enclosure), sender_(alerter.run_.logger, providerNamespace),
      temperatureSender_(alerter.run_.logger, providerNamespace) {}

template <class Sender>
void Alerter::ForEnclosure::raise(const Sender& sender, std::optional<EventId> event) {
    alerter_.raise(event, [&] {
        sender.sendIndication(*event, enclosureAlert(alerter_.run_, enclosure_), alerter_.outbox_);
    });
}

void Alerter::ForEnclosure::fans() {
    raise(sender_, EventChoice::forFans(enclosure_.getFanStatus()));
}

void Alerter::ForEnclosure::powerSupplies() {
    raise(sender_, EventChoice::forPowerSupplies(enclosure_.getPowerSupplyStatus()));
}

void Alerter::ForEnclosure::temperature() {
    raise(temperatureSender_, EventChoice::forTemperature(enclosure_.getTempSensorStatus()));
}

} // namespace ZOT
