// Holds the deliveries of indications, as a listener does that accepts the connection and is slow to answer.
#pragma once

#include "cmpi/cmpi.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

namespace ZOT::Testing {

/// Long enough for any request on a loaded machine; one that waits for the gate takes for ever.
inline constexpr std::chrono::seconds answerTime{10};

/// A hook for the host: each delivery waits until it is let through or the gate is opened.
class DeliveryGate {
public:
    CMPIrc pass(std::string_view slot);

    /// False if fewer came in time, those let through included.
    bool awaitDeliveries(std::size_t count);

    /// Lets that many more of the deliveries through, in the order they came.
    void letThrough(std::size_t count);

    /// Lets every delivery through from now on.
    void open();

    /// The threads that delivered, in order.
    std::vector<std::thread::id> deliveries();

    /// Opens the gate when it goes, even when a test ends early. Declared after a test's futures, it goes
    /// before them, so that their threads can end.
    class OpenAtExit {
    public:
        explicit OpenAtExit(DeliveryGate& gate) : gate_(gate) {}
        ~OpenAtExit() { gate_.open(); }
        OpenAtExit(const OpenAtExit&) = delete;
        OpenAtExit& operator=(const OpenAtExit&) = delete;

    private:
        DeliveryGate& gate_;
    };

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
    std::size_t letThrough_ = 0;
    std::vector<std::thread::id> deliveries_;
};

} // namespace ZOT::Testing
