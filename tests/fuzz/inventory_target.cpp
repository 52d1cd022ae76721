/*
 * Feeds the versions of an inventory to a machine one after the other, as if its file were
 * rewritten between polls. A bad version must be refused by naming the file; a good one must poll
 * well and then stay quiet. At the end the last good version is enumerated, and the run must leave
 * no broker objects and no state. A broken rule is thrown as a Finding.
 */
#include "fuzz/targets.h"

#include "inventory/file.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <utility>

namespace ZOT::Testing {

std::vector<std::string> InventoryTarget::versionsOf(std::string_view input) {
    std::vector<std::string> versions;
    // Empty input gives one empty version, and input that ends in a separator gives an empty last
    // one.
    for (std::size_t start = 0; start <= input.size(); start += versions.back().size() + separator.size()) {
        versions.emplace_back(input.substr(start, input.find(separator, start) - start));
    }
    return versions;
}

bool InventoryTarget::run(std::string_view input) {
    Inventory::File file;
    std::optional<std::string> lastGood;
    bool allGood = true;
    for (const std::string& version : versionsOf(input)) {
        machine_.writeInventory(version);
        if (file.look().error) {
            allGood = false;
            // Before the first good version nothing is subscribed, so an ordinary request has to
            // draw the refusal.
            requireRefusal(lastGood ? "poll" : "names ZOT_ComputerSystem");
            continue;
        }
        // The exchange returns the previous good version, so the subscription happens once, at the
        // first.
        if (!std::exchange(lastGood, version)) {
            machine_.subscribe();
        }
        machine_.ok("poll");
        // The poll before this one has taken in the new version, so a second one finds no change.
        requireQuietPoll();
    }
    if (lastGood) {
        // A server provider that has found nothing to publish needs the file for each request.
        machine_.writeInventory(*lastGood);
        enumerateAll();
    }

    if (const Host::Reply end = machine_.host().cleanUp(); !end.ok()) {
        throw Finding("the clean-up failed: " + end.message);
    }
    // Counted after the clean-up, when the providers have let go of theirs.
    if (Host::ObjectManager::liveObjects() != 0) {
        throw Finding("broker objects are left");
    }
    std::filesystem::remove_all(machine_.stateDirectory());
    return allGood;
}

void InventoryTarget::requireQuietPoll() {
    if (!machine_.ok("poll").indications.empty()) {
        throw Finding("an alert came without a change");
    }
}

void InventoryTarget::requireRefusal(const std::string& request) {
    const Host::Reply reply = machine_.run(request);
    if (reply.message.find(machine_.inventoryFile()) == std::string::npos) {
        throw Finding(request + " does not name the bad file: " + reply.message);
    }
}

/// The host fails a request in which a provider breaks one of its rules.
void InventoryTarget::enumerateAll() {
    for (const std::string& className : classes_) {
        machine_.instances(className);
    }
}

} // namespace ZOT::Testing
