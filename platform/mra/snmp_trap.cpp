/*
 * Hands a trap over by appending it as one line of JSON to a state file. The varbinds are checked
 * first, and a single malformed one rejects the whole trap before anything is written. After that
 * the helpers build the line from the inside out: OID and value, then varbind, then trap. They
 * rely on that check and do not test lengths again.
 */
#include "mra/snmp_trap.h"

#include "common/settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace ZOT {
namespace {

constexpr std::string_view trapFile = "traps.jsonl";

// These limits keep oidOf and valueOf inside their arrays. A text must be shorter than the 48
// bytes of the value, so that its NUL fits too.
bool isWellFormed(const varbind& record) {
    const bool isInteger =
        record.asnType == AsnType::integer &&
        (record.valueLength == sizeof(std::int32_t) || record.valueLength == sizeof(std::uint16_t));
    const bool isText = record.asnType == AsnType::octetString && record.valueLength < record.value.size();
    return record.oidLength <= record.oid.size() && (isInteger || isText);
}

std::string oidOf(const varbind& record) {
    std::string text;
    for (std::size_t index = 0; index < record.oidLength; ++index) {
        text += (index == 0 ? "" : ".") + std::to_string(record.oid[index]);
    }
    return text;
}

std::string valueOf(const varbind& record) {
    if (record.asnType == AsnType::integer) {
        // The zero matters for a two-byte value: memcpy fills only the low half, so the bytes FF
        // FF read as 65535 and not as -1.
        std::int32_t number = 0;
        std::memcpy(&number, record.value.data(), record.valueLength);
        return std::to_string(number);
    }
    // A host name need not be UTF-8, and must not cost the trap.
    const nlohmann::json text = std::string_view(record.value.data(), record.valueLength);
    // The dump adds the quotes and escapes line breaks, which keeps the trap on one line. Bytes
    // that are not UTF-8 are replaced, where the default handler would throw.
    return text.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string decode(const varbind& record) {
    // Only the value can hold characters that need escaping, and valueOf has done that. The rest
    // is digits and dots.
    return R"({"oid": ")" + oidOf(record) + R"(", "type": )" + std::to_string(record.asnType) +
           R"(, "length": )" + std::to_string(record.valueLength) + R"(, "value": )" + valueOf(record) + "}";
}

std::string trapLine(std::uint32_t trap, const std::vector<varbind>& varbinds) {
    std::string list;
    for (const varbind& record : varbinds) {
        list += (list.empty() ? "" : ", ") + decode(record);
    }
    return R"({"trap": )" + std::to_string(trap) + R"(, "varbinds": [)" + list + "]}\n";
}

} // namespace

bool MPMRASMIF::sentSnmpTrapPassThrough(std::uint32_t trap, const std::vector<varbind>& varbinds) const {
    if (!std::ranges::all_of(varbinds, isWellFormed)) {
        logger_.error("trap %d has a malformed varbind", trap);
        return false;
    }
    if (Settings::writeStateFile(trapFile, trapLine(trap, varbinds), Settings::WriteMode::append) !=
        Settings::WriteResult::written) {
        logger_.warn("trap %d could not be written to %s", trap, Settings::stateFile(trapFile).string());
        return false;
    }
    return true;
}

} // namespace ZOT
