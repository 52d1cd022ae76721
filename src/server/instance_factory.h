#pragma once

#include "common/managed_instance.h"
#include "common/member_store.h"
#include "mra/computer_system.h"
#include "server/boot_report.h"
#include "server/computer_system.h"

#include <memory>
#include <optional>

namespace ZOT {

/// Makes all of the server's objects. It owns the data source that they go on using, and takes no lock.
class ServerInstanceFactory {
public:
    explicit ServerInstanceFactory(const Logger& logger) : logger_(logger) {}

    /// Fills an empty store, and leaves it empty when it throws, so that the next request tries again.
    void populate(const CmpiContext& context, MemberStore& store);

    const BootReport& bootReport() const { return bootReport_; }

private:
    std::optional<ComputerSystemMRADataObject> readComputerSystem();
    void readBootReport(const ComputerSystemMRADataObject& data);
    void makeServer(ManagedInstances& made, const ComputerSystemMRADataObject& data);
    void makeBlades(ManagedInstances& made, const ComputerSystemMRADataObject& data,
                    const ZOT_ComputerSystem& system);
    void makeSystemFirmware(ManagedInstances& made) const;

    const Logger& logger_;
    std::unique_ptr<ComputerSystemMRA> computerSystemMRA_;
    BootReport bootReport_;
};

} // namespace ZOT
