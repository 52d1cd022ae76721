#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace ZOT {

/// Writes lines to standard error, as far as ZOT_LOG asks for them.
///
/// Formats look like printf's, but each directive takes its argument by the argument's own type: any integer,
/// enumeration or text is safe under %d, %ld and %s, and %x and %08x write a number in hexadecimal. A line
/// that is off is not formatted; ask `infoEnabled` first only where making an argument costs something.
class Logger {
public:
    /// At ZOT_LOG's level. A value that names none gives warn, and the first logger made warns of it.
    explicit Logger(std::string name);

    /// Extends the source that opens each of this logger's lines.
    void appendLogSource(std::string_view text) { source_ += text; }

    /// A copy whose source ends in ":" and the class name.
    Logger forClass(std::string_view className) const;

    bool infoEnabled() const { return level_ == Level::info; }

    template <class... Arguments>
    void info(std::string_view format, const Arguments&... arguments) const noexcept {
        if (infoEnabled()) {
            write(Level::info, format, {toArgument(arguments)...});
        }
    }

    template <class... Arguments>
    void warn(std::string_view format, const Arguments&... arguments) const noexcept {
        if (level_ >= Level::warn) {
            write(Level::warn, format, {toArgument(arguments)...});
        }
    }

    template <class... Arguments>
    void error(std::string_view format, const Arguments&... arguments) const noexcept {
        write(Level::error, format, {toArgument(arguments)...});
    }

private:
    enum class Level : std::uint8_t { error, warn, info };
    using Argument = std::variant<std::string_view, std::int64_t, std::uint64_t>;

    template <class T>
    static Argument toArgument(const T& value) {
        if constexpr (std::is_unsigned_v<T>) {
            return static_cast<std::uint64_t>(value);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return static_cast<std::int64_t>(value);
        } else {
            return std::string_view(value);
        }
    }

    static std::string fill(std::string_view format, std::initializer_list<Argument> arguments);
    void write(Level level, std::string_view format,
               std::initializer_list<Argument> arguments) const noexcept;

    std::string source_;
    Level level_ = Level::warn;
};

} // namespace ZOT
