#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZOT::Testing {

/// A temporary directory that ZOT_INVENTORY and ZOT_STATE_DIR point into, with the other settings at their
/// defaults. The directory goes and the environment comes back when the sandbox is destroyed.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    /// Sets an environment variable, or unsets it. Not while other threads run.
    void set(const std::string& variable, const std::optional<std::string>& value);

    const std::filesystem::path& directory() const { return directory_; }
    std::filesystem::path inventoryFile() const { return directory_ / "inventory.json"; }
    std::filesystem::path stateDirectory() const { return directory_ / "state"; }

    /// Replaces the inventory file in one step, as a careful editor does.
    void writeInventory(std::string_view text) const;

    /// The lines of a file in the state directory; none when it is missing.
    std::vector<std::string> stateLines(std::string_view name) const;

private:
    std::filesystem::path directory_;
    std::map<std::string, std::optional<std::string>> earlierEnvironment_;
};

/// Collects what is written to standard error while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// The lines written since the last call, such as "info ZOTTroveArray:ZOT_TADiskDrive: cxtor()".
    std::vector<std::string> takeLines();

    /// The same, without level and source.
    std::vector<std::string> takeMessages();

private:
    int file_;
    int standardError_;
    long taken_ = 0;
};

std::string readFile(const std::filesystem::path& path);

/// Writes the file in place, making its directory if need be.
void writeFile(const std::filesystem::path& path, std::string_view text);

std::vector<std::string> splitLines(const std::string& text);

} // namespace ZOT::Testing
