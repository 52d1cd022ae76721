#include "mra/server_inventory.h"

#include "inventory/file.h"

#include <mutex>

namespace ZOT {
namespace {

// Ready before any provider is made, so they are destroyed after it when the library is unloaded.
constinit std::mutex sharingMutex;
constinit std::weak_ptr<Inventory::File> sharedFile;

} // namespace

std::shared_ptr<Inventory::File> sharedInventory() {
    const std::scoped_lock lock(sharingMutex);
    std::shared_ptr<Inventory::File> file = sharedFile.lock();
    if (!file) {
        file = std::make_shared<Inventory::File>();
        sharedFile = file;
    }
    return file;
}

std::shared_ptr<const Inventory::Server> serverOf(const std::shared_ptr<const Inventory::Machine>& machine) {
    if (!machine || !machine->server) {
        return nullptr;
    }
    return {machine, &*machine->server};
}

std::shared_ptr<const Inventory::Server> lastGoodServer() {
    return serverOf(sharedInventory()->look().machine);
}

} // namespace ZOT
