/*
 * Reads class declarations from two kinds of text. Tokens cuts MOF into tokens, and readClass,
 * readMember and readInitial take them in the order of the grammar, each leaving the next token
 * for its caller. The other kind has a class or a property on each line, which readTable splits
 * into words and readClassList interprets. Both give the classes in the order of the file and read
 * defaults with parseLiteral. Text that does not fit throws a runtime_error with the file and
 * line.
 */
#include "host/mof.h"

#include "host/date_time.h"
#include "host/number_types.h"
#include "host/text.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>

namespace ZOT::Host {
namespace {

std::ifstream open(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return stream;
}

/// Cuts MOF into words, quoted texts and single marks.
class Tokens {
public:
    explicit Tokens(const std::filesystem::path& file) : file_(file) {
        std::ostringstream text;
        text << open(file).rdbuf();
        text_ = text.str();
        // From here on at_ stands at a token or at the end, never at a blank or a comment. So
        // atEnd is right even for a file of comments only.
        skipBlanks();
    }

    bool atEnd() const { return at_ >= text_.size(); }

    // The view points into text_, which does not change after construction, so it stays valid as
    // long as the Tokens object does.
    std::string_view take() {
        require(!atEnd(), "more text");
        const std::string_view token = peek();
        at_ += token.size();
        skipBlanks();
        return token;
    }

    // Moves on only if the next token matches. A token is never empty, so the last term is there
    // to take it and is always true.
    bool skip(std::string_view token) { return !atEnd() && sameName(peek(), token) && !take().empty(); }

    void expect(std::string_view token) { require(skip(token), quote(token)); }

    // Whole tokens are compared, so a mark inside a quoted text does not end the search. At the
    // end of the text take throws, which ends the loop.
    void skipPast(std::string_view token) {
        while (take() != token) {
        }
    }

    std::string name() {
        require(!atEnd() && isName(peek()), "a name");
        return std::string(take());
    }

    /// The text of a value, up to the comma, semicolon or brace that ends it.
    std::string_view takeLiteral() {
        // The mark that ends the value is left for the caller. Marks within quotes do not count:
        // of "a,b" ; the literal is "a,b" with its quotes, without the blank before the semicolon.
        std::size_t end = at_;
        for (bool quoted = false; end < text_.size(); ++end) {
            // The character after a backslash is passed over, so an escaped quote does not close
            // the text.
            if (quoted && text_[end] == '\\') {
                ++end;
            } else if (text_[end] == '"') {
                quoted = !quoted;
            } else if (!quoted && std::string_view(",;}").find(text_[end]) != std::string_view::npos) {
                break;
            }
        }
        std::string_view literal = std::string_view(text_).substr(at_, end - at_);
        while (!literal.empty() &&
               std::string_view(" \t\r\n").find(literal.back()) != std::string_view::npos) {
            literal.remove_suffix(1);
        }
        require(!literal.empty(), "a value");
        at_ = end;
        skipBlanks();
        return literal;
    }

    void require(bool condition, const std::string& expected) const {
        if (!condition) {
            // The line is that of the next unread token, since at_ is already past the blanks:
            // with two line ends before it, the line is 3.
            const std::string_view read = std::string_view(text_).substr(0, at_);
            const auto line = std::count(read.begin(), read.end(), '\n') + 1;
            throw std::runtime_error(file_.string() + ':' + std::to_string(line) + ": expected " + expected);
        }
    }

private:
    std::string_view rest() const { return std::string_view(text_).substr(at_); }

    // Needs text to be left, as front is called on it; the callers test atEnd first.
    std::string_view peek() const {
        const std::string_view text = rest();
        std::size_t length = 1;
        if (text.front() == '"') {
            while (length < text.size() && text[length] != '"') {
                // An escape counts as two characters, so its quote does not end the token. The
                // token keeps both quotes, and one that is never closed runs to the end of the
                // text, where substr cuts it.
                length += text[length] == '\\' ? 2U : 1U;
            }
            ++length;
        } else if (isNameCharacter(text.front())) {
            while (length < text.size() && isNameCharacter(text[length])) {
                ++length;
            }
        }
        return text.substr(0, length);
    }

