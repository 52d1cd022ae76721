#pragma once

#include "common/logger.h"
#include "mra/controller.h"

#include <string_view>

namespace ZOT {

/// What the passes of one run of the status monitor work on.
struct MonitorRun {
    const Logger& logger;
    int controllerIndex;
    TroveArrayController& controller;
    /// The controller's last data as they were when the run began, whatever it stores meanwhile.
    TroveArrayControllerData snapshot = controller.getLastTAData();

    std::string_view serialNumber() const {
        const auto& number = snapshot.getControllerSerialNumber();
        return number ? std::string_view(*number) : std::string_view();
    }
};

} // namespace ZOT
