/*
 * Runs a child process with its standard streams in the test's hands: pipes for input and output,
 * a memory file for errors. The constructor starts it, and write and readLine then talk to it.
 * Both finish and interrupt bring about the end and leave it to wait to gather what remains, so
 * either is the last call.
 */
#include "harness/host_process.h"

#include "support/sandbox.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ZOT::Testing {
namespace {

struct Pipe {
    int reading;
    int writing;
};

Pipe makePipe() {
    std::array<int, 2> ends{};
    // Without the flag the child would inherit the writing end of its own input and never see that
    // input end. The copies that dup2 makes for the child do not carry the flag.
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe");
    }
    return {ends[0], ends[1]};
}

pid_t spawn(std::vector<std::string> words, const std::array<int, 3>& standardStreams) {
    // The extra element stays null and ends the argument list.
    std::vector<char*> pointers(words.size() + 1);
    std::transform(words.begin(), words.end(), pointers.begin(),
                   [](std::string& word) { return word.data(); });

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addchdir_np(&actions, "/");
    int target = 0;
    for (const int stream : standardStreams) {
        ::posix_spawn_file_actions_adddup2(&actions, stream, target++);
    }
    pid_t process = 0;
    const int error = ::posix_spawn(&process, pointers.front(), &actions, nullptr, pointers.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), words.front());
    }
    return process;
}

/// Up to and with the character `last`, or to the end.
std::string readUpTo(std::FILE* file, int last) {
    std::string text;
    for (int character = 0; character != last && (character = std::fgetc(file)) != EOF;) {
        text += static_cast<char>(character);
    }
    return text;
}

} // namespace

HostProcess::HostProcess(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), ZOT_BINARY_DIR "/zot-host");
    if (!std::string_view(ZOT_EMULATOR).empty()) {
        arguments.insert(arguments.begin(), ZOT_EMULATOR);
    }
    const Pipe input = makePipe();
    const Pipe output = makePipe();
    input_.reset(::fdopen(input.writing, "w"));
    output_.reset(::fdopen(output.reading, "r"));
    // A memory file does not fill up unread as a pipe does, which would block the host while the
    // test reads its output.
    errors_.reset(::fdopen(::memfd_create("errors", MFD_CLOEXEC), "r"));
    // The parent then closes its copies of the child's ends. If it kept output.writing, reading to
    // the end of the output would never return.
    process_ = spawn(std::move(arguments), {input.reading, output.writing, ::fileno(errors_.get())});
    ::close(input.reading);
    ::close(output.writing);
}

HostProcess::~HostProcess() {
    if (process_ != 0) {
        ::kill(process_, SIGKILL);
        ::waitpid(process_, nullptr, 0);
    }
}

void HostProcess::write(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), input_.get());
    std::fflush(input_.get());
}

std::string HostProcess::readLine() {
    std::string line = readUpTo(output_.get(), '\n');
    if (!line.ends_with('\n')) {
        throw std::runtime_error("zot-host has ended");
    }
    line.pop_back();
    return line;
}

HostProcess::Ending HostProcess::finish() {
    input_.reset();
    return wait();
}

HostProcess::Ending HostProcess::interrupt(int signal) {
    ::kill(process_, signal);
    return wait();
}

HostProcess::Ending HostProcess::wait() {
    // The output is drained before the wait, since a child blocked on a full pipe would not exit.
    const std::string output = readUpTo(output_.get(), EOF);
    // Clearing process_ below keeps the destructor from signalling an id that the system may have
    // given to another process.
    int status = 0;
    ::waitpid(std::exchange(process_, 0), &status, 0);
    // The child shares this file's offset, so its writing has left it at the end.
    std::rewind(errors_.get());
    // An exit status stands as it is, while a death by SIGTERM, 15, gives 143.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), splitLines(output),
            splitLines(readUpTo(errors_.get(), EOF))};
}

HostProcess::Ending runHost(std::vector<std::string> arguments, const std::string& input) {
    HostProcess process(std::move(arguments));
    process.write(input);
    return process.finish();
}

} // namespace ZOT::Testing
