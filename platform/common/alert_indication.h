#pragma once

#include "common/cim.h"
#include "common/indication_db.h"

#include <cstdint>
#include <string_view>

namespace ZOT {

/// CIM's AlertingElementFormat.
enum class AlertingElementFormat : std::uint16_t { objectPath = 2 };

/// One alert indication in the making. It starts with its identifier, time, severity and system name; each
/// setter adds the property of its name.
class KVAlertIndication {
public:
    KVAlertIndication(std::string_view className, std::string_view nameSpace, Severity severity);

    /// Counts this library's indications from 1.
    std::uint32_t getId() const { return id_; }

    /// All that was set so far. A sender adds its own properties here.
    CmpiInstance& getInstance() { return instance_; }

    void setAlertingManagedElement(std::string_view path) { set("AlertingManagedElement", path); }
    void setAlertingElementFormat(AlertingElementFormat format) { set("AlertingElementFormat", format); }

    void setHWLogicalLocation(std::string_view text) { set("HWLogicalLocation", text); }
    void setHWPhysicalLocation(std::string_view text) { set("HWPhysicalLocation", text); }
    void setHWFirmwareVersion(std::string_view text) { set("HWFirmwareVersion", text); }
    void setHWManufacturer(std::string_view text) { set("HWManufacturer", text); }
    void setHWSerialNumber(std::string_view text) { set("HWSerialNumber", text); }
    void setDeviceModel(std::string_view text) { set("DeviceModel", text); }
    void setDeviceControllerLogicalLocation(std::string_view text) {
        set("DeviceControllerLogicalLocation", text);
    }

    void setDescription(std::string_view text) { set("Description", text); }
    void setEventID(std::string_view text) { set("EventID", text); }
    void setAlertType(AlertType type) { set("AlertType", type); }
    void setProviderName(std::string_view name) { set("ProviderName", name); }
    void setRecommendedActions(std::string_view text);
    void setSystemCreationClassName(std::string_view name) { set("SystemCreationClassName", name); }
    void setSummary(std::string_view text) { set("Summary", text); }
    void setEventCategory(EventCategory category) { set("EventCategory", category); }
    void setProbableCause(ProbableCause cause) { set("ProbableCause", cause); }
    void setProbableCauseDescription(std::string_view text) { set("ProbableCauseDescription", text); }

    /// The host's first address that reaches beyond it, IPv4 before IPv6; empty if it has none.
    void setNetworkIPAddress();

    /// Enters the alert in the management processor's event log; 0 is success. This platform keeps no such
    /// log, so there is nothing to fail.
    static int mp_event_gen() { return 0; }

private:
    void set(const char* name, CmpiData value);

    std::uint32_t id_;
    CmpiInstance instance_;
};

} // namespace ZOT
