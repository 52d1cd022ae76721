#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace ZOT {

/// What makes a disk the same disk on its controller: the serial number, or box and bay when that is empty.
class DiskIdentity {
public:
    DiskIdentity(std::string serialNumber, int enclosureBoxNumber, int bay)
        : serialNumber_(std::move(serialNumber)), box_(serialNumber_.empty() ? enclosureBoxNumber : 0),
          bay_(serialNumber_.empty() ? bay : 0) {}

    // NOLINTNEXTLINE(modernize-use-nullptr): the 0 is in the comparison that the compiler writes.
    std::strong_ordering operator<=>(const DiskIdentity&) const = default;

    std::size_t hash() const noexcept {
        constexpr std::size_t moreThanAnyBay = 65537;
        return std::hash<std::string>()(serialNumber_) + static_cast<std::size_t>(box_) * moreThanAnyBay +
               static_cast<std::size_t>(bay_);
    }

private:
    std::string serialNumber_;
    int box_;
    int bay_;
};

} // namespace ZOT

template <>
struct std::hash<ZOT::DiskIdentity> {
    std::size_t operator()(const ZOT::DiskIdentity& identity) const noexcept { return identity.hash(); }
};
