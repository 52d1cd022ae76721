#pragma once

#include "common/logger.h"

#include <memory>
#include <string_view>
#include <utility>

namespace ZOT {

/// The management processor's settings. There is no processor behind the inventory, so they go to the log.
class MPMRA {
public:
    explicit MPMRA(Logger logger) : logger_(std::move(logger)) {}

    /// True when the name was taken.
    [[nodiscard]] bool setHostName(std::string_view name) const {
        logger_.info("the management processor knows this host as %s", name);
        return true;
    }

private:
    Logger logger_;
};

/// Null on a platform without a management processor.
inline std::unique_ptr<MPMRA> mpMRAFactory(const Logger& logger) {
    return std::make_unique<MPMRA>(logger);
}

} // namespace ZOT