    /// A pragma counts as a comment.
    void skipBlanks() {
        for (;;) {
            at_ = std::min(text_.find_first_not_of(" \t\r\n", at_), text_.size());
            const bool block = rest().starts_with("/*");
            if (!block && !rest().starts_with("//") && !rest().starts_with('#')) {
                return;
            }
            const std::string_view end = block ? "*/" : "\n";
            // A comment without an end runs to the end of the text. Adding the length of the mark
            // can then put at_ beyond it, and the min in the next round brings it back before rest
            // uses it.
            at_ = std::min(text_.find(end, at_ + 1), text_.size()) + end.size();
        }
    }

    std::filesystem::path file_;
    std::string text_;
    std::size_t at_ = 0;
};

/// A boolean, a number, or a quoted text or date-time without escapes, as the type wants it.
std::optional<Value> parseLiteral(std::string_view text, CMPIType type) {
    if (type == CMPI_boolean) {
        const bool known = sameName(text, "true") || sameName(text, "false");
        return known ? std::optional(Value{type, sameName(text, "true")}) : std::nullopt;
    }
    if (type == CMPI_string || type == CMPI_dateTime) {
        // The first quote or backslash after the opening quote must be the last character. In "ab"
        // it is found at 3, which is the size 4 less 1.
        const bool plain =
            text.size() >= 2 && text.front() == '"' && text.find_first_of("\\\"", 1) == text.size() - 1;
        const std::string_view inner = plain ? text.substr(1, text.size() - 2) : std::string_view();
        const bool valid = plain && (type == CMPI_string || parseDateTime(inner));
        return valid ? std::optional(Value{type, std::string(inner)}) : std::nullopt;
    }
    Value number{type};
    visitNumberType(type, [&]<class Member, class Content>(Member, Content) {
        // Integers are parsed in their own type, so one out of range is an error: 300 does not fit
        // CMPI_uint8. Floating-point types are parsed as double.
        std::conditional_t<std::is_floating_point_v<Member>, double, Member> parsed{};
        const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        // The whole text must be used up, so 12abc is no number.
        if (error == std::errc() && stop == text.data() + text.size()) {
            number.content = static_cast<Content>(parsed);
        }
    });
    return number.isNull() ? std::nullopt : std::optional(number);
}

Value readInitial(Tokens& tokens, CMPIType type) {
    const auto element = [&](CMPIType elementType) {
        const std::string_view text = tokens.takeLiteral();
        std::optional<Value> value = parseLiteral(text, elementType);
        tokens.require(value.has_value(),
                       "a default of type " + typeName(elementType) + ", not " + std::string(text));
        return std::move(*value);
    };
    if (!isArray(type)) {
        return element(type);
    }
    Value::Elements elements;
    tokens.expect("{");
    // Braces with nothing between them give an empty array, not a null one. The comma is skipped
    // after each element, so one before the closing brace is accepted.
    while (!tokens.skip("}")) {
        elements.push_back(element(elementOf(type)));
        tokens.skip(",");
    }
    return {type, std::move(elements)};
}

struct Qualifiers {
    bool association = false;
    bool indication = false;
    bool key = false;
};

Qualifiers readQualifiers(Tokens& tokens) {
    Qualifiers qualifiers;
    if (!tokens.skip("[")) {
        return qualifiers;
    }
    do {
        const std::string name = tokens.name();
        bool on = true;
        if (tokens.skip("(")) {
            // A qualifier without a value is on, and so is one with any value but false: Key and
            // Key(true) make a key, Key(false) does not.
            on = !tokens.skip("false");
            tokens.skipPast(")");
        } else if (tokens.skip("{")) {
            tokens.skipPast("}");
        }
        qualifiers.association |= on && sameName(name, "Association");
        qualifiers.indication |= on && sameName(name, "Indication");
        qualifiers.key |= on && sameName(name, "Key");
    } while (tokens.skip(","));
    tokens.expect("]");
    return qualifiers;
}

void readMember(Tokens& tokens, ClassDeclaration& declaration) {
    const bool key = readQualifiers(tokens).key;
    std::string typeText = tokens.name();
    // A reference is written as a class name, ref and the property's name. The class name is
    // dropped, and the type is looked up as ref.
    if (tokens.skip("ref")) {
        typeText = "ref";
    }
    std::string name = tokens.name();
    // Of a method only the fact that the class has one is kept; its parameters are skipped.
    if (tokens.skip("(")) {
        tokens.skipPast(";");
        declaration.methods = true;
        return;
    }
    // The brackets follow the name, so the array type is known only here: uint16 with brackets is
    // looked up as uint16[], and a size between them is ignored.
    if (tokens.skip("[")) {
        tokens.skipPast("]");
        typeText += "[]";
    }
    const std::optional<CMPIType> type = typeNamed(typeText);
    tokens.require(type.has_value(), "a type, not " + typeText);
    std::optional<Value> initial;
    if (tokens.skip("=")) {
        initial = readInitial(tokens, *type);
    }
    declaration.properties.push_back({std::move(name), *type, key, std::move(initial)});
    tokens.expect(";");
}

ClassDeclaration readClass(Tokens& tokens) {
    const Qualifiers qualifiers = readQualifiers(tokens);
    ClassDeclaration declaration{.association = qualifiers.association, .indication = qualifiers.indication};
    tokens.expect("class");
    declaration.name = tokens.name();
    if (tokens.skip(":")) {
        declaration.parent = tokens.name();
    }
    tokens.expect("{");
    while (!tokens.skip("}")) {
        readMember(tokens, declaration);
    }
    tokens.expect(";");
    return declaration;
}

} // namespace

std::vector<ClassDeclaration> readMof(const std::filesystem::path& file) {
    std::vector<ClassDeclaration> classes;
    for (Tokens tokens(file); !tokens.atEnd();) {
        classes.push_back(readClass(tokens));
    }
    return classes;
}

std::vector<ClassDeclaration> readClassList(const std::filesystem::path& file) {
    std::vector<ClassDeclaration> classes;
    for (const auto& [where, indented, words] : readTable(file)) {
        // readTable leaves out rows without words, so front always has one.
        const std::optional<CMPIType> type = typeNamed(words.front());
        const bool derived = words.size() == 3 && words[1] == ":";
        const bool key = words.size() == 3 && words[2] == "key";
        // A default is a single word, since the line is split at blanks. One that does not parse
        // leaves initial empty, and the row is then refused below.
        const std::optional<Value> initial =
            type && words.size() == 4 && words[2] == "=" ? parseLiteral(words[3], *type) : std::nullopt;
        if (!indented && (words.size() == 1 || derived)) {
            classes.push_back({.name = words[0], .parent = derived ? words[2] : ""});
        } else if (indented && !classes.empty() && type && (words.size() == 2 || key || initial)) {
            // A property belongs to the last class above it, so one before the first class is an
            // error.
            classes.back().properties.push_back({words[1], *type, key, initial});
        } else {
            throw std::runtime_error(where + ": expected a class or one of its properties");
        }
    }
    return classes;
}

std::vector<TableRow> readTable(const std::filesystem::path& file) {
    std::vector<TableRow> rows;
    std::ifstream stream = open(file);
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) {
        // Everything from the first # on is a comment, even within quotes.
        std::istringstream text(line.substr(0, line.find('#')));
        std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
        if (!words.empty()) {
            // A line that does not begin with its first word begins with a blank. This must be
            // read before the words are moved into the row.
            const bool indented = !line.starts_with(words.front());
            rows.push_back({file.string() + ':' + std::to_string(number), indented, std::move(words)});
        }
    }
    return rows;
}

} // namespace ZOT::Host
