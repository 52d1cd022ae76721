/*
 * Turns the words of one command into a request on the object manager. splitWords cuts a line into
 * words; runCommand takes them to commandFor, which finds the row in the table of commands and
 * checks the number of operands, and then calls that row's handler. The handlers parse their
 * operands before they call the manager, and rely on the count from the table when they index
 * them. Malformed words leave as a UsageError, while any other Failure becomes the reply.
 */
#include "host/commands.h"

#include "host/date_time.h"
#include "host/number_types.h"
#include "host/text.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <utility>

namespace ZOT::Host {
namespace {

using Operands = std::span<const std::string>;

// Both the table of commands and subscribe's own error show this text, so the two cannot differ.
constexpr std::string_view subscribeOperands = "[NAME] [filter=OTHER] [state=2|4]";

// The visitor supplies the C++ type to parse as and the type to store. A text that does not parse
// leaves the value null, and that is what becomes nothing here.
std::optional<Value> numberValue(CMPIType type, std::string_view text) {
    Value value{type};
    visitNumberType(type, [&]<class Member, class Content>(Member, Content) {
        if (const std::optional<Member> number = parseNumber<Member>(text)) {
            value.content = static_cast<Content>(*number);
        }
    });
    return value.isNull() ? std::nullopt : std::optional(std::move(value));
}

std::optional<Value> parseValue(CMPIType type, const std::string& text) {
    switch (type) {
    case CMPI_string:
        return Value{type, text};
    case CMPI_ref:
        return Value::referenceTo(Path::parse(text));
    case CMPI_dateTime:
        return parseDateTime(text) ? std::optional(Value{type, text}) : std::nullopt;
    case CMPI_boolean:
        // Any other word gives nothing, so that a misspelt true is refused and not taken for
        // false.
        return sameName(text, "true") || sameName(text, "false")
                   ? std::optional(Value{type, sameName(text, "true")})
                   : std::nullopt;
    default:
        return numberValue(type, text);
    }
}

/// The text without its quotes, if it is one quoted text.
std::string unquoted(std::string_view text) {
    // takeQuoted moves rest past the quoted part, so an empty rest means that the quotes enclosed
    // everything. A text such as "a"b keeps its quotes.
    std::string_view rest = text;
    const std::optional<std::string> inner = takeQuoted(rest);
    return inner && rest.empty() ? *inner : std::string(text);
}

Property parseArgument(const std::string& word) {
    // For x=uint8:5, equals is 1 and colon is 7, so the type is the 5 characters from 2 and the
    // value starts at 8. The first colon after the equals sign ends the type, so a value may hold
    // more of them. Without an equals sign the search for the colon starts at npos and finds
    // nothing, so the one check below covers both.
    const std::size_t equals = word.find('=');
    const std::size_t colon = word.find(':', equals);
    const std::string name = word.substr(0, equals);
    if (colon == std::string::npos || !isName(name)) {
        throw UsageError("expected NAME=TYPE:VALUE, not " + word);
    }
    const std::optional<CMPIType> type = typeNamed(word.substr(equals + 1, colon - equals - 1));
    std::optional<Value> value = type ? parseValue(*type, unquoted(word.substr(colon + 1))) : std::nullopt;
    if (!value) {
        throw UsageError("unknown type, or a value that does not fit it, in " + word);
    }
    return {name, std::move(*value)};
}

Filter parseFilter(Operands words, bool forAssociators) {
    struct Option {
        std::string_view prefix;
        std::string Filter::*field;
        bool forReferences;
        bool namesAClass;
    };
    // With forAssociators false, only result= and role= are known, and the other two prefixes are
    // refused like unknown ones.
    static constexpr auto options = std::to_array<Option>({
        {"assoc=", &Filter::assocClass, false, true},
        {"result=", &Filter::resultClass, true, true},
        {"role=", &Filter::role, true, false},
        {"result-role=", &Filter::resultRole, false, false},
    });
    Filter filter;
    for (const std::string& word : words) {
        const auto* option = std::find_if(options.begin(), options.end(), [&](const Option& known) {
            return word.starts_with(known.prefix) && (forAssociators || known.forReferences);
        });
        // An unknown option gives an empty value, and the check below must test that first,
        // because option then points past the table. An empty field means that the filter was not
        // given yet, which is how a repetition is noticed and why role= without a value is
        // refused.
        const std::string value = option == options.end() ? "" : word.substr(option->prefix.size());
        // A role goes to the object manager as it is: OpenPegasus refuses one that is not a name, and sfcb
        // hands it to the providers.
        if (value.empty() || !(filter.*option->field).empty() || (option->namesAClass && !isName(value))) {
            throw UsageError("unknown, repeated or malformed filter " + word);
        }
        filter.*option->field = value;
    }
    return filter;
}

Path parseClass(const std::string& word) {
    Path path = Path::parse(word);
    if (!path.keys.empty()) {
        throw UsageError("expected a class, not " + word);
    }
    return path;
}

Reply names(ObjectManager& manager, Operands operands) {
    return manager.names(parseClass(operands[0]));
}

Reply instances(ObjectManager& manager, Operands operands) {
    // The words after the class name the wanted properties. When there are none, a default
    // PropertyList goes to the manager in place of an empty list of words.
    const Words properties(operands.begin() + 1, operands.end());
    return manager.instances(parseClass(operands[0]), properties.empty() ? PropertyList() : properties);
}

Reply get(ObjectManager& manager, Operands operands) {
    return manager.get(Path::parse(operands[0]));
}

// The traversal is a template argument so that each instance is a plain function that fits the run
// pointer of a Command.
template <Traversal traversal>
Reply traverse(ObjectManager& manager, Operands operands) {
    const bool forAssociators =
        traversal == Traversal::associators || traversal == Traversal::associatorNames;
    const Filter filter = parseFilter(operands.subspan(1), forAssociators);
    return manager.traverse(traversal, Path::parse(operands[0]), filter);
}

Reply call(ObjectManager& manager, Operands operands) {
    Properties arguments;
    // The table demands two operands, so subspan(2) is valid even when the method gets no
    // arguments. A malformed argument is refused before the path is parsed.
    for (const std::string& word : operands.subspan(2)) {
        arguments.push_back(parseArgument(word));
    }
    return manager.invoke(Path::parse(operands[0]), operands[1], arguments);
}

// Adapts a request without operands to the signature that the table needs.
template <Reply (ObjectManager::*request)()>
Reply plain(ObjectManager& manager, Operands /*operands*/) {
    return (manager.*request)();
}

Reply subscribe(ObjectManager& manager, Operands operands) {
    struct Operand {
        std::string_view prefix;
        std::optional<std::string> value;
    };
    // The name has no prefix, so it comes last.
    auto known = std::to_array<Operand>({{"filter=", {}}, {"state=", {}}, {"", {}}});
    // The names bind by position, so they must stay in the order of the array above.
    auto& [sharedWith, state, name] = known;
    bool repeated = false;
    for (const std::string& word : operands) {
        // The empty prefix matches every word, so the search cannot fail and operand can be used
        // unchecked. A second plain word lands on the name again and counts as repeated. A name
        // that begins with filter= or state= cannot be given, since it is taken for that operand.
        auto* operand = std::find_if(known.begin(), known.end(),
                                     [&](const Operand& each) { return word.starts_with(each.prefix); });
        repeated = repeated || operand->value;
        operand->value = word.substr(operand->prefix.size());
    }
    // A client makes a subscription enabled, 2, or disabled, 4.
    if (repeated || (state.value && state.value != "2" && state.value != "4")) {
        throw UsageError("usage: subscribe " + std::string(subscribeOperands));
    }
    // Without state= the optional is empty and differs from "4", so the subscription is on. A bare
    // filter= passes an empty name, which is not the same as passing none.
    return manager.subscribe(name.value.value_or(""), sharedWith.value, state.value != "4");
}

template <Reply (ObjectManager::*request)(const std::string&)>
Reply subscription(ObjectManager& manager, Operands operands) {
    return (manager.*request)(operands.empty() ? "" : operands[0]);
}

// Console handles the word itself. The row is there for the help and for the check of operands,
// and a caller without a console gets a failed reply, not a UsageError.
Reply watch(ObjectManager& /*manager*/, Operands /*operands*/) {
    throw Failure(CMPI_RC_ERR_NOT_SUPPORTED, "watch needs a console");
}

struct Command {
    std::string_view name;
    std::string_view synopsis;
    // A handler may index this many operands without a check of its own.
    std::size_t fewestOperands;
    std::size_t mostOperands;
    Reply (*run)(ObjectManager&, Operands);

