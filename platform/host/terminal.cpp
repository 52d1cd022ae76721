#include "host/terminal.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <system_error>

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace ZOT::Host {
namespace {

using std::chrono::milliseconds;

/// A descriptor that is readable from the first interrupt on, since nobody ever reads it.
int watchInterrupts() {
    sigset_t signals;
    ::sigemptyset(&signals);
    ::sigaddset(&signals, SIGINT);
    ::sigaddset(&signals, SIGTERM);
    ::pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    const int descriptor = ::signalfd(-1, &signals, SFD_CLOEXEC);
    if (descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot wait for signals");
    }
    return descriptor;
}

} // namespace

// A new descriptor gets the number of standard input only when that is closed.
Terminal::Terminal() : signals_(watchInterrupts()), inputEnded_(signals_ == STDIN_FILENO) {
    // A reader that goes away then shows as a failed write.
    std::signal(SIGPIPE, SIG_IGN);
}

Terminal::~Terminal() {
    ::close(signals_);
}

std::optional<std::string> Terminal::readLine() {
    while (!interruptedWithin(milliseconds::zero())) {
        const std::size_t end = unread_.find('\n');
        if (end != std::string::npos) {
            std::string line = unread_.substr(0, end);
            unread_.erase(0, end + 1);
            return line;
        }
        if (inputEnded_) {
            break;
        }
        readMore();
    }
    return std::nullopt;
}

void Terminal::readMore() {
    std::array<pollfd, 2> sources{{{STDIN_FILENO, POLLIN, 0}, {signals_, POLLIN, 0}}};
    if (::poll(sources.data(), sources.size(), -1) <= 0 || sources[0].revents == 0) {
        return;
    }
    std::array<char, 4096> buffer{};
    const ssize_t count = ::read(STDIN_FILENO, buffer.data(), buffer.size());
    if (count > 0) {
        unread_.append(buffer.data(), static_cast<std::size_t>(count));
    } else {
        unread_ += '\n'; // The last line may lack its end.
        inputEnded_ = true;
    }
}

bool Terminal::sleepUntil(Clock::time_point time) const {
    while (!interruptedWithin(std::chrono::ceil<milliseconds>(time - Clock::now()))) {
        if (Clock::now() >= time) {
            return true;
        }
    }
    return false;
}

bool Terminal::interruptedWithin(milliseconds time) const {
    pollfd source{signals_, POLLIN, 0};
    return ::poll(&source, 1, static_cast<int>(std::max(time, milliseconds::zero()).count())) > 0;
}

} // namespace ZOT::Host
