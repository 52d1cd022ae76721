// Where in the server a device sits.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ZOT {

/// Every other type is some place on the system board.
namespace LocationType {
inline constexpr int external = 0;
inline constexpr int pciSlot = 5;
} // namespace LocationType

struct physloc_t {
    std::array<std::uint8_t, 8> bytes{};

    int type() const { return bytes[0] & 0x0F; }
    /// Meaningful for `LocationType::pciSlot`.
    int slot() const { return bytes[2]; }

    bool operator==(const physloc_t&) const = default;
};

inline constexpr physloc_t BMC_physloc_NULL{};

/// The printable form, such as "05-00-03-00-00-00-00-00".
std::string BMC_physloc_to_str(const physloc_t& location);

/// An element of LocationInformation with its element of LocationInfoDesc.
struct LocationInfo {
    std::string text;
    std::uint16_t code;

    bool operator==(const LocationInfo&) const = default;
};

class ZOTPhysloc {
public:
    /// A provider brackets its use of locations with these. Locations from the inventory need no set-up.
    static void init(int) {}
    static void close(int) {}

    /// Whether this is the large-server platform.
    static bool isStormkite();

    /// "Slot 3", "Embedded", or empty for an external device.
    static std::string physlocToHWLocation(const physloc_t& location);

    /// The name, ":" and the slot number, or the index for a device that is in no slot.
    static std::string physlocToUniqueID(std::string_view name, const physloc_t& location, int index);

    static std::vector<LocationInfo> createLocationInfoVectors(const physloc_t& location);
    /// From the printable form. Any other text counts as the null location.
    static std::vector<LocationInfo> createLocationInfoVectors(std::string_view printableLocation);
};

} // namespace ZOT
