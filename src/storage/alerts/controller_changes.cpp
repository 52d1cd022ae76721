#include "storage/alerts/controller_changes.h"

#include "storage/alerts/event_choice.h"
#include "storage/alerts/watched_property.h"

#include <string>

namespace ZOT {
namespace {

using Data = TroveArrayControllerData;
using Shown::asCode;
using Shown::asNumber;
using Shown::asText;

constexpr WatchedProperty<Data> properties[] = {
    {ControllerChange::operationalStatus, "Op Status",
     asCode<&Data::getControllerOperationalStatus, Data::operationalStatusToStr>},
    {ControllerChange::fwVersion, "FW", asText<&Data::getFWVersion>},
    {ControllerChange::manufacturer, "Mfg", asText<&Data::getManufacturer>},
    {ControllerChange::model, "Model", asText<&Data::getModel>},
    {ControllerChange::qpxSupportedType, "QPX Supported Type",
     asCode<&Data::getQPXSupportedType, Data::qpxToStr>},
    {ControllerChange::batteryStatus, "Battery Status",
     asCode<&Data::getBatteryStatus, Data::batteryStatusToStr>},
    {ControllerChange::cacheBoardPresent, "Cache Board Present",
     asCode<&Data::getCacheBoardPresent, Data::cacheBoardPresentToStr>},
    {ControllerChange::cacheHasBattery, "Cache Has Battery",
     asCode<&Data::getCacheHasBattery, Data::cacheHasBatteryToStr>},
    {ControllerChange::cacheStatus, "Cache Status", asCode<&Data::getCacheStatus, Data::cacheStatusToStr>},
    {ControllerChange::cacheParityReadErrors, "Parity Cache Read Errors",
     asNumber<&Data::getCacheParityReadErrors>},
    {ControllerChange::cacheParityWriteErrors, "Parity Cache Write Errors",
     asNumber<&Data::getCacheParityWriteErrors>},
    {ControllerChange::rebuildPriority, "Rebuild Priority",
     asCode<&Data::getRebuildPriority, Data::rebuildPriorityToStr>},
    {ControllerChange::expandPriority, "Expand Priority",
     asCode<&Data::getExpandPriority, Data::expandPriorityToStr>},
    {ControllerChange::numberOfSASPorts, "Number of SAS Ports", asNumber<&Data::getNumberOfSASPorts>},
    {ControllerChange::numberOfSCSIBuses, "Number of SCSI Buses", asNumber<&Data::getNumberOfSCSIBuses>},
    {ControllerChange::cacheState, "Cache State", asCode<&Data::getCacheState, Data::cacheStateToStr>},
    {ControllerChange::encryptionSelfTestStatus, "Encrypt Self Test Status",
     asNumber<&Data::getEncryptionSelfTestStatus>},
    {ControllerChange::encryptionCSPNvramStatus, "Encrypt CSPNvram Status",
     asNumber<&Data::getEncryptionCSPNvramStatus>},
};

void alertOperationalStatus(const MonitorRun& run, Alerter& alerter, const Data& fresh) {
    const int status = fresh.getControllerOperationalStatus().value_or(0);
    if (alerter.active() && status != run.snapshot.getControllerOperationalStatus().value_or(0)) {
        run.logger.info("send controller operational status changed indication");
        alerter.board(EventChoice::forOperationalStatus(status), fresh);
    }
}

void alert(ChangeMask bit, const MonitorRun& run, Alerter& alerter, const Data& fresh) {
    switch (bit) {
    case ControllerChange::operationalStatus:
        return alertOperationalStatus(run, alerter, fresh);
    case ControllerChange::batteryStatus:
        return alerter.battery(fresh);
    case ControllerChange::cacheStatus:
        return alerter.cache(fresh);
    case ControllerChange::encryptionSelfTestStatus:
        return alerter.selfTest(fresh);
    case ControllerChange::encryptionCSPNvramStatus:
        return alerter.cspNvram(fresh);
    default:
        return;
    }
}

void compare(const MonitorRun& run, Alerter& alerter, const Data& fresh) {
    const ChangeMask mask = fresh.compare(run.snapshot);
    if (mask == 0) {
        return;
    }
    run.logger.info("Controller data changed");
    if ((mask & ControllerChange::other) != 0) {
        run.logger.info("Unexpected TA %s Data Changed ChangeMask: 0x%x", run.serialNumber(), mask);
    }
    const std::string subject = std::string(run.serialNumber()) + " Data";
    for (const WatchedProperty<Data>& property : properties) {
        if (property.noteChange(mask, run.snapshot, fresh, run.logger, subject)) {
            alert(property.bit, run, alerter, fresh);
        }
    }
}

} // namespace

void reportControllerChanges(const MonitorRun& run, Alerter& alerter) {
    TroveArrayController& controller = run.controller;
    const TroveArrayController::Ticket ticket = controller.getControllerDataCount();
    if (ticket == controller.getConsumedControllerDataCount()) {
        return;
    }
    run.logger.info("Controller Data count changed: Old: %d New: %d",
                    controller.getConsumedControllerDataCount(), ticket);
    const Data fresh = controller.getTAData();
    compare(run, alerter, fresh);
    controller.setConsumedControllerDataCount(ticket);
    controller.setLastTAData(fresh);
}

} // namespace ZOT
