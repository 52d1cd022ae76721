#include "common/outbox.h"

#include "common/zot_util.h"

#include <cstddef>
#include <exception>
#include <utility>

namespace ZOT {
namespace {

/// Whether the broker took the indication. A failure is logged; one other than CmpiStatus is thrown again,
/// and a broker that throws has not taken it.
bool deliver(const CmpiContext& context, const Logger& logger, const CmpiInstance& indication) {
    try {
        CmpiMBService(ZOTUtil::getBroker())
            .deliverIndication(context, indication.getPath().getNameSpace(), indication);
        return true;
    } catch (const CmpiStatus& status) {
        logger.error("indication send failure: %s", status.str());
        return false;
    } catch (...) {
        logger.error("indication send failure: %s", CmpiCpp::currentStatus().str());
        throw;
    }
}

} // namespace

void Outbox::addIndication(const Logger& logger, CmpiInstance indication) {
    steps_.emplace_back(Item{logger, std::move(indication)});
}

void Outbox::addGroupStatus(const Logger& logger, CmpiInstance group) {
    groups_.push_back({logger, std::move(group)});
}

void Outbox::afterHandOver(Action action) {
    steps_.emplace_back(std::move(action));
}

void Outbox::send(const CmpiContext& context) {
    std::exception_ptr firstForeign;
    std::size_t taken = 0; ///< Since the last action.
    for (const std::variant<Item, Action>& step : steps_) {
        try {
            if (const Item* indication = std::get_if<Item>(&step)) {
                if (deliver(context, indication->logger, indication->instance)) {
                    ++taken;
                }
            } else {
                std::get<Action>(step)(std::exchange(taken, 0));
            }
        } catch (...) {
            firstForeign = firstForeign ? firstForeign : std::current_exception();
        }
    }
    for (const Item& group : groups_) {
        ZOTUtil::postStatus(group.logger, context, group.instance);
    }
    steps_.clear();
    groups_.clear();
    if (firstForeign) {
        std::rethrow_exception(firstForeign);
    }
}

/// A place in line, taken under the cycle's lock. It waits for the places before it, and lets the next one
/// go when it ends, however it ends.
class DeliveryLine::Turn {
public:
    explicit Turn(DeliveryLine& line) : line_(line) {
        const std::scoped_lock lock(line_.mutex_);
        ticket_ = line_.nextTicket_++;
    }

    ~Turn() {
        await();
        {
            const std::scoped_lock lock(line_.mutex_);
            ++line_.serving_;
        }
        line_.turnEnded_.notify_all();
    }

    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

    void await() {
        std::unique_lock lock(line_.mutex_);
        line_.turnEnded_.wait(lock, [&] { return line_.serving_ == ticket_; });
    }

private:
    DeliveryLine& line_;
    std::uint64_t ticket_ = 0;
};

void DeliveryLine::run(std::unique_lock<std::mutex> lock, const CmpiContext& context,
                       const std::function<void(Outbox&)>& work) {
    Outbox outbox;
    Turn turn(*this);
    std::exception_ptr failure;
    try {
        work(outbox);
    } catch (...) {
        failure = std::current_exception();
    }
    lock.unlock();
    turn.await();
    try {
        outbox.send(context);
    } catch (...) {
        failure = failure ? failure : std::current_exception();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace ZOT
