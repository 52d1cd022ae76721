#pragma once

#include "common/cim.h"
#include "storage/alerts/controller_senders.h"
#include "storage/alerts/enclosure_senders.h"
#include "storage/alerts/events.h"
#include "storage/alerts/monitor_run.h"

#include <exception>
#include <functional>
#include <optional>
#include <string_view>

namespace ZOT {

/// Raises the alerts of one run of the status monitor: none while indications are off, and none for a status
/// without an event.
///
/// An exception from a sender is held back until `throwHeldFailure`. Were it to end the run, the alerts
/// before it would be sent again by the next one, and those after it might never be.
class Alerter {
public:
    /// The alerts of one enclosure, which share their two senders.
    class ForEnclosure {
    public:
        ForEnclosure(Alerter& alerter, const TroveArrayEnclosure& enclosure);

        void fans();
        void powerSupplies();
        void temperature();

    private:
        template <class Sender>
        void raise(const Sender& sender, std::optional<EventId> event);

        Alerter& alerter_;
        const TroveArrayEnclosure& enclosure_;
        ZOT_TroveArrayStorageEnclosureIndication sender_;
        ZOT_TroveArrayStorageEnclosureTempIndication temperatureSender_;
    };

    /// A disk's status or its wear, before and after.
    struct Transition {
        int from;
        int to;
    };

    Alerter(const MonitorRun& run, bool indicationsActive, Outbox& outbox)
        : run_(run), active_(indicationsActive), outbox_(outbox) {}

    bool active() const { return active_; }

    void board(std::optional<EventId> event, const TroveArrayControllerData& data);
    void battery(const TroveArrayControllerData& data);
    void cache(const TroveArrayControllerData& data);
    void selfTest(const TroveArrayControllerData& data);
    void cspNvram(const TroveArrayControllerData& data);

    /// `older` is null for a volume as it was found at start-up.
    void volume(const TroveArrayLogicalDisk& volume, const TroveArrayLogicalDisk* older);

    /// `published` is the disk as its drive was last published, and names the alerting element.
    void disk(std::optional<EventId> event, std::string_view description, Transition transition,
              const TroveArrayPhysicalDisk& disk, const TroveArrayPhysicalDisk& published);

    /// Throws the first exception that a sender let out, if any did.
    void throwHeldFailure() const;

private:
    void raise(std::optional<EventId> event, const std::function<void()>& send);

    template <class Sender = ZOT_TroveArrayIndication>
    void raiseForController(std::optional<EventId> event, std::string_view description,
                            const TroveArrayControllerData& data);

    const MonitorRun& run_;
    bool active_;
    Outbox& outbox_;
    std::exception_ptr heldFailure_;
};

} // namespace ZOT
