/*
 * Reads switches and paths from the environment anew at each call, and keeps small files in a
 * state directory. Reading and writing both find a file through `stateFile`, so a changed
 * ZOT_STATE_DIR moves both together. File errors come back as values, an empty optional or a
 * `WriteResult`, for the caller to act on.
 */
#include "common/settings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace ZOT::Settings {
namespace {

// A variable set to nothing counts as unset: an empty ZOT_LOG still gives "warn".
std::string environment(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0' ? value : fallback;
}

} // namespace

std::string logLevel() {
    return environment("ZOT_LOG", "warn");
}

bool isOn(const char* variable) {
    return environment(variable, "") == "1";
}

std::filesystem::path stateFile(std::string_view name) {
    return std::filesystem::path(environment("ZOT_STATE_DIR", "/opt/zot")) / name;
}

std::optional<FileVersion> readStateFile(std::string_view name) {
    const std::filesystem::path path = stateFile(name);
    std::error_code error;
    // Taken before the text is read: a write in between pairs new text with the old time, so the
    // next look can still find a difference.
    const auto written = std::filesystem::last_write_time(path, error);
    if (error) {
        return std::nullopt;
    }
    std::ostringstream text;
    // A pipe in the file's place would hang the provider.
    if (std::filesystem::is_regular_file(path, error)) {
        text << std::ifstream(path).rdbuf();
    }
    return FileVersion{written, text.str()};
}

WriteResult writeStateFile(std::string_view name, std::string_view text, WriteMode mode) {
    const std::filesystem::path path = stateFile(name);
    std::error_code shownByOpen;
    std::filesystem::create_directories(path.parent_path(), shownByOpen);

    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == WriteMode::append ? O_APPEND : O_TRUNC);
    const int file = ::open(path.c_str(), flags, 0644);
    if (file < 0) {
        return WriteResult::notOpened;
    }
    // Both providers append to the same files, perhaps from two processes: one write keeps a line whole.
    const bool complete = ::write(file, text.data(), text.size()) == std::ssize(text);
    // Closed even after a short write, or the descriptor would leak.
    const bool closed = ::close(file) == 0;
    return complete && closed ? WriteResult::written : WriteResult::notWritten;
}

} // namespace ZOT::Settings
