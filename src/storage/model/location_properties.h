// What the locations publish alike: those of boards, enclosures, cages and disks.
#pragma once

#include "common/cim.h"
#include "common/properties.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace ZOT {

/// What a tag, or an element of LocationInformation, names.
namespace LocationKind {
inline constexpr std::uint16_t slotNumber = 3;
inline constexpr std::uint16_t port = 13;
inline constexpr std::uint16_t enclosure = 19;
inline constexpr std::uint16_t bay = 20;
inline constexpr std::uint16_t driveCage = 22;
inline constexpr std::uint16_t controller = 23;
} // namespace LocationKind

/// The three names, the tag if there is one, and the `LocationKind` of the tag.
inline void addLocation(CmpiInstance& instance, std::string_view name, std::optional<std::string_view> tag,
                        std::uint16_t kind) {
    addToEach(instance, {"Caption", "Description", "ElementName"}, name);
    addIfDelivered(instance, "ElementLocationTag", tag);
    instance.addProperty("ElementLocationTagDesc", kind);
}

} // namespace ZOT
