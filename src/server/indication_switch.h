// Whether the object manager wants the server's indications.
#pragma once

#include <atomic>

namespace ZOT {

/// The provider's `indicationsActive`, which also remembers that the object manager has only just turned it
/// off. sfcb begins its shutdown so, with disableIndications right before the terminating clean-ups, and the
/// farewell is due all the same. Any other call in between shows that indications were merely switched off.
class IndicationSwitch {
public:
    void turnOn() { state_ = State::on; }

    void turnOff() {
        State expected = State::on;
        state_.compare_exchange_strong(expected, State::justTurnedOff);
    }

    /// For every call but the clean-up and the two switches.
    void noteCall() {
        State expected = State::justTurnedOff;
        state_.compare_exchange_strong(expected, State::off);
    }

    bool isOn() const { return state_ == State::on; }

    /// Whether a terminating clean-up counts as one with indications active.
    bool isOnAtCleanup() const { return state_ != State::off; }

private:
    enum class State { off, on, justTurnedOff };

    std::atomic<State> state_ = State::off;
};

} // namespace ZOT
