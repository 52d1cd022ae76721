/*
 * Builds an alert indication from an event's database record and passes it on, together with its
 * SNMP trap if it has one. AlertSender::beginAlert looks the event up and creates the Alert, whose
 * steps then add properties to one indication instance. addTrap stores the trap that handOverTrap
 * later converts to varbinds, so it must come first. deliver comes last, because it moves the
 * instance away.
 */
#include "alerts/sender.h"

#include "common/zot_util.h"
#include "mra/snmp_trap.h"

#include <utility>

namespace ZOT {
namespace {

constexpr const char* noOid = "-1";
// The number of variables at the head of a trap, its flags and the host name, whose OIDs are left
// blank in IndicationOIDs.
constexpr std::size_t openingVariableCount = 2;

} // namespace

// Logger, profile and record are kept as references, so they must outlive the alert. beginAlert
// passes the sender's own logger, which ties the alert to the life of its sender.
Alert::Alert(const Logger& logger, const SenderProfile& profile, std::string_view nameSpace,
             const IndDBRec& record)
    : KVAlertIndication(profile.className, nameSpace, record.severity), logger_(logger), profile_(profile),
      record_(record) {}

void Alert::setAlertingElement(std::string_view path) {
    setAlertingManagedElement(path);
    setAlertingElementFormat(AlertingElementFormat::objectPath);
}

// No separator is put between label and text, so a label has to bring its own. The setter gets a
// view of a temporary string and must not keep it.
void Alert::identify(TextSetter setter, std::string_view text, std::string_view label) {
    if (!text.empty()) {
        (this->*setter)(std::string(label).append(text));
    }
}

void Alert::addRecordFields(Summary summary) {
    setDescription(record_.description);
    setEventID(std::to_string(record_.eventId));
    setAlertType(record_.cause.alertType);
    setProviderName(profile_.providerName);
    setRecommendedActions(record_.recommendedActions);
    setSystemCreationClassName(computerSystemClassName);
    setSummary(std::string(record_.summary) + (summary == Summary::numbered ? std::to_string(getId()) : ""));
    setEventCategory(record_.cause.category);
    setProbableCause(record_.cause.probableCause);
    setProbableCauseDescription(record_.cause.description);
    setNetworkIPAddress();
}

// The three arrays are parallel: position n in each describes the same variable.
void Alert::addVariables(const std::vector<AlertVariable>& variables) {
    if (variables.empty()) {
        return;
    }
    StringArray names;
    Uint16Array types;
    StringArray values;
    for (const AlertVariable& variable : variables) {
        names.emplace_back(variable.name);
        types.emplace_back(static_cast<std::uint16_t>(variable.type));
        values.emplace_back(variable.value);
    }
    getInstance().addProperty("VariableNames", std::move(names));
    getInstance().addProperty("VariableTypes", std::move(types));
    getInstance().addProperty("VariableValues", std::move(values));
}

void Alert::addTrap(std::optional<Trap> trap) {
    // Stored before indicationOids is called, which reads trap_ to choose its form.
    trap_ = std::move(trap);
    if (trap_) {
        getInstance().addProperty("TrapID", trap_->number);
        for (const TrapVariable& variable : trap_->variables) {
            getInstance().addProperty(variable.name, variable.toProperty());
        }
    }
    getInstance().addProperty("IndicationOIDs", indicationOids());
}

// The list is filled up to the profile's oidCount. With a count of 5 and a trap 3001 of three
// variables it holds the trap's OID ending in 0.3001, two empty texts for the opening variables,
// the OID of the third variable, and "-1" for the place that no variable fills. Without a trap it
// is "-1" followed by empty texts.
StringArray Alert::indicationOids() const {
    if (!trap_) {
        StringArray oids{noOid};
        oids.resize(profile_.oidCount);
        return oids;
    }
    StringArray oids{enterpriseOid({0, trap_->number}).str()};
    for (std::size_t place = 0; oids.size() < profile_.oidCount; ++place) {
        if (place < openingVariableCount || !profile_.listsVariableOids) {
            oids.emplace_back("");
        } else {
            oids.emplace_back(place < trap_->variables.size() ? trap_->variables[place].oid.str() : noOid);
        }
    }
    return oids;
}

void Alert::handOverTrap() const {
    if (!trap_) {
        return;
    }
    std::vector<varbind> varbinds;
    varbinds.reserve(trap_->variables.size());
    for (const TrapVariable& variable : trap_->variables) {
        varbinds.push_back(variable.toVarbind());
    }
    const auto number = static_cast<std::uint32_t>(trap_->number);
    logger_.info("calling sentSnmpTrapPassThrough pass the trap %d to eKM", number);
    const bool sent = MPMRASMIF(logger_).sentSnmpTrapPassThrough(number, varbinds);
    logger_.info(sent ? "Sent snmp trap to eKM %d" : "Failed sending snmp trap to eKM %d", number);
}

void Alert::deliver(Outbox& outbox) {
    // The instance is moved out, so nothing may be added to or read from it afterwards.
    outbox.addIndication(logger_, std::move(getInstance()));
}

// The name space is copied, but the profile is held by reference and must outlive the sender.
AlertSender::AlertSender(const Logger& logger, std::string_view nameSpace, const SenderProfile& profile)
    : nameSpace_(nameSpace), logger_(logger.forClass(profile.className)), profile_(profile) {
    logger_.info("cxtor");
    logger_.info(profile_.creationLogText);
}

AlertSender::~AlertSender() {
    logger_.info("dxtor");
}

// An event without a record is a normal case, logged as information only. Callers must test the
// result before they use the alert.
std::optional<Alert> AlertSender::beginAlert(std::uint32_t eventId) const {
    const IndDBRec* record = profile_.events.getRecord(eventId);
    if (record == nullptr) {
        logger_.info("No DB record for EventID: %d", eventId);
        return std::nullopt;
    }
    logger_.info(profile_.sendLogText, eventId);
    return Alert(logger_, profile_, nameSpace_, *record);
}

} // namespace ZOT
