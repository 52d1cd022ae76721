#include "host/text.h"

#include <algorithm>
#include <array>
#include <bit>

namespace ZOT::Host {
namespace {

char lower(char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

/// The length of the multi-byte UTF-8 sequence that the text begins with; 0 when it is invalid.
std::size_t sequenceLength(std::string_view text) {
    constexpr std::array<char32_t, 5> smallestOfLength{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length < 2 || length > 4 || length > text.size()) {
        return 0;
    }
    char32_t code = lead & (0x7FU >> length);
    for (const char next : text.substr(1, length - 1)) {
        const auto byte = static_cast<unsigned char>(next);
        if (std::countl_one(byte) != 1) {
            return 0;
        }
        code = code << 6U | (byte & 0x3FU);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < smallestOfLength[length] || code > 0x10FFFF || surrogate ? 0 : length;
}

} // namespace

bool sameName(std::string_view left, std::string_view right) {
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [](char a, char b) { return a == b || lower(a) == lower(b); });
}

std::size_t NameHash::operator()(std::string_view name) const {
    std::size_t hash = 0;
    for (const char character : name) {
        hash = hash * 31 + static_cast<unsigned char>(lower(character));
    }
    return hash;
}

bool isNameCharacter(char character) {
    return (lower(character) >= 'a' && lower(character) <= 'z') || isDigit(character) || character == '_';
}

bool isName(std::string_view text) {
    return !text.empty() && !isDigit(text.front()) && std::all_of(text.begin(), text.end(), isNameCharacter);
}

bool isHostName(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char character) {
        return isNameCharacter(character) || std::string_view(".-:[]").find(character) != std::string::npos;
    });
}

bool isControlCharacter(char character) {
    return static_cast<unsigned char>(character) < 0x20 || character == 0x7F;
}

bool isCleanText(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = static_cast<unsigned char>(text.front()) < 0x80 ? 1 : sequenceLength(text);
        if (length == 0 || isControlCharacter(text.front())) {
            return false;
        }
        text.remove_prefix(length);
    }
    return true;
}

std::string quote(std::string_view text) {
    std::string quoted = "\"";
    for (const char character : text) {
        if (character == '"' || character == '\\') {
            quoted += '\\';
        }
        quoted += character;
    }
    return quoted + '"';
}

std::optional<std::string> takeQuoted(std::string_view& rest) {
    if (!rest.starts_with('"')) {
        return std::nullopt;
    }
    std::string text;
    for (std::size_t at = 1; at < rest.size(); ++at) {
        if (rest[at] == '"') {
            rest.remove_prefix(at + 1);
            return text;
        }
        if (rest[at] == '\\' && (++at == rest.size() || (rest[at] != '"' && rest[at] != '\\'))) {
            break;
        }
        text += rest[at];
    }
    return std::nullopt;
}

} // namespace ZOT::Host
