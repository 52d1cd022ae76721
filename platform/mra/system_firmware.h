#pragma once

#include "common/logger.h"
#include "mra/data_source.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ZOT {

namespace Inventory {
struct SystemFirmware;
}

namespace BootIndicator {
inline constexpr int bios = 1;
inline constexpr int uefi = 2;
} // namespace BootIndicator

/// One image of the system firmware. Copies share the values.
class SFWMRADataObject {
public:
    explicit SFWMRADataObject(const Inventory::SystemFirmware& record);

    const std::optional<std::string>& getSFWCaption() const;
    const std::optional<std::string>& getSFWElementName() const;
    const std::optional<std::string>& getSFWVersion() const;
    /// The major and minor numbers alone, such as "2.14".
    const std::optional<std::string>& getSFWMajminVersion() const;
    const std::optional<std::string>& getSFWIdentityInfo() const;
    std::optional<int> getSFWBootIndicator() const;
    std::optional<bool> getSFWActive() const;
    /// Seconds since the epoch.
    std::optional<std::int64_t> getSFWReleaseDate() const;

private:
    std::shared_ptr<const Inventory::SystemFirmware> record_;
};

using SFWMRA = DataSource<SFWMRADataObject>;

/// Null on a platform without such a source. Throws a std::runtime_error that says why when the hardware
/// cannot be read.
std::unique_ptr<SFWMRA> sfwMRAFactory(const Logger& logger);

} // namespace ZOT
