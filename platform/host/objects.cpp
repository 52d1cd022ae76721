#include "host/objects.h"

#include <atomic>

namespace ZOT::Host {
namespace {

// Relaxed throughout: counting must not order the threads, or it would hide a provider's races.
constexpr auto relaxed = std::memory_order_relaxed;
std::atomic<std::size_t> live;
std::atomic<std::size_t> peak;

} // namespace

Object::Object() {
    const std::size_t count = live.fetch_add(1, relaxed) + 1;
    for (std::size_t known = peak.load(relaxed); known < count;) {
        peak.compare_exchange_weak(known, count, relaxed);
    }
}

Object::~Object() {
    live.fetch_sub(1, relaxed);
}

void Object::release() {
    if (pool_) {
        pool_->remove(*this);
    } else {
        const std::unique_ptr<Object> clone(this);
    }
}

std::size_t Object::liveCount() {
    return live.load(relaxed);
}

std::size_t Object::takePeakCount() {
    return peak.exchange(liveCount(), relaxed);
}

void Pool::add(std::unique_ptr<Object> object) {
    object->pool_ = this;
    object->place_ = objects_.size();
    objects_.push_back(std::move(object));
}

void Pool::remove(const Object& object) {
    const std::size_t place = object.place_;
    objects_.back()->place_ = place;
    std::swap(objects_[place], objects_.back());
    objects_.pop_back();
}

Value ArrayContent::at(std::size_t index) const {
    const auto& [value, borrowed] = elements[index];
    return borrowed ? Value{CMPI_string, contentOf(borrowed)} : value;
}

} // namespace ZOT::Host
