/*
 * Drives a host with both providers by command lines. Requests go through run to host(), which
 * starts a host when there is none. The helpers built on them turn a bad status, or a wrong number
 * of instances, into an exception. An edit to the inventory stays in memory until it is saved,
 * which poll does before its request.
 */
#include "harness/machine.h"

#include "host/output.h"

#include <filesystem>
#include <stdexcept>
#include <utility>

namespace ZOT::Testing {
namespace {

Host::Reply required(Host::Reply reply, const std::string& what) {
    if (!reply.ok()) {
        throw std::runtime_error(what + ": " + Host::failureText(reply));
    }
    return reply;
}

Host::Instance single(std::vector<Host::Instance> instances, const std::string& what) {
    if (instances.size() != 1) {
        throw std::runtime_error("expected one " + what + ", found " + std::to_string(instances.size()));
    }
    return std::move(instances.front());
}

} // namespace

nlohmann::json exampleInventory() {
    return nlohmann::json::parse(readFile(ZOT_SOURCE_DIR "/examples/inventory.json"));
}

std::string nameOf(Host::Style style) {
    return style == Host::Style::sfcb ? "sfcb" : "pegasus";
}

Host::Options builtOptions(Host::Style style) {
    return {ZOT_BINARY_DIR, ZOT_SOURCE_DIR "/schema", style};
}

Machine::Machine(nlohmann::json initial, Host::Style style) : inventory(std::move(initial)), style_(style) {}

void Machine::save() const {
    writeInventory(inventory.dump());
}

Host::ObjectManager& Machine::host() {
    if (!host_) {
        // At a first start a file already in place is kept, so a test may write its own. After
        // stop the inventory is written in any case, over whatever the file holds.
        if (stopped_ || !std::filesystem::exists(inventoryFile())) {
            save();
        }
        host_.emplace(builtOptions(style_));
    }
    return *host_;
}

std::vector<Host::Instance> Machine::stop() {
    Host::Reply reply = host().cleanUp();
    // The host is closed before the reply is checked, so even a failed clean-up leaves the machine
    // stopped.
    host_.reset();
    stopped_ = true;
    return required(std::move(reply), "clean-up").indications;
}

Host::Reply Machine::ok(const std::string& line) {
    return required(run(line), line);
}

std::vector<Host::Instance> Machine::instances(const std::string& className) {
    return ok("instances " + className).instances;
}

Host::Instance Machine::only(const std::string& className) {
    return single(instances(className), className);
}

Host::Instance Machine::only(const std::string& className, const std::string& property,
                             const std::string& value) {
    std::vector<Host::Instance> found = instances(className);
    // A string value needs its quotation marks to match, and an instance without the property
    // counts as "absent".
    std::erase_if(found,
                  [&](const Host::Instance& instance) { return valueOf(instance, property) != value; });
    return single(std::move(found), className + " with " + property + " = " + value);
}

Host::Instance Machine::get(const std::string& path) {
    return single(ok("get " + path).instances, path);
}

std::uint64_t Machine::call(const std::string& path, const std::string& methodAndArguments) {
    return ok("call " + path + ' ' + methodAndArguments).values.at(0).number();
}

std::vector<Host::Instance> Machine::poll() {
    save();
    return ok("poll").indications;
}

std::vector<nlohmann::json> Machine::traps() {
    const Lines lines = stateLines("traps.jsonl");
    std::vector<nlohmann::json> added;
    // After a call that saw three lines, the next starts at index 3. The count is kept over stop,
    // so the file must only grow.
    for (; trapsTaken_ < lines.size(); ++trapsTaken_) {
        added.push_back(nlohmann::json::parse(lines[trapsTaken_]));
    }
    return added;
}

} // namespace ZOT::Testing
