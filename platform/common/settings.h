// What the operator sets through the environment.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ZOT::Settings {

/// ZOT_LOG.
std::string logLevel();

/// Whether the variable is set to 1.
bool isOn(const char* variable);

/// A file in ZOT_STATE_DIR.
std::filesystem::path stateFile(std::string_view name);

/// Holds the days between periodic test events.
inline constexpr std::string_view timeIntervalFile = "time-interval";

/// A file as it was at one moment. The time tells two writes of one text apart, and the text two writes
/// within one tick of the clock.
struct FileVersion {
    std::filesystem::file_time_type written;
    std::string text;

    bool operator==(const FileVersion&) const = default;
};

/// Nothing when there is no such file in ZOT_STATE_DIR; an empty text when it cannot be read.
std::optional<FileVersion> readStateFile(std::string_view name);

enum class WriteMode { replace, append };
enum class WriteResult { written, notOpened, notWritten };

/// Writes the text in one piece to a file in ZOT_STATE_DIR, making the directory if need be.
/// The text counts as written only when closing the file succeeded too.
[[nodiscard]] WriteResult writeStateFile(std::string_view name, std::string_view text, WriteMode mode);

} // namespace ZOT::Settings
