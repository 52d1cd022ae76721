#pragma once

#include "harness/describe.h"
#include "host/object_manager.h"
#include "support/sandbox.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace ZOT::Testing {

/// The content of examples/inventory.json.
nlohmann::json exampleInventory();

/// Both object managers' ways, for tests that must hold under each.
inline constexpr std::array bothStyles{Host::Style::sfcb, Host::Style::pegasus};

/// "sfcb" or "pegasus", as a test's name.
std::string nameOf(Host::Style style);

/// The libraries and the schema of this build.
Host::Options builtOptions(Host::Style style = Host::Style::sfcb);

/// A server in a sandbox, with both providers behind a host that starts at the first request.
/// Use one at a time: as a local, a member, or a second base of a test fixture.
class Machine : public Sandbox {
public:
    explicit Machine(nlohmann::json initial = exampleInventory(), Host::Style style = Host::Style::sfcb);

    /// Edit freely. It reaches the file at `save`, at `poll`, and when the host starts without a file.
    nlohmann::json inventory;
    void save() const;

    /// Start it before other threads use the machine. To start without an inventory, call this and then
    /// remove the file: no provider is created until a request needs it.
    Host::ObjectManager& host();

    /// Cleans both providers up, closes the host and gives the last indications. The next request saves the
    /// inventory and starts a new host, over the same state directory.
    std::vector<Host::Instance> stop();

    /// Any command, whatever its status.
    Host::Reply run(const std::string& line) { return host().run(line); }

    // The following end the test with the reply's message, by an exception, unless the status is 0.

    Host::Reply ok(const std::string& line);

    /// What a command gives, as paths without host.
    Lines paths(const std::string& line) { return pathsOf(ok(line)); }
    Lines names(const std::string& className) { return paths("names " + className); }

    std::vector<Host::Instance> instances(const std::string& className);

    /// The class's instance; it must have exactly one.
    Host::Instance only(const std::string& className);

    /// The one instance of the class whose property has this value, written as `valueOf` does.
    Host::Instance only(const std::string& className, const std::string& property, const std::string& value);

    Host::Instance get(const std::string& path);

    /// What the method returned; `methodAndArguments` is such as "Identify Duration=uint32:5".
    std::uint64_t call(const std::string& path, const std::string& methodAndArguments);

    void subscribe() { ok("subscribe"); }

    /// Saves the inventory, runs both providers' cycles and gives the indications. Subscribe first to get
    /// any.
    std::vector<Host::Instance> poll();

    /// The lines of traps.jsonl that are new since the last call.
    std::vector<nlohmann::json> traps();

private:
    Host::Style style_;
    std::optional<Host::ObjectManager> host_;
    bool stopped_ = false;
    std::size_t trapsTaken_ = 0;
};

} // namespace ZOT::Testing

namespace ZOT::Host {

/// Says under which side a parameterised test ran.
inline void PrintTo(Style style, std::ostream* stream) {
    *stream << Testing::nameOf(style);
}

} // namespace ZOT::Host
