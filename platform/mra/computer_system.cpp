#include "mra/computer_system.h"

#include "inventory/file.h"
#include "mra/server_inventory.h"

#include <utility>

namespace ZOT {

ComputerSystemMRA::ComputerSystemMRA() : file_(sharedInventory()) {
    if (const auto server = serverOf(file_->require())) {
        first_.emplace(server);
        blades_ = DataSource<ComputerSystemChassisMRADataObject>(server->blades);
    }
}

void ComputerSystemMRA::refreshData(ComputerSystemMRADataObject& data) const {
    if (auto server = serverOf(file_->look().machine)) {
        data.record_ = std::move(server);
    }
}

std::unique_ptr<ComputerSystemMRA> computerSystemMRAFactory(const Logger&) {
    return std::make_unique<ComputerSystemMRA>();
}

} // namespace ZOT
