// The views that a controller has from load to unload.
#pragma once

#include "common/operational_status.h"
#include "storage/views/view.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ZOT {

class KVVC_TAController final : public View {
public:
    static constexpr std::string_view className = "KVVC_TAController";

    KVVC_TAController(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                      TroveArrayController& controller);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

    /// Whether the disks may have changed since the last call, or since construction.
    bool needsRescan();

private:
    HealthState _getHealthState(const TroveArrayControllerData& data) const;
};

class KVVC_TAControllerFirmware final : public View {
public:
    static constexpr std::string_view className = "KVVC_TAControllerFirmware";

    KVVC_TAControllerFirmware(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                              TroveArrayController& controller)
        : View(logger, nameSpace, className, controllerIndex, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    std::string identity() const { return "Trove Array Controller " + controllerTag(); }
};

class KVVC_TABattery final : public View {
public:
    static constexpr std::string_view className = "KVVC_TABattery";

    KVVC_TABattery(const Logger& logger, std::string_view nameSpace, int controllerIndex,
                   TroveArrayController& controller)
        : View(logger, nameSpace, className, controllerIndex, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    /// The values of CIM's BatteryStatus.
    enum class Charge : std::uint16_t { unknown = 2, full = 3, partial = 11 };

    struct State {
        HealthState health;
        Charge charge;
    };

    std::string deviceId() const { return "Battery on " + controllerTag(); }
    State _getHealthState() const;
};

} // namespace ZOT
