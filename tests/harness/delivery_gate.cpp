/*
 * Blocks each thread that delivers an indication on one condition variable until a test raises its
 * limit or opens the gate.
 */
#include "delivery_gate.h"

namespace ZOT::Testing {

CMPIrc DeliveryGate::pass(std::string_view slot) {
    if (slot != "deliverIndication") {
        return CMPI_RC_OK;
    }
    std::unique_lock lock(mutex_);
    deliveries_.push_back(std::this_thread::get_id());
    // The place counts from 1 and is fixed on arrival: after letThrough(2), the first two
    // deliveries go on, while a third waits, though already counted for awaitDeliveries.
    const std::size_t place = deliveries_.size();
    changed_.notify_all();
    changed_.wait(lock, [&] { return open_ || place <= letThrough_; });
    return CMPI_RC_OK;
}

bool DeliveryGate::awaitDeliveries(std::size_t count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, answerTime, [&] { return deliveries_.size() >= count; });
}

void DeliveryGate::letThrough(std::size_t count) {
    const std::scoped_lock lock(mutex_);
    letThrough_ += count;
    changed_.notify_all();
}

void DeliveryGate::open() {
    const std::scoped_lock lock(mutex_);
    open_ = true;
    changed_.notify_all();
}

std::vector<std::thread::id> DeliveryGate::deliveries() {
    const std::scoped_lock lock(mutex_);
    return deliveries_;
}

} // namespace ZOT::Testing
