/*
 * Goes once through a controller's last stored state and raises alerts for what is not healthy:
 * first the controller, then its enclosures, volumes and disks. Each check logs the element's path
 * even when alerts are inactive, and only then tests its status. For the controller and the
 * enclosures an overall status decides whether the single parts are looked at. Volumes are judged
 * by one status, disks by two that are independent of each other.
 */
#include "storage/alerts/first_pass.h"

#include "storage/alerts/event_choice.h"
#include "storage/model/naming.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ZOT {
namespace {

// Keeps references only, so the run and the alerter must outlive it. It is made and used up within
// reportFaultsAsFound.
class FirstPass {
public:
    FirstPass(const MonitorRun& run, Alerter& alerter) : run_(run), logger_(run.logger), alerter_(alerter) {}

    void checkController() {
        const TroveArrayControllerData& data = run_.snapshot;
        // The path is built only when it will be logged, which spares the work for every element
        // otherwise.
        if (logger_.infoEnabled()) {
            logger_.info("ControllerPath: %s", arrayControllerPath(data, run_.controllerIndex).str());
        }
        const std::optional<int> status = data.getControllerOperationalStatus();
        // An unknown status is not taken as a fault. A missing one is different: an empty optional
        // is unequal to both constants, so the parts are then checked one by one.
        if (alerter_.active() && status != ControllerOperationalStatus::ok &&
            status != ControllerOperationalStatus::unknown) {
            reportController(data);
        }
    }

    void checkEnclosures() {
        logger_.info("before enclosure check");
        const EnclosureList& enclosures = run_.controller.getLastAllEnclosures();
        for (const TroveArrayEnclosure& enclosure : enclosures) {
            const std::size_t position = enclosures.positionOf(enclosure);
            if (logger_.infoEnabled()) {
                logger_.info(
                    "Enclosure %d path: %s", position,
                    storageEnclosurePath(run_.controllerIndex, enclosure.getEnclosureBoxNumber()).str());
            }
            // The overall status is the gate. While it is ok, the fans, power supplies and sensors
            // are not examined at all.
            if (alerter_.active() && enclosure.getOverallStatus() != EnclosureStatus::ok) {
                logFault("send TA Enclosure %d Status bad indication %s (%d)", position,
                         TroveArrayEnclosure::OverallStatusToStr, enclosure.getOverallStatus());
                reportEnclosure(enclosure);
            }
        }
    }

    void checkVolumes() {
        logger_.info("before logical disk check");
        const LogicalDiskList& volumes = run_.controller.getLastLogicalDisks();
        for (const TroveArrayLogicalDisk& volume : volumes) {
            if (logger_.infoEnabled()) {
                logger_.info("Logical disk %d path: %s", volumes.positionOf(volume),
                             storageVolumePath(run_.snapshot, run_.controllerIndex, volume).str());
            }
            // Anything but ok passes, including planned work such as expanding or encrypting, not
            // just faults.
            if (alerter_.active() && volume.getStatus() != VolumeStatus::ok) {
                logFault("send TA Logical %s Disk Status bad indication %s (%d)", volume.getSerialNumber(),
                         TroveArrayLogicalDisk::statusToStr, volume.getStatus());
                alerter_.volume(volume, nullptr);
            }
        }
    }

    void checkDisks() {
        logger_.info("before physical disk check");
        const PhysicalDiskList& disks = run_.controller.getLastAllPhysicalDisks();
        for (const TroveArrayPhysicalDisk& disk : disks) {
            if (logger_.infoEnabled()) {
                logger_.info("Physical disk %d path: %s", disks.positionOf(disk),
                             diskDrivePath(run_.snapshot, run_.controllerIndex, disk).str());
            }
            // No status is tested here, because a disk whose status is ok may still have a wear
            // problem. reportDisk tests both.
            if (alerter_.active()) {
                reportDisk(disk);
            }
        }
    }

private:
    // Each part is tested by itself, so one bad controller can raise several alerts, or none if no
    // part stands out.
    void reportController(const TroveArrayControllerData& data) {
        logger_.info("send controller %s operational status not OK", run_.serialNumber());
        if (data.getControllerStatus() == ControllerStatus::failed) {
            alerter_.board(BoardEvent::failed, data);
        }
        if (data.getCacheStatus() != CacheStatus::ok) {
            alerter_.cache(data);
        }
        if (data.getBatteryStatus() != BatteryStatus::ok) {
            alerter_.battery(data);
        }
        // Called without a test, unlike its neighbours. EventChoice::forSelfTest has an event for
        // a failed test only.
        alerter_.selfTest(data);
        if (data.getEncryptionCSPNvramStatus() != EncryptionCheck::ok) {
            alerter_.cspNvram(data);
        }
    }

    void reportEnclosure(const TroveArrayEnclosure& enclosure) {
        Alerter::ForEnclosure alerts(alerter_, enclosure);
        if (enclosure.getFanStatus() != FanStatus::ok) {
            alerts.fans();
        }
        // Only lost redundancy counts at start-up. An enclosure that is merely notRedundant raises
        // no power alert here, although that status has an event.
        if (enclosure.getPowerSupplyStatus() == PowerSupplyStatus::redundancyLost) {
            alerts.powerSupplies();
        }
        if (enclosure.getTempSensorStatus() != TempSensorStatus::ok) {
            alerts.temperature();
        }
    }

    void reportDisk(const TroveArrayPhysicalDisk& disk) {
        if (const int status = disk.getStatus(); status != DiskStatus::ok) {
            logFault("TA Physical Disk %s Status not OK: %s (%d)", disk.getSerialNumber(),
                     TroveArrayPhysicalDisk::diskStatusToStr, status);
            // No earlier status is known, so the change is told as one from ok, and the same disk
            // is given twice. A worn-out disk gets DiskEvent::wornOut here, which forChangedDisk
            // would not return.
            alerter_.disk(EventChoice::forDiskAsFound(status), "DiskDriveStatusChange",
                          {DiskStatus::ok, status}, disk, disk);
        }
        // The wear status counts only for disks that support the gas gauge. This test does not
        // depend on the one above, so one disk can raise both alerts.
        if (const int wear = disk.getSSDWearStatus();
            wear != SSDWearStatus::ok && disk.getSupportsGasGauge()) {
            logFault("TA Physical Disk %s SSD Wearout Status not OK: %s (%d)", disk.getSerialNumber(),
                     TroveArrayPhysicalDisk::SSDWearStatusToStr, wear);
            alerter_.disk(EventChoice::forWear(wear), "DiskDriveSSDWearOutStatusChange",
                          {SSDWearStatus::ok, wear}, disk, disk);
        }
    }

    // The subject may be a list position or a serial number, hence the template. The status text
    // is made only when info is logged.
    template <class Subject>
    void logFault(std::string_view format, const Subject& subject, std::string (*toStr)(int),
                  int status) const {
        if (logger_.infoEnabled()) {
            logger_.info(format, subject, toStr(status), status);
        }
    }

    const MonitorRun& run_;
    const Logger& logger_;
    Alerter& alerter_;
};

} // namespace

// The order of the calls is the order in which the alerts are raised.
void reportFaultsAsFound(const MonitorRun& run, Alerter& alerter) {
    FirstPass pass(run, alerter);
    pass.checkController();
    pass.checkEnclosures();
    pass.checkVolumes();
    pass.checkDisks();
}

} // namespace ZOT
