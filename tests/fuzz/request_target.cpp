#include "fuzz/targets.h"

#include "harness/inventories.h"

#include <filesystem>
#include <optional>

namespace ZOT::Testing {
namespace {

std::optional<Host::Path> parsed(std::string_view text) {
    try {
        return Host::Path::parse(text);
    } catch (const Host::Failure&) {
        return std::nullopt;
    }
}

void requireRoundTrip(std::string_view text) {
    if (const std::optional<Host::Path> path = parsed(text)) {
        const std::optional<Host::Path> again = parsed(path->text());
        if (!again || !samePath(*again, *path)) {
            throw Finding("a path is not read back as it is printed: " + path->text());
        }
    }
}

} // namespace

RequestTarget::RequestTarget() : machine_(fullInventory()) {
    // The fuzzer's target is static. The libraries' own statics must be older, or they are gone at its
    // clean-up.
    pollAndReset();
}

bool RequestTarget::run(std::string_view input) {
    requireRoundTrip(input.substr(input.find(' ') + 1));

    // The hardware is sound, so only the client can be at fault. A broken rule of the host gives status 1.
    const Host::Reply reply = machine_.run(std::string(input));
    if (reply.status == CMPI_RC_ERR_FAILED || reply.status >= CMPI_RC_ERR_INVALID_HANDLE) {
        throw Finding("status " + std::to_string(reply.status) + ": " + reply.message);
    }

    // What a method has left behind must do no harm, and must not meet the next input.
    if (!reply.values.empty()) {
        pollAndReset();
    }
    return reply.ok();
}

void RequestTarget::pollAndReset() {
    machine_.subscribe();
    machine_.ok("poll");
    machine_.only("ZOT_ComputerSystem");
    machine_.host().cleanUp();
    std::filesystem::remove_all(machine_.stateDirectory());
}

} // namespace ZOT::Testing
