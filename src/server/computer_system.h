/*
 * Declares the CIM object of the server, which the chassis and firmware associations refer to. It
 * keeps the data it was given and a reference to the source that can refresh it.
 */
#pragma once

#include "common/managed_instance.h"
#include "common/zot_util.h"
#include "mra/computer_system.h"

#include <string_view>

namespace ZOT {

/// The server itself. Its health is added on the way out, by `AddOpStatusInstanceResult`.
class ZOT_ComputerSystem final : public CmpiManagedInstance {
public:
    // AddOpStatusInstanceResult compares with the same constant to find the instances that need a
    // group status.
    static constexpr std::string_view className = computerSystemClassName;

    ZOT_ComputerSystem(const Logger& logger, std::string_view nameSpace, ComputerSystemMRADataObject data,
                       const ComputerSystemMRA& source);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    void addOwners(CmpiInstance& instance) const;
    void addPlatform(CmpiInstance& instance) const;
    void addIdentification(CmpiInstance& instance) const;
    void addSolution(CmpiInstance& instance) const;
    void addLocationIndicator(CmpiInstance& instance) const;

    ComputerSystemMRADataObject data_;
    // Not owned: the source has to outlive this object, because each getInstance call uses it.
    const ComputerSystemMRA& source_;
};

} // namespace ZOT
