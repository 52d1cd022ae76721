/*
 * Compares a controller's present enclosures, disks and volumes with the lists stored on it by the
 * last pass, raises alerts for changed states and returns what was added, removed or changed.
 * reportElementChanges starts a pass only if the disk vector count differs from the consumed one;
 * otherwise it returns the stored lists. ElementPass handles enclosures, then disks, then volumes,
 * because the volumes need the fresh disk list. Each step compares first and stores its list last,
 * so that the next pass has this one as its baseline. The property tables decide what is examined
 * and in which order.
 */
#include "storage/alerts/element_changes.h"

#include "storage/alerts/event_choice.h"
#include "storage/alerts/watched_property.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ZOT {
namespace {

using Enclosure = TroveArrayEnclosure;
using Disk = TroveArrayPhysicalDisk;
using Volume = TroveArrayLogicalDisk;
using Shown::asCode;
using Shown::asNumber;
using Shown::asText;

// A template, so the same name fits the enclosure and the disk table; the compiler deduces Device
// from the type of the table's entry.
template <class Device>
std::string asPaths(const Device& device) {
    return pathsToUserStr(device.getPaths(), noBay);
}

// The order of the rows is the order in which examine handles changes: if the fans and the
// temperature changed together, fans() is called before temperature(). The mask bit links a row to
// its case in the switch, and a row without a case raises no alert and fills no list.
constexpr WatchedProperty<Enclosure> enclosureProperties[] = {
    {EnclosureChange::boxNumber, "Box", asNumber<&Enclosure::getBoxNumber>},
    {EnclosureChange::enclosureBoxNumber, "Box Index", asNumber<&Enclosure::getEnclosureBoxNumber>},
    {EnclosureChange::paths, "Path", asPaths},
    {EnclosureChange::fanStatus, "Fan Status", asCode<&Enclosure::getFanStatus, Enclosure::FanStatusToStr>},
    {EnclosureChange::powerSupplyStatus, "Power Supply Status",
     asCode<&Enclosure::getPowerSupplyStatus, Enclosure::PowerSupplyStatusToStr>},
    {EnclosureChange::tempSensorStatus, "Temp Sensor Status",
     asCode<&Enclosure::getTempSensorStatus, Enclosure::TempSensorStatusToStr>},
};

// Status and wear status raise alerts; paths, configuration and active spare fill lists in the
// result. The other rows go no further than noteChange.
constexpr WatchedProperty<Disk> diskProperties[] = {
    {PhysicalDiskChange::box, "Box", asNumber<&Disk::getBox>},
    {PhysicalDiskChange::bay, "Bay", asNumber<&Disk::getBay>},
    {PhysicalDiskChange::paths, "Path", asPaths},
    {PhysicalDiskChange::status, "Status", asCode<&Disk::getStatus, Disk::diskStatusToStr>},
    {PhysicalDiskChange::ssdWearStatus, "SSD Status",
     asCode<&Disk::getSSDWearStatus, Disk::SSDWearStatusToStr>},
    {PhysicalDiskChange::configuration, "Config", asNumber<&Disk::getConfiguration>},
    {PhysicalDiskChange::hasMNPData, "Has MNP", asNumber<&Disk::hasMNPData>},
    {PhysicalDiskChange::remainingBlocks, "Remaining Blocks", asNumber<&Disk::getRemainingBlocks>},
    {PhysicalDiskChange::activeSpare, "Active Spare", asNumber<&Disk::getIsActiveSpare>},
};

// Only the status row leads to an alert.
constexpr WatchedProperty<Volume> volumeProperties[] = {
    {LogicalDiskChange::totalBlocks, "Total Blocks", asNumber<&Volume::getTotalBlocks>},
    {LogicalDiskChange::driveLabel, "Drive Label", asText<&Volume::getDriveLabel>},
    {LogicalDiskChange::tolerance, "Tolerance", asCode<&Volume::getTolerance, Volume::toleranceToStr>},
    {LogicalDiskChange::status, "Status", asCode<&Volume::getStatus, Volume::statusToStr>},
};

// Returns a copy of the list in which each volume known from the last pass carries the last
// members stored with its older self. A volume whose serial number is not in the last list keeps
// the members it came with.
LogicalDiskList withEarlierMembers(const LogicalDiskList& volumes, const LogicalDiskList& last) {
    return LogicalDiskList(volumes.edited([&](Volume& volume) {
        if (const Volume* older = last.find(volume.getSerialNumber())) {
            volume.setLastAllPhysicalDisks(older->getLastAllPhysicalDisks());
        }
    }));
}

/// The comparison of a controller's fresh lists with its last ones.
class ElementPass {
public:
    ElementPass(const MonitorRun& run, Alerter& alerter)
        : run_(run), logger_(run.logger), controller_(run.controller), alerter_(alerter) {}

