/*
 * Turns a device's physical location into the texts and codes that describe it. The low four bits
 * of the first byte choose the form: for the hardware location and the location information, an
 * external device gives an empty result, a PCI slot gives its number, and any other type counts as
 * embedded. Printable text is first parsed into the same structure and then takes the same path as
 * a binary location.
 */
#include "mra/physloc.h"

#include "inventory/machine.h"
#include "mra/server_inventory.h"

#include <charconv>

namespace ZOT {
namespace {

constexpr std::uint16_t locationInfoCode = 23;

// Takes three characters per byte, and from_chars stops at the dash. Text that is too short leaves
// the remaining bytes 0.
physloc_t fromPrintable(std::string_view text) {
    physloc_t location;
    std::string_view rest = text;
    for (std::uint8_t& byte : location.bytes) {
        const std::string_view field = rest.substr(0, std::string_view("00-").size());
        std::from_chars(field.data(), field.data() + field.size(), byte, 16);
        rest.remove_prefix(field.size());
    }
    // Printing the result again catches what the loop lets through: "5" comes back as "05-00-...",
    // and lower-case digits come back in upper case, so both give the null location, whose type is
    // external.
    return BMC_physloc_to_str(location) == text ? location : BMC_physloc_NULL;
}

} // namespace

std::string BMC_physloc_to_str(const physloc_t& location) {
    static constexpr std::string_view digits = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t byte : location.bytes) {
        text += {digits[byte / 16], digits[byte % 16], '-'};
    }
    // The loop puts a dash after each byte, so the last one has to go.
    text.pop_back();
    return text;
}

bool ZOTPhysloc::isStormkite() {
    const auto server = lastGoodServer();
    return server && server->isStormkite;
}

std::string ZOTPhysloc::physlocToHWLocation(const physloc_t& location) {
    switch (location.type()) {
    case LocationType::external:
        return "";
    case LocationType::pciSlot:
        return "Slot " + std::to_string(location.slot());
    default:
        return "Embedded";
    }
}

std::string ZOTPhysloc::physlocToUniqueID(std::string_view name, const physloc_t& location, int index) {
    return std::string(name) + ':' +
           std::to_string(location.type() == LocationType::pciSlot ? location.slot() : index);
}

std::vector<LocationInfo> ZOTPhysloc::createLocationInfoVectors(const physloc_t& location) {
    switch (location.type()) {
    case LocationType::external:
        return {};
    case LocationType::pciSlot:
        return {{std::to_string(location.slot()), locationInfoCode}};
    default:
        return {{"Embedded", locationInfoCode}};
    }
}

std::vector<LocationInfo> ZOTPhysloc::createLocationInfoVectors(std::string_view printableLocation) {
    return createLocationInfoVectors(fromPrintable(printableLocation));
}

} // namespace ZOT
