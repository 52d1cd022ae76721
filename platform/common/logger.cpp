#include "common/logger.h"

#include "common/settings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <mutex>
#include <utility>

namespace ZOT {
namespace {

/// In the order of the levels.
constexpr std::array<std::string_view, 3> levelNames{"error", "warn", "info"};

template <class Number>
std::string digits(Number number, int base, std::size_t width) {
    std::array<char, 24> buffer{};
    const std::string text(buffer.data(), std::to_chars(buffer.begin(), buffer.end(), number, base).ptr);
    return std::string(width > text.size() ? width - text.size() : 0, '0') + text;
}

std::string render(std::string_view, std::string_view text) {
    return std::string(text);
}

template <class Number>
std::string render(std::string_view directive, Number number) {
    return digits(number, directive.ends_with('x') ? 16 : 10, directive.starts_with("%08") ? 8 : 0);
}

/// Texts come from clients and hardware too; none of them may start a line of its own.
std::string escapeControlCharacters(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (character == '\n') {
            escaped += "\\n";
        } else if (byte < 0x20 || byte == 0x7F) {
            escaped += "\\x" + digits(byte, 16, 2);
        } else {
            escaped += character;
        }
    }
    return escaped;
}

} // namespace

Logger::Logger(std::string name) : source_(std::move(name)) {
    const std::string setting = Settings::logLevel();
    if (const auto* known = std::ranges::find(levelNames, setting); known != levelNames.end()) {
        level_ = static_cast<Level>(known - levelNames.begin());
    } else {
        // Every logger reads the setting, and one warning is enough.
        static std::once_flag warned;
        std::call_once(warned, [&] {
            warn("ZOT_LOG is \"%s\", which is none of error, warn and info; logging at warn", setting);
        });
    }
}

Logger Logger::forClass(std::string_view className) const {
    Logger logger = *this;
    logger.appendLogSource(":");
    logger.appendLogSource(className);
    return logger;
}

std::string Logger::fill(std::string_view format, std::initializer_list<Argument> arguments) {
    std::string text;
    for (const Argument& argument : arguments) {
        const std::size_t start = format.find('%');
        const std::size_t last = format.find_first_of("dsux", start);
        if (last == std::string_view::npos) {
            break;
        }
        const std::string_view directive = format.substr(start, last + 1 - start);
        text += format.substr(0, start);
        text += std::visit([&](auto value) { return render(directive, value); }, argument);
        format.remove_prefix(last + 1);
    }
    return text += format;
}

void Logger::write(Level level, std::string_view format,
                   std::initializer_list<Argument> arguments) const noexcept {
    try {
        const std::string line = std::string(levelNames.at(static_cast<std::size_t>(level))) + ' ' +
                                 escapeControlCharacters(source_ + ": " + fill(format, arguments)) + '\n';
        // One call for the whole line, so that the lines of two threads do not mix.
        std::fwrite(line.data(), 1, line.size(), stderr);
    } catch (...) {
        // Destructors and exception handlers log; with no memory left, the line is what we can do without.
    }
}

} // namespace ZOT
