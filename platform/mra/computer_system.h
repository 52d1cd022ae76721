#pragma once

#include "common/logger.h"
#include "mra/chassis_data.h"
#include "mra/computer_system_data.h"
#include "mra/data_source.h"

#include <memory>
#include <optional>

namespace ZOT {

namespace Inventory {
class File;
}

/// The source of the server's own data. While one lives, all the server's sources outlast a fault in reading
/// the hardware, and give what was last read.
class ComputerSystemMRA {
public:
    /// Throws a std::runtime_error that says why when the hardware cannot be read.
    ComputerSystemMRA();

    /// The server as it was when this source was made.
    const std::optional<ComputerSystemMRADataObject>& getFirstData() const { return first_; }

    /// Brings the data up to date, or leaves them alone if there are no newer ones. Any thread may call it.
    void refreshData(ComputerSystemMRADataObject& data) const;

    std::optional<ComputerSystemChassisMRADataObject> getFirstBladeData() { return blades_.getFirstData(); }
    std::optional<ComputerSystemChassisMRADataObject> getNextBladeData() { return blades_.getNextData(); }

private:
    std::shared_ptr<Inventory::File> file_;
    std::optional<ComputerSystemMRADataObject> first_;
    DataSource<ComputerSystemChassisMRADataObject> blades_;
};

/// Null on a platform without such a source. Throws as the constructor does.
std::unique_ptr<ComputerSystemMRA> computerSystemMRAFactory(const Logger& logger);

class ComputerSystemMRAx86 {
public:
    /// Tells the platform that the operating system has booted. The inventory has no place to note that.
    static void _update_os_status() {}
};

} // namespace ZOT
