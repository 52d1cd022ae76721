/*
 * Runs one command or the lines of standard input, prints each answer in the chosen format and
 * keeps the exit status. Each command goes through execute, which takes watch and poll itself and
 * leaves the rest to runCommand. Answers pass through report, which notes a failure in the status,
 * or through print, which does not.
 */
#include "host/console.h"

#include "host/output.h"
#include "host/watch.h"

#include <iostream>

namespace ZOT::Host {

ExitStatus Console::run(const Words& words) {
    if (words.empty()) {
        runInput();
    } else {
        try {
            execute(words);
        } catch (const UsageError& error) {
            // The status is returned directly, without the shutdown below.
            print(error.reply());
            return exitUsage;
        }
    }
    cleanUp();
    // Output that could not be written makes the run a failure, even if each command went well.
    return std::cout ? status_ : exitFailure;
}

void Console::runInput() {
    // The output is tested first, so that no further line is read once it has failed.
    for (std::optional<std::string> line; std::cout && (line = terminal_.readLine());) {
        try {
            if (const Words words = splitWords(*line); !words.empty()) {
                execute(words);
            }
        } catch (const UsageError& error) {
            report(error.reply());
        }
    }
}

void Console::execute(const Words& words) {
    // Only the bare word matches. With operands it goes to runCommand, which answers with the
    // usage.
    if (words == Words{"watch"}) {
        runWatch();
    } else if (words == Words{"poll"}) {
        reportPoll(manager_.poll());
    } else {
        report(runCommand(manager_, words));
    }
}

void Console::runWatch() {
    const Terminal::Clock::time_point start = Terminal::Clock::now();
    const auto sleep = [&](std::chrono::seconds sinceStart) {
        // The deadline counts from the start and not from the last poll, so the time that polls
        // take does not add up.
        return std::cout && terminal_.sleepUntil(start + sinceStart);
    };
    watch(manager_, sleep, [&](const Reply& reply) { reportPoll(reply); });
}

void Console::cleanUp() {
    const Reply reply = manager_.cleanUp();
    // A program that reads JSON counts on one line for each command, and on a last one only when the
    // shutdown delivered something.
    if (format_ == Format::plain || !reply.indications.empty()) {
        print(reply);
    } else if (!reply.ok()) {
        complain(failureText(reply));
    }
}

void Console::reportPoll(Reply reply) {
    if (format_ == Format::plain) {
        reply.values.clear(); // What "PerformWork" returned is no news to people.
    }
    report(reply);
}

void Console::report(const Reply& reply) {
    print(reply);
    if (!reply.ok()) {
        status_ = exitFailure;
    }
}

void Console::print(const Reply& reply) const {
    std::cout << (format_ == Format::json ? jsonText(reply) + '\n' : plainText(reply)) << std::flush;
    if (format_ == Format::plain && !reply.ok()) {
        complain(failureText(reply));
    }
}

void complain(std::string_view message) {
    std::cerr << "zot-host: " + std::string(message) + '\n';
}

} // namespace ZOT::Host
