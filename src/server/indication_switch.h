// Whether the object manager wants the server's indications.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>

namespace ZOT {

/// The provider's `indicationsActive`, which also remembers the call before a disableIndications. sfcb begins
/// its shutdown with disableIndications right before the terminating clean-up, and the farewell is due all
/// the same; any other call in between shows that indications were merely switched off. When the last
/// subscription goes, sfcb calls disableIndications and then deActivateFilter, OpenPegasus the two the other
/// way round: after a deActivateFilter, disableIndications turns indications off for good.
class IndicationSwitch {
public:
    void turnOn() { state_ = State::on; }
    void turnOff() { apply(afterTurnOff); }

    /// For deActivateFilter.
    void noteFilterGone() { apply(afterFilterGone); }

    /// For every other call but the clean-up.
    void noteCall() { apply(afterCall); }

    bool isOn() const {
        const State state = state_;
        return state == State::on || state == State::filterJustWent;
    }

    /// Whether a terminating clean-up counts as one with indications active.
    bool isOnAtCleanup() const { return state_ != State::off; }

private:
    enum class State : std::size_t { off, on, filterJustWent, justTurnedOff };

    /// What a call makes of each state, in the order of State.
    using Transition = std::array<State, 4>;
    static constexpr Transition afterTurnOff{State::off, State::justTurnedOff, State::off,
                                             State::justTurnedOff};
    static constexpr Transition afterFilterGone{State::off, State::filterJustWent, State::filterJustWent,
                                                State::off};
    static constexpr Transition afterCall{State::off, State::on, State::on, State::off};

    void apply(const Transition& next) {
        State state = state_;
        while (!state_.compare_exchange_weak(state, next.at(static_cast<std::size_t>(state)))) {
        }
    }

    std::atomic<State> state_ = State::off;
};

} // namespace ZOT
