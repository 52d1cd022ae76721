#pragma once

#include "common/logger.h"
#include "mra/controller.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ZOT {

namespace Inventory {
class File;
struct Machine;
} // namespace Inventory

/// Owns the machine's controllers, which stay the same for its lifetime. It takes no lock.
///
/// The hardware is looked at once after each `expire`, by the first fresh read. So a request or an update
/// cycle sees one state of the machine, and pays for no look if it reads only what is stored.
class InternalTroveArrayControllerMRA {
public:
    /// Throws a std::runtime_error that says why when the hardware cannot be read.
    explicit InternalTroveArrayControllerMRA(Logger logger);
    ~InternalTroveArrayControllerMRA();
    InternalTroveArrayControllerMRA(const InternalTroveArrayControllerMRA&) = delete;
    InternalTroveArrayControllerMRA& operator=(const InternalTroveArrayControllerMRA&) = delete;

    /// Null ends the list.
    TroveArrayController* getFirstData();
    TroveArrayController* getNextData(const TroveArrayController* previous);

    /// To be called at the start of each request and update cycle.
    void expire() { expired_ = true; }

    /// Throws a std::runtime_error that says why when fresh reads give an earlier state than the present one.
    void requireCurrent();

private:
    void look();
    void report(std::optional<std::string> error);

    Logger logger_;
    std::unique_ptr<Inventory::File> file_;
    std::shared_ptr<const Inventory::Machine> machine_;
    std::vector<std::unique_ptr<TroveArrayController>> controllers_;
    std::optional<std::string> standingError_;
    bool expired_ = false;
};

/// Never null: it throws as the constructor does.
std::unique_ptr<InternalTroveArrayControllerMRA> internalTroveArrayControllerMRAFactory(const Logger& logger);

} // namespace ZOT
