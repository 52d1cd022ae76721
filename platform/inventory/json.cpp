#include "inventory/json.h"

#include "inventory/error.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace ZOT::Inventory {
namespace {

/// The length in bytes of the control character that opens a UTF-8 text; 0 for any other character.
std::size_t controlLength(std::string_view text) {
    const auto first = static_cast<unsigned char>(text[0]);
    if (first < 0x20 || first == 0x7F) {
        return 1;
    }
    return first == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0 ? 2 : 0;
}

/// The parser's complaint, without its error number and without the input that it quotes, which can be long.
std::string reasonOf(const Json::exception& error) {
    std::string_view reason = error.what();
    reason.remove_prefix(reason.find(' ') + 1);
    return std::string(reason.substr(0, reason.find("; last read")));
}

/// Builds the document from the parser's events. The library's own builder lets the later of two equal keys
/// win, and cannot say in which value a syntax error lies.
class Builder final : public nlohmann::json_sax<Json> {
public:
    Builder(Json& document, std::string_view file) : document_(document), file_(file) {}

    bool null() override { return add(nullptr); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    bool string(string_t& value) override { return add(value); }
    bool binary(binary_t& value) override { return add(value); }
    bool start_object(std::size_t) override { return open(Json::object()); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_array() override { return close(); }

    bool key(string_t& key) override {
        Level& level = levels_.back();
        const auto [member, isNew] = level.container.get_ref<Json::object_t&>().try_emplace(key);
        level.member = &*member;
        if (!isNew) {
            refuse("a key that the object does not have yet");
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        refuse("valid JSON (" + reasonOf(error) + ")");
    }

private:
    /// An object or array that is not closed yet.
    struct Level {
        explicit Level(Json empty) : container(std::move(empty)) {}

        Json container;
        /// In an object: the member whose value is being read.
        Json::object_t::value_type* member = nullptr;
    };

    static constexpr std::size_t deepestNesting = 16;

    bool add(Json value) {
        if (levels_.empty()) {
            document_ = std::move(value);
        } else if (Level& level = levels_.back(); level.member) {
            std::exchange(level.member, nullptr)->second = std::move(value);
        } else {
            level.container.push_back(std::move(value));
        }
        return true;
    }

    bool open(Json container) {
        if (levels_.size() == deepestNesting) {
            refuse("no deeper nesting");
        }
        levels_.emplace_back(std::move(container));
        return true;
    }

    bool close() {
        Json container = std::move(levels_.back().container);
        levels_.pop_back();
        return add(std::move(container));
    }

    [[noreturn]] void refuse(const std::string& expected) const {
        Json::json_pointer pointer;
        for (const Level& level : levels_) {
            if (level.member) {
                pointer /= level.member->first;
            } else if (level.container.is_array()) {
                pointer /= level.container.size();
            }
        }
        throw Error(file_, pointer.to_string(), expected);
    }

    Json& document_;
    std::string_view file_;
    std::vector<Level> levels_;
};

} // namespace

Json parseJson(std::string_view text, std::string_view file) {
    Json document;
    Builder builder(document, file);
    Json::sax_parse(text, &builder);
    // The parser takes a NUL byte for the end of the text, and would overlook whatever follows.
    if (text.find('\0') != std::string_view::npos) {
        throw Error(file, "", "valid JSON (a NUL byte follows the document)");
    }
    return document;
}

bool hasControlCharacter(std::string_view text) {
    for (; !text.empty(); text.remove_prefix(1)) {
        if (controlLength(text) != 0) {
            return true;
        }
    }
    return false;
}

std::string printable(std::string_view bytes) {
    static constexpr std::string_view digits = "0123456789abcdef";
    // Written as JSON and read back, a text has U+FFFD wherever it was not UTF-8.
    const auto valid =
        Json::parse(Json(bytes).dump(-1, ' ', false, Json::error_handler_t::replace)).get<std::string>();

    std::string text;
    for (std::string_view rest = valid; !rest.empty(); rest.remove_prefix(1)) {
        if (const std::size_t length = controlLength(rest); length == 0) {
            text += rest.front();
        } else {
            rest.remove_prefix(length - 1);
            const auto code = static_cast<unsigned char>(rest.front());
            text.append("\\u00").append({digits[code / 16], digits[code % 16]});
        }
    }
    return text;
}

} // namespace ZOT::Inventory
