// Whether the object manager wants the server's indications.
#pragma once

#include <atomic>
#include <cstdint>

namespace ZOT {

/// The provider's `indicationsActive`, which also remembers the call before a disableIndications. sfcb begins
/// its shutdown with disableIndications right before the terminating clean-up, and the farewell is due all
/// the same; any other call in between shows that indications were merely switched off.
///
/// Only enableIndications switches them on. sfcb activates the filter of a subscription that is made or
/// restored switched off, and enables none, and OpenPegasus activates the filters that it restores before
/// it enables them.
///
/// When the last subscription goes, sfcb calls disableIndications and then deActivateFilter, OpenPegasus the
/// two the other way round. But sfcb calls deActivateFilter alone when one of several filters goes, and its
/// shutdown may follow at once. The activations tell the two apart: OpenPegasus deactivates each filter that
/// it activated, sfcb only the last subscription of each. So after a deActivateFilter, disableIndications
/// is the end of the last subscription unless more filters were activated than deactivated.
///
/// A subscription switched off and on gives sfcb's disableIndications and enableIndications with anything in
/// between, and OpenPegasus's calls of a removal and of a new subscription. So the count is kept for the
/// provider's life: sfcb's stays above zero while any subscription is left, and OpenPegasus's comes back to
/// zero with the last.
class IndicationSwitch {
public:
    /// For activateFilter, once it has succeeded.
    void noteFilterActivated() {
        apply([](Status now) {
            return Status{isOn(now.state) ? State::on : State::off, now.unmatchedActivations + 1};
        });
    }

    /// For deActivateFilter.
    void noteFilterGone() {
        apply([](Status now) {
            return Status{isOn(now.state) ? State::filterJustWent : State::off, now.unmatchedActivations - 1};
        });
    }

    /// For enableIndications.
    void turnOn() {
        apply([](Status now) { return Status{State::on, now.unmatchedActivations}; });
    }

    /// For disableIndications.
    void turnOff() {
        apply([](Status now) {
            const bool merelyOff = now.state == State::on ||
                                   (now.state == State::filterJustWent && now.unmatchedActivations > 0);
            return Status{merelyOff ? State::justTurnedOff : State::off, now.unmatchedActivations};
        });
    }

    /// For every other call but the clean-up.
    void noteCall() {
        apply([](Status now) {
            return Status{isOn(now.state) ? State::on : State::off, now.unmatchedActivations};
        });
    }

    bool isOn() const { return isOn(status_.load().state); }

    /// Whether a terminating clean-up counts as one with indications active.
    bool isOnAtCleanup() const { return status_.load().state != State::off; }

private:
    enum class State : std::int32_t { off, on, filterJustWent, justTurnedOff };

    /// Aligned as a whole, so that the atomic is lock-free and needs no libatomic under any compiler.
    struct alignas(std::uint64_t) Status {
        State state;
        std::int32_t unmatchedActivations; ///< Activations less deactivations.
    };

    static bool isOn(State state) { return state == State::on || state == State::filterJustWent; }

    void apply(Status (*change)(Status)) {
        Status now = status_.load();
        while (!status_.compare_exchange_weak(now, change(now))) {
        }
    }

    std::atomic<Status> status_ = Status{State::off, 0};
    static_assert(std::atomic<Status>::is_always_lock_free);
};

} // namespace ZOT
