#include "mra/controller_enumerator.h"

#include "inventory/file.h"

#include <cstddef>
#include <stdexcept>
#include <utility>

namespace ZOT {
namespace {

std::shared_ptr<const Inventory::Controller>
recordAt(const std::shared_ptr<const Inventory::Machine>& machine, std::size_t position) {
    return {machine, &machine->controllers[position]};
}

} // namespace

InternalTroveArrayControllerMRA::InternalTroveArrayControllerMRA(Logger logger)
    : logger_(std::move(logger)), file_(std::make_unique<Inventory::File>()), machine_(file_->require()) {
    for (std::size_t position = 0; position < machine_->controllers.size(); ++position) {
        controllers_.push_back(std::make_unique<TroveArrayController>(
            static_cast<int>(position + 1), recordAt(machine_, position), [this] { look(); }));
    }
}

InternalTroveArrayControllerMRA::~InternalTroveArrayControllerMRA() = default;

TroveArrayController* InternalTroveArrayControllerMRA::getFirstData() {
    return controllers_.empty() ? nullptr : controllers_.front().get();
}

TroveArrayController* InternalTroveArrayControllerMRA::getNextData(const TroveArrayController* previous) {
    // Indexes count from 1, so a controller's index is the position of the next one.
    const auto position = static_cast<std::size_t>(previous->index_);
    return position < controllers_.size() ? controllers_[position].get() : nullptr;
}

void InternalTroveArrayControllerMRA::requireCurrent() {
    look();
    if (standingError_) {
        throw std::runtime_error(*standingError_);
    }
}

void InternalTroveArrayControllerMRA::look() {
    if (!expired_) {
        return;
    }
    const Inventory::File::State state = file_->look();
    report(state.error ? std::optional<std::string>(state.error->what()) : std::nullopt);
    if (state.machine != machine_) {
        for (std::size_t position = 0; position < controllers_.size(); ++position) {
            controllers_[position]->update(recordAt(state.machine, position));
        }
        machine_ = state.machine;
    }
    expired_ = false;
}

/// An error may stand for days and is met by every cycle, so only its beginning and its end are logged.
void InternalTroveArrayControllerMRA::report(std::optional<std::string> error) {
    if (error == standingError_) {
        return;
    }
    if (error) {
        logger_.warn("keeping the last good inventory: %s", *error);
    } else {
        logger_.warn("the inventory is good again");
    }
    standingError_ = std::move(error);
}

std::unique_ptr<InternalTroveArrayControllerMRA>
internalTroveArrayControllerMRAFactory(const Logger& logger) {
    return std::make_unique<InternalTroveArrayControllerMRA>(logger);
}

} // namespace ZOT
