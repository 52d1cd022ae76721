// The rules for CIM names and texts.
#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ZOT::Host {

/// CIM names ignore the case of letters.
bool sameName(std::string_view left, std::string_view right);

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const;
};

struct NameEqual {
    using is_transparent = void;
    bool operator()(std::string_view left, std::string_view right) const { return sameName(left, right); }
};

template <class T>
using NameMap = std::unordered_map<std::string, T, NameHash, NameEqual>;

bool isNameCharacter(char character);
bool isName(std::string_view text);
bool isHostName(std::string_view text);
bool isControlCharacter(char character);

/// Whether the text is valid UTF-8 without a control character. Any other breaks clients.
bool isCleanText(std::string_view text);

/// The text in double quotes, with `\` before each `"` and `\`.
std::string quote(std::string_view text);

/// Takes the quoted text that `rest` begins with. Nothing when there is none, or it is malformed.
std::optional<std::string> takeQuoted(std::string_view& rest);

/// The number, if the whole text is one that fits the type.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

} // namespace ZOT::Host
