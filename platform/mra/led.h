// The lights on the server itself.
#pragma once

#include "common/logger.h"
#include "mra/data_source.h"

#include <memory>
#include <optional>

namespace ZOT {

namespace Inventory {
struct Led;
}

/// The two kinds of light that show where the server is.
namespace LedType {
inline constexpr int identifier = 1;
inline constexpr int secondaryIdentifier = 4;
} // namespace LedType

namespace LedState {
inline constexpr int on = 1;
inline constexpr int off = 2;
inline constexpr int blinking = 3;
} // namespace LedState

class ComputerSystemMRALedDataObject {
public:
    explicit ComputerSystemMRALedDataObject(const Inventory::Led& record);

    std::optional<int> getComputerSystemLedType() const { return type_; }
    std::optional<int> getComputerSystemLedState() const { return state_; }

private:
    std::optional<int> type_;
    std::optional<int> state_;
};

using ComputerSystemLedMRA = DataSource<ComputerSystemMRALedDataObject>;

/// The lights as they are now; null when nothing is known of the server.
std::unique_ptr<ComputerSystemLedMRA> computerSystemLedMRAFactory(const Logger& logger);

} // namespace ZOT
