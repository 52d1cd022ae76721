// The steps by which every sender turns an event into an indication and, for most events, a trap.
#pragma once

#include "alerts/trap.h"
#include "common/alert_indication.h"
#include "common/cim.h"
#include "common/indication_db.h"
#include "common/logger.h"
#include "common/outbox.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZOT {

/// The constants of one sender.
struct SenderProfile {
    std::string_view className;
    std::string_view providerName;
    IndicationDB events;
    std::string_view creationLogText;
    /// Takes the event id.
    std::string_view sendLogText;
    /// The length of IndicationOIDs.
    std::size_t oidCount;
    /// If not, all that follows the trap's own OID in IndicationOIDs is empty texts.
    bool listsVariableOids = true;
};

enum class VariableType : std::uint16_t { string = 1, uint8 = 3, uint16 = 4, uint32 = 5 };

/// One element each of VariableNames, VariableTypes and VariableValues.
struct AlertVariable {
    std::string_view name;
    VariableType type;
    std::string value;
};

/// One alert on its way out. A sender takes the steps in the order in which they stand here, with its own
/// properties and log lines between them. An alert that is dropped before `handOverTrap` leaves no trace.
class Alert : public KVAlertIndication {
public:
    /// A numbered summary ends in the indication's identifier, so that no two read alike.
    enum class Summary { plain, numbered };
    using TextSetter = void (Alert::*)(std::string_view);

    Alert(const Logger& logger, const SenderProfile& profile, std::string_view nameSpace,
          const IndDBRec& record);

    void setAlertingElement(std::string_view path);

    /// Gives the setter the label and the text, unless the text is empty.
    void identify(TextSetter setter, std::string_view text, std::string_view label = {});

    void addRecordFields(Summary summary = Summary::plain);

    /// Adds nothing for an empty list.
    void addVariables(const std::vector<AlertVariable>& variables);

    /// Adds the trap's number and variables, if there is a trap, and IndicationOIDs in any case.
    void addTrap(std::optional<Trap> trap);
    bool hasTrap() const { return trap_.has_value(); }

    /// Does nothing without a trap. A failure is only logged: the indication must still go out.
    void handOverTrap() const;

    /// Hands the indication over to the outbox, which delivers it once the cycle has let go of its lock.
    void deliver(Outbox& outbox);

private:
    StringArray indicationOids() const;

    const Logger& logger_;
    const SenderProfile& profile_;
    const IndDBRec& record_;
    std::optional<Trap> trap_;
};

/// The base of the senders. A sender that is called sends: whether anyone listens is its caller's question.
class AlertSender {
public:
    AlertSender(const AlertSender&) = delete;
    AlertSender& operator=(const AlertSender&) = delete;

protected:
    /// The profile is a constant: it is not copied.
    AlertSender(const Logger& logger, std::string_view nameSpace, const SenderProfile& profile);
    ~AlertSender();

    const Logger& logger() const { return logger_; }

    /// Nothing for an event without a record, which is how an event is switched off.
    std::optional<Alert> beginAlert(std::uint32_t eventId) const;

private:
    std::string nameSpace_;
    Logger logger_;
    const SenderProfile& profile_;
};

} // namespace ZOT