    // Callable only on a temporary, since it moves the result out and leaves the pass spent. The
    // order matters: renewVolumes reads the disk list that renewDisks has put into changes_.
    ChangeLists run(TroveArrayController::Ticket ticket) && {
        renewEnclosures();
        logger_.info("after enclosure check");
        renewDisks();
        logger_.info("after physical disk check");
        renewVolumes();
        // Marks the count as consumed only after all three lists are stored. If an exception ends
        // the pass earlier, the count stays unconsumed and the next call starts a pass again.
        controller_.setConsumedDiskVectorCount(ticket);
        // Reads the list back from the controller, so the log shows the members that the next pass
        // will find as the last ones.
        for (const Volume& volume : controller_.getLastLogicalDisks()) {
            logMembers("end", volume, controller_.getLastLogicalDisks());
        }
        // Tells the caller that a pass took place; lastLists does not set it.
        changes_.renewed = true;
        return std::move(changes_);
    }

private:
    void renewEnclosures() {
        const EnclosureList& last = controller_.getLastAllEnclosures();
        const EnclosureList present = withPresentPathsAsLast(controller_.getAllEnclosures());
        changes_.currentEnclosures = present;
        changes_.newEnclosures = findNewTAEnclosures(last, present);
        changes_.removedEnclosures = findRemovedTAEnclosures(last, present);
        logEach("TA %s Removed Enclosure : %s", changes_.removedEnclosures);
        logEach("TA %s Added Enclosure: %s", changes_.newEnclosures);
        for (const Enclosure& enclosure : present) {
            // An enclosure that is new has no older self to compare with. The body dereferences
            // counterpart without a test, so it relies on changed() being true only when there is
            // one.
            if (const Comparison<Enclosure> comparison = enclosure.compare(last); comparison.changed()) {
                examine(enclosure, *comparison.counterpart, comparison.mask);
            }
        }
        // The vector is moved from, so this must follow the loop that fills it.
        changes_.pathChangeEnclosures = EnclosureList(std::move(reroutedEnclosures_));
        // Has to come after the comparisons: stored any earlier, the present list could replace
        // the one that last refers to, and changes would go unnoticed.
        controller_.setLastAllEnclosures(present);
    }

    void renewDisks() {
        // The disks follow the same steps as the enclosures, with three lists of changed disks
        // instead of one. A disk can land in several of them, for instance when its paths and its
        // configuration changed in the same pass.
        const PhysicalDiskList& last = controller_.getLastAllPhysicalDisks();
        const PhysicalDiskList present = withPresentPathsAsLast(controller_.getAllPhysicalDisks());
        changes_.currentPhysicalDisks = present;
        changes_.newPhysicalDisks = findNewTAPhysicalDisks(last, present);
        changes_.removedPhysicalDisks = findRemovedTAPhysicalDisks(last, present);
        logEach("TA %s Removed Physical Disk: %s", changes_.removedPhysicalDisks);
        logEach("TA %s Added Physical Disk: %s", changes_.newPhysicalDisks);
        for (const Disk& disk : present) {
            if (const Comparison<Disk> comparison = disk.compare(last); comparison.changed()) {
                examine(disk, *comparison.counterpart, comparison.mask);
            }
        }
        changes_.pathChangePhysicalDisks = PhysicalDiskList(std::move(reroutedDisks_));
        changes_.configChangedPhysicalDisks = PhysicalDiskList(std::move(reconfiguredDisks_));
        changes_.spareStateChangePhysicalDisks = PhysicalDiskList(std::move(switchedSpares_));
        controller_.setLastAllPhysicalDisks(present);
    }

