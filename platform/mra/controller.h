#pragma once

#include "mra/controller_data.h"
#include "mra/enclosure.h"
#include "mra/license.h"
#include "mra/logical_disk.h"
#include "mra/physical_disk.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ZOT {

namespace Inventory {
struct Controller;
}

/// One storage controller: its present state, and a store for the state that the provider saw last.
/// It takes no lock; the provider's mutex guards it together with its enumerator.
class TroveArrayController {
public:
    /// Only equality means anything: a ticket that differs from its consumed copy says that there is news.
    using Ticket = std::uint32_t;

    /// `index` counts from 1. `look` is called before each fresh read, and may call `update`.
    TroveArrayController(int index, std::shared_ptr<const Inventory::Controller> record,
                         std::function<void()> look);
    TroveArrayController(const TroveArrayController&) = delete;
    TroveArrayController& operator=(const TroveArrayController&) = delete;

    // Fresh reads. While the hardware cannot be read, they give what it said last.
    TroveArrayControllerData getTAData() const;
    EnclosureList getAllEnclosures() const;
    PhysicalDiskList getAllPhysicalDisks() const;
    LogicalDiskList getAllLogicalDisks() const;
    std::vector<TroveArrayLicense> getAllLicenseKey() const;

    /// Moves with `getTAData`.
    Ticket getControllerDataCount() const;
    /// These two move with the three lists. Each has its own consumer.
    Ticket getDiskVectorCount() const;
    Ticket getPossibleSignificantDiskVectorChangeCount() const;

    /// Light the disks' lamps for tenths of a second; false when the controller did not take the request.
    [[nodiscard]] bool identifyAllPhysicalDisks(std::uint32_t duration) const;
    [[nodiscard]] bool identifyPhysicalDisks(const PhysicalDiskList& disks, std::uint32_t duration) const;

    // The store. It starts empty, and a reference to a part of it shows whatever is stored there next.
    const TroveArrayControllerData& getLastTAData() const { return lastData_; }
    void setLastTAData(TroveArrayControllerData data) { lastData_ = std::move(data); }

    const EnclosureList& getLastAllEnclosures() const { return lastEnclosures_; }
    void setLastAllEnclosures(EnclosureList enclosures) { lastEnclosures_ = std::move(enclosures); }

    const PhysicalDiskList& getLastAllPhysicalDisks() const { return lastPhysicalDisks_; }
    void setLastAllPhysicalDisks(PhysicalDiskList disks) { lastPhysicalDisks_ = std::move(disks); }

    const LogicalDiskList& getLastLogicalDisks() const { return lastLogicalDisks_; }
    void setLastLogicalDisks(LogicalDiskList disks) { lastLogicalDisks_ = std::move(disks); }

    Ticket getConsumedControllerDataCount() const { return consumedData_; }
    void setConsumedControllerDataCount(Ticket ticket) { consumedData_ = ticket; }

    Ticket getConsumedDiskVectorCount() const { return consumedLists_; }
    void setConsumedDiskVectorCount(Ticket ticket) { consumedLists_ = ticket; }

    Ticket getConsumedPossibleSignificantDiskVectorChangeCount() const { return consumedSignificant_; }
    void setConsumedPossibleSignificantDiskVectorChangeCount(Ticket ticket) { consumedSignificant_ = ticket; }

    /// From the last data, so that a request for one disk does not go to the hardware.
    bool getSupportsTroveCarrierAuthentication() const {
        return lastData_.getSupportsTroveCarrierAuthentication();
    }

private:
    friend class InternalTroveArrayControllerMRA;

    /// The data objects hold copies of their own records. Were they to point into the file's content, each
    /// controller's store and each object that the provider keeps could hold on to another whole version of
    /// it.
    struct Present {
        std::shared_ptr<const Inventory::Controller> record;
        TroveArrayControllerData data;
        EnclosureList enclosures;
        PhysicalDiskList physicalDisks;
        LogicalDiskList logicalDisks;
        Ticket dataTicket = 0;
        Ticket listsTicket = 0;
    };

    const Present& present() const;
    void update(std::shared_ptr<const Inventory::Controller> record);

    int index_;
    std::function<void()> look_;
    Present present_;

    TroveArrayControllerData lastData_;
    EnclosureList lastEnclosures_;
    PhysicalDiskList lastPhysicalDisks_;
    LogicalDiskList lastLogicalDisks_;
    Ticket consumedData_ = 0;
    Ticket consumedLists_ = 0;
    Ticket consumedSignificant_ = 0;
};

} // namespace ZOT
