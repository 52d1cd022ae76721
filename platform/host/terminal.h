#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace ZOT::Host {

/// Waits for input and for time, and gives way to SIGINT and SIGTERM.
///
/// It blocks the two signals for good, so that neither ends the process in the middle of a request or before
/// the providers are cleaned up. Make it before any other thread starts.
class Terminal {
public:
    using Clock = std::chrono::steady_clock;

    Terminal();
    ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    /// The next line of standard input. Nothing at its end, or after an interrupt.
    std::optional<std::string> readLine();

    /// False after an interrupt.
    bool sleepUntil(Clock::time_point time) const;

private:
    bool interruptedWithin(std::chrono::milliseconds time) const;
    void readMore();

    int signals_;
    std::string unread_;
    bool inputEnded_;
};

} // namespace ZOT::Host
