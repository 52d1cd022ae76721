#include "host/commands.h"
#include "host/console.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <filesystem>
#include <string>

namespace {

using namespace ZOT::Host;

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
