#pragma once

#include "common/managed_instance.h"
#include "common/member_store.h"
#include "mra/computer_system.h"
#include "server/boot_report.h"
#include "server/computer_system.h"
#include "server/hypervisor.h"

#include <memory>
#include <optional>

namespace ZOT {

/// Makes all of the server's objects. It owns the data source that they go on using, and takes no lock.
class ServerInstanceFactory {
public:
    explicit ServerInstanceFactory(const Logger& logger)
        : logger_(logger), hypervisor_(std::make_shared<HypervisorRecord>(logger)) {}

    /// Fills an empty store, and leaves it empty when it throws, so that the next request tries again.
    void populate(MemberStore& store);

    /// Asks for the hypervisor's image again, unless it is known.
    void lookupHypervisorIdentity(const CmpiContext& context) {
        hypervisor_->lookupHypervisorIdentity(context);
    }

    BootReport bootReport() const;

private:
    std::optional<ComputerSystemMRADataObject> readComputerSystem();
    void readBootReport(const ComputerSystemMRADataObject& data);
    void makeServer(ManagedInstances& made, const ComputerSystemMRADataObject& data);
    void makeBlades(ManagedInstances& made, const ComputerSystemMRADataObject& data,
                    const ZOT_ComputerSystem& system);
    void makeSystemFirmware(ManagedInstances& made) const;

    const Logger& logger_;
    std::unique_ptr<ComputerSystemMRA> computerSystemMRA_;
    /// Shared with the operating system, which shows what is known of the image at each request.
    std::shared_ptr<HypervisorRecord> hypervisor_;
    BootReport bootReport_;
};

} // namespace ZOT
