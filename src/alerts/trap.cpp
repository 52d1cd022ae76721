/*
 * Describes SNMP trap variables and converts them to their two outgoing forms. toVarbind packs the
 * OID and value into the fixed-size record, while toProperty gives the same value to the
 * indication without cutting it. Both visit the value's variant, so a new alternative there needs
 * an encode and a propertyOf that accept it.
 */
#include "alerts/trap.h"

#include "common/zot_util.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace ZOT {
namespace {

// In UTF-8 a byte that continues a character starts with the bits 10, which is exactly one leading
// 1.
bool continuesCharacter(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte)) == 1;
}

// Steps back while the first byte to be dropped continues a character. With room for 47 bytes and
// a two-byte character at positions 46 and 47 of a longer text, the length goes from 47 to 46 and
// the whole character is left out.
std::string_view cutToFit(std::string_view text, std::size_t room) {
    std::size_t length = std::min(text.size(), room);
    while (length > 0 && length < text.size() && continuesCharacter(text[length])) {
        --length;
    }
    return text.substr(0, length);
}

void encode(varbind& record, const std::string& text) {
    // One byte is held back so that a NUL, already there from the zeroed record, follows the
    // longest text.
    const std::string_view kept = cutToFit(text, record.value.size() - 1);
    record.asnType = AsnType::octetString;
    record.valueLength = static_cast<std::uint32_t>(kept.size());
    std::ranges::copy(kept, record.value.begin());
}

template <class Integer>
void encode(varbind& record, Integer number) {
    record.asnType = AsnType::integer;
    // The size is what tells the types apart later: 4 for an int32, 2 for a uint16.
    record.valueLength = sizeof number;
    std::memcpy(record.value.data(), &number, sizeof number);
}

CmpiData propertyOf(const std::string& text) {
    return text;
}

// A uint16 also arrives here, by integral promotion, so it becomes a sint32 with its value
// unchanged.
CmpiData propertyOf(std::int32_t number) {
    return number;
}

} // namespace

Oid Oid::followedBy(std::initializer_list<std::int64_t> more) const {
    Oid longer = *this;
    for (const std::int64_t subIdentifier : more) {
        // The conversion wraps modulo 2^32: -1 becomes 4294967295.
        longer.subIdentifiers_.push_back(static_cast<std::uint32_t>(subIdentifier));
    }
    return longer;
}

std::string Oid::str() const {
    std::string text;
    for (const std::uint32_t subIdentifier : subIdentifiers_) {
        text += (text.empty() ? "" : ".") + std::to_string(subIdentifier);
    }
    return text;
}

Oid enterpriseOid(std::initializer_list<std::int64_t> rest) {
    return Oid{1, 3, 6, 1, 4, 1, 32473}.followedBy(rest);
}

varbind TrapVariable::toVarbind() const {
    varbind record;
    for (const std::uint32_t subIdentifier : oid.subIdentifiers()) {
        // oidLength serves as the write position and ends as the count. at throws for an OID of
        // more than 24 sub-identifiers.
        record.oid.at(record.oidLength++) = subIdentifier;
    }
    std::visit([&](const auto& it) { encode(record, it); }, value);
    return record;
}

CmpiData TrapVariable::toProperty() const {
    return std::visit([](const auto& it) { return propertyOf(it); }, value);
}

TrapVariable kvcHoTrapFlags(TrapFlags flags) {
    return {"kvcHoTrapFlags", enterpriseOid({11, 2, 11, 1}), static_cast<std::int32_t>(flags)};
}

TrapVariable sysName() {
    return {"sysName", {1, 3, 6, 1, 2, 1, 1, 5}, ZOTUtil::getHostName()};
}

} // namespace ZOT
