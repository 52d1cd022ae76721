// Readers for the two forms in which classes are declared. Both throw std::runtime_error, naming file and
// line.
#pragma once

#include "cmpi/cmpi.h"
#include "host/values.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ZOT::Host {

struct PropertyDeclaration {
    std::string name;
    CMPIType type;
    bool key;
    std::optional<Value> initial{}; ///< The default that newInstance fills in.
};

/// What a class adds to its parent.
struct ClassDeclaration {
    std::string name{};
    std::string parent{};
    bool association = false;
    bool indication = false;
    bool methods = false; ///< Whether it declares a method.
    std::vector<PropertyDeclaration> properties{};
};

/// The classes of a MOF file. Of methods the host needs to know only whether a class declares any, and most
/// qualifiers mean nothing to it. A default may be a boolean, a number, a text or date-time without escapes,
/// or an array of those.
std::vector<ClassDeclaration> readMof(const std::filesystem::path& file);

/// A list of `Class : Parent` lines, each followed by indented `type Name`, `type Name key` or
/// `type Name = default` lines; a default here is a boolean, a number, or a text or date-time without blanks.
std::vector<ClassDeclaration> readClassList(const std::filesystem::path& file);

struct TableRow {
    std::string where; ///< "file:line", for messages.
    bool indented;
    std::vector<std::string> words;
};

/// The lines of a file that hold more than a `#` comment, split at blanks.
std::vector<TableRow> readTable(const std::filesystem::path& file);

} // namespace ZOT::Host