    void renewVolumes() {
        const LogicalDiskList& last = controller_.getLastLogicalDisks();
        // Needs the disks of this pass, so renewDisks must have run. The volumes here carry their
        // present members as the last ones, ready to be stored for the next pass.
        const LogicalDiskList present =
            withPresentMembersAsLast(controller_.getAllLogicalDisks(), changes_.currentPhysicalDisks);
        // The result differs from the stored list: here a known volume carries its members from
        // the previous pass, so a receiver can compare old with new. If a volume went from disks A
        // and B to A and C, the result has A and B as its last members, while the stored list has
        // A and C.
        changes_.currentLogicalDisks = withEarlierMembers(present, last);
        changes_.newLogicalDisks = findNewTALogicalDisks(last, present);
        changes_.removedLogicalDisks = findRemovedTALogicalDisks(last, present);
        logEach("TA %s Removed Logical Disk: %s", changes_.removedLogicalDisks);
        logEach("TA %s Added Logical Disk: %s", changes_.newLogicalDisks);
        for (const Volume& volume : present) {
            logMembers("start", volume, present);
            if (const Comparison<Volume> comparison = volume.compare(last); comparison.changed()) {
                examine(volume, *comparison.counterpart, comparison.mask);
            }
        }
        // Stores present, not changes_.currentLogicalDisks, whose older members would leave the
        // next pass one step behind.
        controller_.setLastLogicalDisks(present);
    }

    void examine(const Enclosure& enclosure, const Enclosure& older, ChangeMask mask) {
        // One object serves the whole enclosure, so the fan, power supply and temperature calls
        // below share it.
        Alerter::ForEnclosure alerts(alerter_, enclosure);
        logger_.info("TA %s Changed Enclosure : %s", run_.serialNumber(), enclosure.getSerialNumber());
        for (const WatchedProperty<Enclosure>& property : enclosureProperties) {
            if (!property.noteChange(mask, older, enclosure, logger_, "Enclosure")) {
                continue;
            }
            switch (property.bit) {
            case EnclosureChange::paths:
                reroutedEnclosures_.push_back(enclosure);
                break;
            case EnclosureChange::fanStatus:
                alerts.fans();
                break;
            case EnclosureChange::powerSupplyStatus:
                alerts.powerSupplies();
                break;
            case EnclosureChange::tempSensorStatus:
                alerts.temperature();
                break;
            // Both box numbers end here: apart from noteChange, nothing is done about them.
            default:
                break;
            }
        }
    }

