// Where the server's data sources get their data from. For use inside this folder only.
#pragma once

#include <memory>

namespace ZOT {

namespace Inventory {
class File;
struct Machine;
struct Server;
} // namespace Inventory

/// The same file for as long as anyone holds it, so that a source made for one request still gets the last
/// good content while the file is bad.
std::shared_ptr<Inventory::File> sharedInventory();

/// Null when there is no machine, or it has no server.
std::shared_ptr<const Inventory::Server> serverOf(const std::shared_ptr<const Inventory::Machine>& machine);

std::shared_ptr<const Inventory::Server> lastGoodServer();

} // namespace ZOT
