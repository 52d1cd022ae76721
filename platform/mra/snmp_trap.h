// Handing SNMP traps to the management processor.
#pragma once

#include "common/logger.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace ZOT {

namespace AsnType {
inline constexpr std::int32_t integer = 2;
inline constexpr std::int32_t octetString = 4;
} // namespace AsnType

/// One variable of a trap, laid out as the management processor takes it. Unused bytes are 0.
struct varbind {
    std::int32_t asnType = 0;
    std::uint32_t oidLength = 0;
    /// In bytes: 4 for a signed integer, 2 for an unsigned one, and a text's length without its NUL.
    std::uint32_t valueLength = 0;
    std::array<std::uint32_t, 24> oid{};
    /// A little-endian integer, or a text with a NUL after it.
    std::array<char, 48> value{};
};

static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(varbind) == 156);
static_assert(offsetof(varbind, oidLength) == 4 && offsetof(varbind, valueLength) == 8);
static_assert(offsetof(varbind, oid) == 12 && offsetof(varbind, value) == 108);

class MPMRASMIF {
public:
    explicit MPMRASMIF(Logger logger) : logger_(std::move(logger)) {}

    /// True when the trap was handed over; otherwise the reason is logged.
    [[nodiscard]] bool sentSnmpTrapPassThrough(std::uint32_t trap,
                                               const std::vector<varbind>& varbinds) const;

private:
    Logger logger_;
};

} // namespace ZOT
