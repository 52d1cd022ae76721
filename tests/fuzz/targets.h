// What the fuzzers do with an input. A target keeps its host from one input to the next, since libFuzzer
// cannot follow a library that is closed.
#pragma once

#include "harness/machine.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ZOT::Testing {

/// What a target throws for a fault that no sanitiser would see.
class Finding : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Loads both providers on the first version of an inventory file, polls each version in turn, and enumerates
/// every class.
class InventoryTarget {
public:
    /// Stands between the versions in an input.
    static constexpr std::string_view separator = "\n---\n";
    static std::vector<std::string> versionsOf(std::string_view input);

    /// Whether every version was good.
    bool run(std::string_view input);

private:
    void requireQuietPoll();
    void requireRefusal(const std::string& request);
    void enumerateAll();

    Machine machine_;
    std::vector<std::string> classes_ = machine_.ok("classes").classes;
};

/// Takes an input as a command line for a machine on which every class has instances.
class RequestTarget {
public:
    RequestTarget();

    /// Whether the request succeeded.
    bool run(std::string_view input);

private:
    void pollAndReset();

    Machine machine_;
};

} // namespace ZOT::Testing
