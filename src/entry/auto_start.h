#pragma once

#include "common/managed_instance.h"

#include <string>
#include <string_view>

namespace ZOT {

/// ZOT_AutoStartTroveArray or ZOT_AutoStartBaseServer. A provider has no thread or timer of its own; the
/// host's auto-start machinery reads this instance to learn how often to call "PerformWork".
class AutoStartInstance final : public CmpiManagedInstance {
public:
    AutoStartInstance(const Logger& logger, std::string_view nameSpace);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    std::string startedHostName_;
};

} // namespace ZOT
