// An SNMP trap as a sender describes it, and its variables as the management processor takes them.
#pragma once

#include "common/cim.h"
#include "mra/snmp_trap.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

namespace ZOT {

class Oid {
public:
    Oid(std::initializer_list<std::uint32_t> subIdentifiers) : subIdentifiers_(subIdentifiers) {}

    /// This OID, continued. Sub-identifiers have no sign: a negative index counts as its 32 bits.
    Oid followedBy(std::initializer_list<std::int64_t> more) const;

    const std::vector<std::uint32_t>& subIdentifiers() const { return subIdentifiers_; }

    /// Dotted decimal.
    std::string str() const;

private:
    std::vector<std::uint32_t> subIdentifiers_;
};

/// An OID below the maker's, 1.3.6.1.4.1.32473.
Oid enterpriseOid(std::initializer_list<std::int64_t> rest);

/// Goes out twice: as a varbind of the trap, and as a property of the indication.
struct TrapVariable {
    const char* name;
    Oid oid;
    std::variant<std::int32_t, std::uint16_t, std::string> value;

    /// A text that does not fit is cut at a character boundary.
    varbind toVarbind() const;

    /// A sint32, or the whole text.
    CmpiData toProperty() const;
};

/// How urgent a trap is.
enum class TrapFlags : std::int32_t { ok = 8, degraded = 12, failed = 16 };

/// The two variables that open every trap.
TrapVariable kvcHoTrapFlags(TrapFlags flags);
TrapVariable sysName();

struct Trap {
    std::int32_t number;
    std::vector<TrapVariable> variables;
};

} // namespace ZOT
