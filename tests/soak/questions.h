#pragma once

#include "harness/machine.h"
#include "story.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace ZOT::Testing {

/// A request, with the answers that it gets at each step of a lap while nothing else runs. What it asks of
/// the storage provider is one call, for no more than that is kept apart from a cycle; and within that call,
/// the computer system that an association leads to may come from a later cycle.
class Question {
public:
    using Request = std::function<Host::Reply(Host::ObjectManager&)>;

    Question(std::string name, Request request);

    const std::string& name() const { return name_; }
    std::string ask(Host::ObjectManager& host) const;

    /// Notes the answer after the step's cycle.
    void learnSettled(Host::ObjectManager& host, std::size_t step);

    /// Notes the answer once the step's file is there, before its cycle. The step before must be learnt.
    void learnPending(Host::ObjectManager& host, std::size_t step);

    /// Whether the answer can be right for a request that began after the cycle of step `settled`, and ended
    /// before the file of the step after `begun` was there.
    bool allows(const std::string& answer, std::size_t settled, std::size_t begun) const;

private:
    std::string name_;
    Request request_;
    std::array<std::string, Story::stepsPerLap> settled_;
    std::array<std::string, Story::stepsPerLap> pending_;
};

/// Every kind of request whose answer depends on the hardware alone, and the instances of every class.
std::vector<Question> allQuestions(Machine& machine);

} // namespace ZOT::Testing
