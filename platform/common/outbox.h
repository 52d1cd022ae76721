// What a cycle hands to the object manager once it has let go of its lock.
#pragma once

#include "common/cim.h"
#include "common/logger.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <variant>
#include <vector>

namespace ZOT {

/// The indications and group statuses that one cycle raised, in the order raised. sfcb delivers an
/// indication synchronously, up to 10 s for each listener that does not answer, and makes every other
/// up-call of the process wait meanwhile, so a cycle fills this under its lock and sends it without.
class Outbox {
public:
    /// The logger names the sender in the line that a failed delivery leaves.
    void addIndication(const Logger& logger, CmpiInstance indication);

    /// For the server provider, which shows the group's status on the computer system.
    void addGroupStatus(const Logger& logger, CmpiInstance group);

    /// Told how many of the indications added since the action before, or since the start, the broker took.
    using Action = std::function<void(std::size_t taken)>;

    /// Runs the action once the indications added before it have been handed to the broker, whatever it
    /// answered: on the sending thread, without the cycle's lock. A process that ends first never runs it.
    void afterHandOver(Action action);

    /// Delivers the indications and runs the actions in the order added, then posts the statuses. Each
    /// failure is logged and loses only its own item; an exception other than CmpiStatus is thrown again at
    /// the end, when all has been tried.
    void send(const CmpiContext& context);

private:
    struct Item {
        Logger logger;
        CmpiInstance instance;
    };

    /// The indications, and the actions between them.
    std::vector<std::variant<Item, Action>> steps_;
    std::vector<Item> groups_;
};

/// Keeps the outboxes of a provider's cycles in the order of the cycles: a cycle that ends while an earlier
/// one is still sending waits for it, without holding up a request.
class DeliveryLine {
public:
    /// Runs the work while `lock` is held, then lets go of it and sends what the work put in the outbox,
    /// after every cycle that ran before. What the work throws is thrown after the sending. The lock is
    /// what orders the cycles: each takes its place in line under it.
    void run(std::unique_lock<std::mutex> lock, const CmpiContext& context,
             const std::function<void(Outbox&)>& work);

private:
    class Turn;

    std::mutex mutex_;
    std::condition_variable turnEnded_;
    std::uint64_t nextTicket_ = 0; ///< Guarded by `mutex_`.
    std::uint64_t serving_ = 0;    ///< Guarded by `mutex_`.
};

} // namespace ZOT
