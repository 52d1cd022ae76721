#pragma once

#include "host/commands.h"
#include "host/object_manager.h"
#include "host/options.h"
#include "host/terminal.h"

namespace ZOT::Host {

enum class Format { plain, json };

enum ExitStatus : int { exitSuccess = 0, exitFailure = 1, exitUsage = 2 };

/// One run of zot-host, on the standard streams.
class Console {
public:
    Console(const Options& options, Format format) : manager_(options), format_(format) {}

    /// Runs the command or, when there are no words, those on standard input. Then shuts the providers down,
    /// and prints what they delivered meanwhile, if anything, as one last answer.
    ExitStatus run(const Words& words);

private:
    void runInput();
    void execute(const Words& words);
    void runWatch();
    void cleanUp();
    void reportPoll(Reply reply);
    void report(const Reply& reply);
    void print(const Reply& reply) const;

    Terminal terminal_;
    ObjectManager manager_;
    Format format_;
    ExitStatus status_ = exitSuccess;
};

/// Writes one line to standard error, in the program's name.
void complain(std::string_view message);

} // namespace ZOT::Host
