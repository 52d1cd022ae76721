/*
 * Keeps one state file as a lasting record that the boot event went out. One function tests
 * whether the file is there; the other replaces its content with a fixed notice followed by the
 * boot time, and logs how that went.
 */
#include "server/boot_marker.h"

#include "common/settings.h"

#include <filesystem>
#include <string_view>
#include <system_error>

namespace ZOT {
namespace {

constexpr std::string_view markerFile = "os-start-up.txt";
constexpr const char* markerText =
    "OS boot completed Indication is sent.\n"
    " This file is used for sending boot up indication. Do not delete this file manually. \n";

} // namespace

bool bootMarkerExists() {
    std::error_code countsAsMissing;
    // This overload reports trouble through the error code instead of throwing, and then returns
    // false, so a failed lookup looks like a missing marker.
    return std::filesystem::exists(Settings::stateFile(markerFile), countsAsMissing);
}

void writeBootMarker(const Logger& logger, const std::string& bootTime) {
    const std::string path = Settings::stateFile(markerFile).string();
    switch (Settings::writeStateFile(markerFile, markerText + bootTime, Settings::WriteMode::replace)) {
    case Settings::WriteResult::written:
        // Misspelt on purpose: log filters match on it.
        return logger.info("write operation sucessfull,BootUpTime: %s File name: %s", bootTime, path);
    case Settings::WriteResult::notWritten:
        return logger.info("write operation failed,BootUpTime: %s File name: %s", bootTime, path);
    case Settings::WriteResult::notOpened:
        return logger.info("Error opening File %s", path);
    }
}

} // namespace ZOT