    std::string usage() const {
        return std::string(name).append(synopsis.empty() ? "" : " ").append(synopsis);
    }
};

constexpr std::size_t many = std::numeric_limits<std::size_t>::max();
constexpr std::string_view associatorOperands =
    "PATH [assoc=CLASS] [result=CLASS] [role=ROLE] [result-role=ROLE]";
constexpr std::string_view referenceOperands = "PATH [result=CLASS] [role=ROLE]";

// The help lists the rows in this order. Lowering a minimum here needs a look at the handler,
// which may index that operand.
constexpr auto commands = std::to_array<Command>({
    {"classes", "", 0, 0, plain<&ObjectManager::classes>},
    {"names", "CLASS", 1, 1, names},
    {"instances", "CLASS [PROPERTY ...]", 1, many, instances},
    {"get", "PATH", 1, 1, get},
    {"associators", associatorOperands, 1, many, traverse<Traversal::associators>},
    {"associator-names", associatorOperands, 1, many, traverse<Traversal::associatorNames>},
    {"references", referenceOperands, 1, many, traverse<Traversal::references>},
    {"reference-names", referenceOperands, 1, many, traverse<Traversal::referenceNames>},
    {"call", "PATH METHOD [NAME=TYPE:VALUE ...]", 2, many, call},
    {"subscribe", subscribeOperands, 0, 3, subscribe},
    {"unsubscribe", "[NAME]", 0, 1, subscription<&ObjectManager::unsubscribe>},
    {"suspend", "[NAME]", 0, 1, subscription<&ObjectManager::suspend>},
    {"resume", "[NAME]", 0, 1, subscription<&ObjectManager::resume>},
    {"poll", "", 0, 0, plain<&ObjectManager::poll>},
    {"watch", "", 0, 0, watch},
});

// The result refers into the constant table, so it stays valid after the words are gone.
const Command& commandFor(const Words& words) {
    if (words.empty()) {
        throw UsageError("no command");
    }
    // This comes before the messages below, which repeat the first word.
    if (!std::all_of(words.begin(), words.end(), isCleanText)) {
        throw UsageError("the command holds a control character or invalid UTF-8");
    }
    const auto* command = std::find_if(commands.begin(), commands.end(),
                                       [&](const Command& known) { return known.name == words.front(); });
    if (command == commands.end()) {
        throw UsageError("unknown command " + words.front());
    }
    // The subtraction cannot wrap, as an empty command was refused above. For call with a path
    // alone, 1 is less than 2 and the usage is the answer.
    if (words.size() - 1 < command->fewestOperands || words.size() - 1 > command->mostOperands) {
        throw UsageError("usage: " + command->usage());
    }
    return *command;
}

} // namespace

Words splitWords(std::string_view line) {
    constexpr std::string_view blanks = " \t\r";
    Words words;
    // The loop has no step of its own: the inner loop leaves at behind the word, and the next
    // search goes on from there. Quotes may open inside a word, so x=string:"a b" is one word.
    for (std::size_t at = 0; (at = line.find_first_not_of(blanks, at)) != std::string_view::npos;) {
        const std::size_t start = at;
        bool quoted = false;
        for (; at < line.size() && (quoted || blanks.find(line[at]) == std::string_view::npos); ++at) {
            if (line[at] == '"') {
                quoted = !quoted;
            } else if (quoted && line[at] == '\\') {
                // Skips the escaped character, so that \" does not close the quote. A backslash at
                // the very end moves at beyond the line, but then the quote is still open and the
                // throw below comes before substr.
                ++at;
            }
        }
        if (quoted) {
            throw UsageError("a quote is not closed");
        }
        words.emplace_back(line.substr(start, at - start));
    }
    return words;
}

Reply runCommand(ObjectManager& manager, const Words& words) {
    try {
        const Command& command = commandFor(words);
        // The lookup has refused an empty command, so subspan(1) is valid. The operands are a view
        // of words, not a copy.
        return command.run(manager, Operands(words).subspan(1));
    } catch (const UsageError&) {
        // A UsageError is a Failure too, so its handler must come first, or it would turn into a
        // reply.
        throw;
    } catch (const Failure& failure) {
        return failure.reply();
    }
}

std::string commandHelp() {
    std::string help;
    for (const Command& command : commands) {
        help += "  " + command.usage() + '\n';
    }
    return help +
           "\nThe NAME of a subscription stands for a filter of its own, or with filter= for that of the\n"
           "subscription OTHER. Without one, subscribe and watch share a nameless subscription, which\n"
           "subscribe leaves alone when it is there. With state=4 it is made switched off, and suspend and\n"
           "resume switch a subscription off and on again, as a client does by its SubscriptionState.\n"
           "At the end, zot-host shuts the providers down as the object manager does, and answers\n"
           "with what they delivered meanwhile, if anything.\n";
}

} // namespace ZOT::Host
