/*
 * Reads the command line, settles the log level and hands the words to a Console, whose result is
 * the exit status. A command line that does not parse ends with exitUsage, and a standard
 * exception that escapes run with exitFailure.
 */
#include "host/commands.h"
#include "host/console.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

using namespace ZOT::Host;

/// The providers warn once of a ZOT_LOG that names no level, and log at warn; both of them live in this
/// process, so the host warns once for them, and hands them warn. Before any thread starts.
void settleLogLevel() {
    const char* setting = std::getenv("ZOT_LOG");
    constexpr std::array<std::string_view, 3> levels{"error", "warn", "info"};
    // An unset or empty variable is left as it is, without a warning.
    if (setting == nullptr || *setting == '\0' ||
        std::find(levels.begin(), levels.end(), setting) != levels.end()) {
        return;
    }
    // The text is copied into the message before setenv, which may invalidate the pointer from
    // getenv.
    complain("ZOT_LOG is \"" + std::string(setting) +
             "\", which is none of error, warn and info; logging at warn");
    ::setenv("ZOT_LOG", "warn", 1);
}

int run(int argc, char** argv) {
    CLI::App app("Loads the providers as a CIM object manager does, and sends them requests.", "zot-host");
    app.footer("Commands (without one, each line of standard input is a command):\n" + commandHelp());
    bool json = false;
    std::string like = "sfcb";
    Words words;
    app.add_flag("--json", json, "Answer each command with one line of JSON");
    app.add_option("--like", like, "Where the object managers differ, do as this one does")
        ->check(CLI::IsMember({"sfcb", "pegasus"}))
        ->capture_default_str();
    app.add_option("COMMAND", words, "A command and its operands");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        complain(error.what());
        return exitUsage;
    }

    settleLogLevel();
    // The link leads to the running program, so the schema directory is found beside it whatever
    // the working directory is.
    const std::filesystem::path home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const Style style = like == "pegasus" ? Style::pegasus : Style::sfcb;
    return Console({home, home / "schema", style}, json ? Format::json : Format::plain).run(words);
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        complain(error.what());
        return exitFailure;
    }
}
