#include "cmpicpp/text.h"

#include <algorithm>
#include <array>
#include <bit>

#include <arpa/inet.h>

namespace CmpiCpp {
namespace {

/// The number of bytes in the text's first character; 0 if that is malformed or a control character.
std::size_t printableLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) {
        return isPrintableAscii(text.substr(0, 1)) ? 1 : 0;
    }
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
    static constexpr std::array<char32_t, 5> lowestOfLength{0, 0, 0xA0, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= lowestOfLength[length] && code <= 0x10FFFF && !isSurrogate ? length : 0;
}

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

bool isHostLabel(std::string_view label) {
    return !label.empty() && label.front() != '-' && std::ranges::all_of(label, [](char it) {
        return (it >= 'a' && it <= 'z') || (it >= 'A' && it <= 'Z') || isDigit(it) || it == '-' || it == '_';
    });
}

} // namespace

bool isPrintableAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char character) { return character >= ' ' && character <= '~'; });
}

bool isValidHost(const std::string& host) {
    std::string_view rest = host;
    for (std::size_t dot = rest.find('.'); dot != std::string_view::npos; dot = rest.find('.')) {
        if (!isHostLabel(rest.substr(0, dot))) {
            return false;
        }
        rest.remove_prefix(dot + 1);
    }
    // Only an address may end in a number.
    in_addr address{};
    return std::ranges::all_of(rest, isDigit) ? ::inet_pton(AF_INET, host.c_str(), &address) == 1
                                              : isHostLabel(rest);
}

std::string printable(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const std::size_t length = printableLength(text);
        result += length == 0 ? "?" : text.substr(0, length);
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return result;
}

} // namespace CmpiCpp
