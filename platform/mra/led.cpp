/*
 * Turns the light records of the last good server inventory into data objects, and gives null
 * instead of a source without such an inventory.
 */
#include "mra/led.h"

#include "inventory/machine.h"
#include "mra/server_inventory.h"

namespace ZOT {

ComputerSystemMRALedDataObject::ComputerSystemMRALedDataObject(const Inventory::Led& record)
    : type_(record.type), state_(record.state) {}

std::unique_ptr<ComputerSystemLedMRA> computerSystemLedMRAFactory(const Logger&) {
    const auto server = lastGoodServer();
    return server ? std::make_unique<ComputerSystemLedMRA>(server->leds) : nullptr;
}

} // namespace ZOT
