// What the operator sets through the environment.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ZOT::Settings {

/// ZOT_LOG.
std::string logLevel();

/// Whether the variable is set to 1.
bool isOn(const char* variable);

/// A file in ZOT_STATE_DIR.
std::filesystem::path stateFile(std::string_view name);

enum class WriteMode { replace, append };
enum class WriteResult { written, notOpened, notWritten };

/// Writes the text in one piece to a file in ZOT_STATE_DIR, making the directory if need be.
/// The text counts as written only when closing the file succeeded too.
[[nodiscard]] WriteResult writeStateFile(std::string_view name, std::string_view text, WriteMode mode);

} // namespace ZOT::Settings
