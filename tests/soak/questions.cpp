/*
 * Builds the requests that clients put to the providers, and judges whether an answer can be right
 * while the hardware changes beside it. A question first learns two answers for each step of a
 * lap: one after the step's cycle, and one with the step's file in place but its cycle still to
 * come. Later answers are compared with those of the steps that the request may have seen. Steps
 * are taken modulo the lap and serial numbers are set back, so one learnt lap serves for those
 * that follow.
 */
#include "questions.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

namespace ZOT::Testing {
namespace {

using Host::ObjectManager;
using Story::stepsPerLap;

/// The views and a pool's free space are read from the hardware by design, and do not wait for a cycle.
bool showsFreshData(const std::string& answer) {
    return answer.find(":KVVC_") != std::string::npos ||
           answer.find("RemainingManagedSpace") != std::string::npos;
}

/// The instances of the computer system in an answer, or the rest of it. An association request asks the
/// server provider for the computer system once the storage provider has let go of its lock, so that instance
/// may show the status that a later cycle posted.
std::string partOf(const std::string& answer, bool computerSystem) {
    // An indented line goes with the last line before it that is not indented. Each line lands in
    // just one of the two parts, and an empty answer gives two empty parts.
    std::string part;
    bool inComputerSystem = false;
    for (std::size_t start = 0; start < answer.size();) {
        // Just past the line break, or the end of the text if the last line has none. In five
        // characters with a break as the third, the lines end at 3 and 5.
        const std::size_t end = std::min(answer.find('\n', start), answer.size() - 1) + 1;
        const std::string_view line(answer.data() + start, end - start);
        if (!line.starts_with("    ")) {
            inComputerSystem = line.find(":ZOT_ComputerSystem.") != std::string_view::npos;
        }
        if (inComputerSystem == computerSystem) {
            part += line;
        }
        start = end;
    }
    return part;
}

Lines commands(Machine& machine) {
    // The second disk is pulled in each lap.
    const std::string disk = machine.names("ZOT_TADiskDrive").at(1);
    const std::string volume = machine.names("ZOT_TAStorageVolume").at(0);
    Lines lines{"subscribe",
                "names ZOT_TADiskDrive",
                "names ZOT_TASCSIInitiatorTargetLogicalUnitPath",
                "names root/cimv2:KVVC_TAStorageExtent",
                "instances ZOT_TAStorageVolume HealthState",
                "call " + disk + " Identify Duration=uint32:1",
                "call " + volume + " Identify Duration=uint32:1",
                "call ZOT_ComputerSystem PostStatus ClassName=string:Other Status=uint16:2"};
    for (const std::string& className : machine.ok("classes").classes) {
        lines.push_back("instances " + className);
    }
    for (const std::string& path :
         {disk, volume, machine.names("ZOT_TAArraySystem").at(1), machine.names("ZOT_TAStoragePool").at(1),
          machine.names("ZOT_ComputerSystem").at(0)}) {
        for (const char* verb :
             {"get ", "associators ", "associator-names ", "references ", "reference-names "}) {
            lines.push_back(verb + path);
        }
    }
    lines.push_back("associators " + disk + " assoc=CIM_Dependency result=CIM_LogicalElement");
    return lines;
}

} // namespace

Question::Question(std::string name, Request request)
    : name_(std::move(name)), request_(std::move(request)) {}

std::string Question::ask(ObjectManager& host) const {
    return Story::asInFirstLap(answerOf(request_(host)));
}

void Question::learnSettled(ObjectManager& host, std::size_t step) {
    settled_.at(step % stepsPerLap) = ask(host);
}

// `step` must be at least 1. An answer without fresh data cannot change before the cycle, so the
// settled one of the step before is copied: for step 16, slot 7 goes to slot 0.
void Question::learnPending(ObjectManager& host, std::size_t step) {
    const std::string& earlier = settled_.at((step - 1) % stepsPerLap);
    pending_.at(step % stepsPerLap) = showsFreshData(earlier) ? ask(host) : earlier;
}

bool Question::allows(const std::string& answer, std::size_t settled, std::size_t begun) const {
    const auto fits = [&](const std::function<std::string(const std::string&)>& part) {
        // From step 9 to step 10, the settled answers in slots 1 and 2 are right, and so is the
        // pending one in slot 2. The pending answer of step 9 is not, since that cycle was over
        // when the request began.
        for (std::size_t step = settled; step <= begun; ++step) {
            if (part(answer) == part(settled_.at(step % stepsPerLap)) ||
                (step != settled && part(answer) == part(pending_.at(step % stepsPerLap)))) {
                return true;
            }
        }
        return false;
    };
    const auto part = [](bool computerSystem) {
        return [=](const std::string& whole) { return partOf(whole, computerSystem); };
    };
    // If the whole fits no step, the computer system and the rest may still fit a different step
    // each.
    return fits([](const std::string& whole) { return whole; }) || (fits(part(false)) && fits(part(true)));
}

std::vector<Question> allQuestions(Machine& machine) {
    const Host::Instance disk = machine.instances("ZOT_TADiskDrive").at(0);
    std::vector<Question> questions{
        {"create", [=](ObjectManager& host) { return host.create(disk); }},
        {"modify", [=](ObjectManager& host) { return host.modify(disk); }},
        {"delete", [=](ObjectManager& host) { return host.remove(disk.path); }},
        {"query", [=](ObjectManager& host) { return host.query(disk.path, "SELECT *", "WQL"); }},
        {"idle clean-up", [](ObjectManager& host) { return host.cleanUp({.terminating = false}); }},
    };
    for (const std::string& line : commands(machine)) {
        // The line is captured by value, because the question outlives this loop.
        questions.emplace_back(line, [=](ObjectManager& host) { return host.run(line); });
    }
    return questions;
}

} // namespace ZOT::Testing
