// The text form of an object path.
#include "host/text.h"
#include "host/values.h"

#include <algorithm>
#include <utility>

namespace ZOT::Host {
namespace {

class PathParser {
public:
    explicit PathParser(std::string_view text) : whole_(text), rest_(text) {}

    Path parse() {
        if (!isCleanText(whole_)) {
            throw Failure(CMPI_RC_ERR_INVALID_PARAMETER,
                          "malformed path: control character or invalid UTF-8");
        }
        Path path;
        readHost(path);
        readNameSpace(path);
        path.className = name("a class name");
        if (skip(".")) {
            do {
                readKey(path);
            } while (skip(","));
        }
        require(rest_.empty(), path.keys.empty() ? "\".\" or the end" : "\",\" or the end");
        return path;
    }

private:
    void readHost(Path& path) {
        if (skip("//")) {
            path.host = takeUpTo("/");
            require(isHostName(path.host), "a host name");
        }
        skip("/");
    }

    void readNameSpace(Path& path) {
        const std::size_t end = rest_.find_first_of(":.");
        if (end == std::string_view::npos || rest_[end] != ':') {
            return;
        }
        path.nameSpace = name("a namespace");
        while (skip("/")) {
            path.nameSpace += '/' + name("a namespace");
        }
        require(skip(":"), "\":\"");
    }

    void readKey(Path& path) {
        std::string key = name("a key name");
        require(find(path.keys, key) == nullptr, "each key once");
        require(skip("="), "\"=\"");
        path.keys.push_back({std::move(key), rest_.starts_with('"') ? quotedValue() : bareValue()});
    }

    Value quotedValue() {
        std::optional<std::string> text = takeQuoted(rest_);
        require(text.has_value(), R"(a closing quote, and no escape but \" and \\)");
        return {CMPI_string, std::move(*text)};
    }

    Value bareValue() {
        const std::string_view word = takeUpTo(",");
        if (const auto number = parseNumber<std::uint64_t>(word)) {
            return {CMPI_uint64, *number};
        }
        if (const auto number = parseNumber<std::int64_t>(word)) {
            return {CMPI_sint64, *number};
        }
        require(sameName(word, "true") || sameName(word, "false"), "a quoted text, an integer or a boolean");
        return {CMPI_boolean, sameName(word, "true")};
    }

    std::string name(std::string_view expected) {
        std::string word(rest_.begin(), std::find_if_not(rest_.begin(), rest_.end(), isNameCharacter));
        require(isName(word), expected);
        rest_.remove_prefix(word.size());
        return word;
    }

    std::string_view takeUpTo(std::string_view end) {
        const std::string_view taken = rest_.substr(0, rest_.find(end));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    bool skip(std::string_view mark) {
        const bool there = rest_.starts_with(mark);
        rest_.remove_prefix(there ? mark.size() : 0);
        return there;
    }

    void require(bool condition, std::string_view expected) const {
        if (!condition) {
            throw Failure(CMPI_RC_ERR_INVALID_PARAMETER,
                          "malformed path " + std::string(whole_) + ": expected " + std::string(expected) +
                              " at character " + std::to_string(whole_.size() - rest_.size() + 1));
        }
    }

    std::string_view whole_;
    std::string_view rest_;
};

} // namespace

Path Path::parse(std::string_view text) {
    return PathParser(text).parse();
}

std::string Path::text() const {
    std::string text = host.empty() ? "" : "//" + host + '/';
    text += nameSpace.empty() ? className : nameSpace + ':' + className;
    char separator = '.';
    for (const auto& [name, value] : keys) {
        const bool needsQuotes = value.type == CMPI_ref || value.type == CMPI_dateTime;
        text +=
            std::exchange(separator, ',') + name + '=' + (needsQuotes ? quote(value.text()) : value.text());
    }
    return text;
}

} // namespace ZOT::Host