    void examine(const Disk& disk, const Disk& older, ChangeMask mask) {
        logger_.info("TA %s Changed Physical Disk: %s", run_.serialNumber(), disk.getSerialNumber());
        for (const WatchedProperty<Disk>& property : diskProperties) {
            if (!property.noteChange(mask, older, disk, logger_, "Physical Disk")) {
                continue;
            }
            switch (property.bit) {
            case PhysicalDiskChange::paths:
                // emplace_back returns the new copy in the vector, and the earlier paths are set
                // on that copy alone. The disk in the present list keeps its present paths as the
                // last ones.
                reroutedDisks_.emplace_back(disk).setLastAllPhysicalPaths(older.getPaths());
                break;
            case PhysicalDiskChange::status:
                // The new status alone picks the event; the old one goes along in the pair, since
                // the sender needs both to recognize a mere change of path.
                alerter_.disk(EventChoice::forChangedDisk(disk.getStatus()), "DiskDriveStatusChange",
                              {older.getStatus(), disk.getStatus()}, disk, older);
                break;
            case PhysicalDiskChange::ssdWearStatus:
                // The pair holds wear values here, not disk statuses. If the status changed too,
                // the disk gets two alerts in one pass, the status first.
                alerter_.disk(EventChoice::forWear(disk.getSSDWearStatus()), "DiskDriveSSDStatusChange",
                              {older.getSSDWearStatus(), disk.getSSDWearStatus()}, disk, older);
                break;
            case PhysicalDiskChange::configuration:
                reconfiguredDisks_.push_back(disk);
                break;
            case PhysicalDiskChange::activeSpare:
                switchedSpares_.push_back(disk);
                break;
            default:
                break;
            }
        }
    }

    void examine(const Volume& volume, const Volume& older, ChangeMask mask) {
        logger_.info("TA %s Changed Logical Disk: %s", run_.serialNumber(), volume.getSerialNumber());
        for (const WatchedProperty<Volume>& property : volumeProperties) {
            // noteChange stands first so that it runs for each property. With the operands
            // swapped, changes of size, label or tolerance would skip it.
            if (property.noteChange(mask, older, volume, logger_, "Logical Disk") &&
                property.bit == LogicalDiskChange::status) {
                alerter_.volume(volume, &older);
            }
        }
    }

    // The format needs two string placeholders: the controller's serial number, then the
    // element's. An empty list logs nothing.
    template <class Element>
    void logEach(std::string_view format, const SharedList<Element>& elements) const {
        for (const Element& element : elements) {
            logger_.info(format, run_.serialNumber(), element.getSerialNumber());
        }
    }

    // The position is looked up in the list passed in, so that must be the list the volume comes
    // from.
    void logMembers(std::string_view moment, const Volume& volume, const LogicalDiskList& volumes) const {
        logger_.info("TA %s Logical Disk %d last physicals %s: %d", run_.serialNumber(),
                     volumes.positionOf(volume), moment, volume.getLastAllPhysicalDisks().size());
    }

    // References to the caller's objects, which outlive the pass because it is a temporary inside
    // reportElementChanges.
    const MonitorRun& run_;
    const Logger& logger_;
    TroveArrayController& controller_;
    Alerter& alerter_;

    ChangeLists changes_;
    // These four gather changed elements during the loops and are moved into the result once their
    // loop is done.
    std::vector<Enclosure> reroutedEnclosures_;
    std::vector<Disk> reroutedDisks_;
    std::vector<Disk> reconfiguredDisks_;
    std::vector<Disk> switchedSpares_;
};

// Fills only the current lists. The lists of new, removed and changed elements keep their initial
// state, so a caller sees no change.
ChangeLists lastLists(const TroveArrayController& controller) {
    ChangeLists lists;
    lists.currentEnclosures = controller.getLastAllEnclosures();
    lists.currentPhysicalDisks = controller.getLastAllPhysicalDisks();
    lists.currentLogicalDisks = controller.getLastLogicalDisks();
    return lists;
}

} // namespace

ChangeLists reportElementChanges(const MonitorRun& run, Alerter& alerter) {
    // Read before the lists are fetched, and this value is what gets consumed. If the count moves
    // from 7 to 8 during the pass, 7 is stored, and the next call finds 8 and 7 different and runs
    // again. Reading it afterwards could consume a change that the lists did not yet contain.
    const TroveArrayController::Ticket ticket = run.controller.getDiskVectorCount();
    const TroveArrayController::Ticket consumed = run.controller.getConsumedDiskVectorCount();
    if (ticket == consumed) {
        return lastLists(run.controller);
    }
    run.logger.info("Disk vector count changed: Old: %d New: %d", consumed, ticket);
    return ElementPass(run, alerter).run(ticket);
}

} // namespace ZOT
