#include "support/sandbox.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include <sys/mman.h>
#include <unistd.h>

namespace ZOT::Testing {
namespace {

std::filesystem::path makeTemporaryDirectory() {
    std::string path = std::filesystem::temp_directory_path() / "zot-test-XXXXXX";
    if (::mkdtemp(path.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), path);
    }
    return path;
}

void setEnvironment(const std::string& variable, const std::optional<std::string>& value) {
    if (value) {
        ::setenv(variable.c_str(), value->c_str(), 1);
    } else {
        ::unsetenv(variable.c_str());
    }
}

} // namespace

Sandbox::Sandbox() : directory_(makeTemporaryDirectory()) {
    set("ZOT_INVENTORY", inventoryFile());
    set("ZOT_STATE_DIR", stateDirectory());
    for (const char* variable : {"ZOT_LOG", "ZOT_HEARTBEAT", "ZOT_TEST_INDICATIONS", "ZOT_PERFMON"}) {
        set(variable, std::nullopt);
    }
}

Sandbox::~Sandbox() {
    for (const auto& [variable, value] : earlierEnvironment_) {
        setEnvironment(variable, value);
    }
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
}

void Sandbox::set(const std::string& variable, const std::optional<std::string>& value) {
    const char* earlier = std::getenv(variable.c_str());
    earlierEnvironment_.emplace(variable, earlier ? std::optional<std::string>(earlier) : std::nullopt);
    setEnvironment(variable, value);
}

void Sandbox::writeInventory(std::string_view text) const {
    const std::filesystem::path draft = directory_ / "inventory.draft";
    writeFile(draft, text);
    std::filesystem::rename(draft, inventoryFile());
}

std::vector<std::string> Sandbox::stateLines(std::string_view name) const {
    return splitLines(readFile(stateDirectory() / name));
}

LogCapture::LogCapture() : file_(::memfd_create("log", MFD_CLOEXEC)), standardError_(::dup(STDERR_FILENO)) {
    ::dup2(file_, STDERR_FILENO);
}

LogCapture::~LogCapture() {
    ::dup2(standardError_, STDERR_FILENO);
    ::close(standardError_);
    ::close(file_);
}

std::vector<std::string> LogCapture::takeLines() {
    std::string text;
    std::array<char, 65536> buffer{};
    for (ssize_t count = 0; (count = ::pread(file_, buffer.data(), buffer.size(), taken_)) > 0;) {
        text.append(buffer.data(), static_cast<std::size_t>(count));
        taken_ += count;
    }
    return splitLines(text);
}

std::vector<std::string> LogCapture::takeMessages() {
    std::vector<std::string> lines = takeLines();
    for (std::string& line : lines) {
        line.erase(0, line.find(": ") + 2);
    }
    return lines;
}

std::string readFile(const std::filesystem::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

void writeFile(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path);
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file << text << std::flush;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace ZOT::Testing
