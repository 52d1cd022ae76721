#pragma once

#include "cmpi/cmpi.h"

#include <cstdint>

namespace ZOT::Host {

/// Calls `visit` with a number of the C type that CMPI has for this type, and one of the type that Value has.
/// False when the type is no number.
template <class Visit>
bool visitNumberType(CMPIType type, const Visit& visit) {
    const auto is = [&](CMPIType code, auto member, auto content) {
        if (type == code) {
            visit(member, content);
        }
        return type == code;
    };
    const std::uint64_t natural = 0;
    const std::int64_t integer = 0;
    return is(CMPI_uint16, CMPIUint16{}, natural) || is(CMPI_uint32, CMPIUint32{}, natural) ||
           is(CMPI_uint64, CMPIUint64{}, natural) || is(CMPI_uint8, CMPIUint8{}, natural) ||
           is(CMPI_boolean, CMPIBoolean{}, false) || is(CMPI_char16, CMPIChar16{}, natural) ||
           is(CMPI_sint8, CMPISint8{}, integer) || is(CMPI_sint16, CMPISint16{}, integer) ||
           is(CMPI_sint32, CMPISint32{}, integer) || is(CMPI_sint64, CMPISint64{}, integer) ||
           is(CMPI_real32, CMPIReal32{}, 0.0) || is(CMPI_real64, CMPIReal64{}, 0.0);
}

} // namespace ZOT::Host
