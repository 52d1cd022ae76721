#pragma once

#include "mra/codes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ZOT {

namespace Inventory {
struct License;
}

/// A feature licence installed on a controller. Copies share the values.
class TroveArrayLicense {
public:
    explicit TroveArrayLicense(const Inventory::License& record);

    const std::string& getName() const;
    /// A number, despite the name.
    std::uint8_t getVersionString() const;
    bool IsLicenseSupport() const;
    std::uint16_t getOperationalStatus() const;
    std::uint16_t getLicenseType() const;
    /// Seconds since the epoch; 0 when there is no date.
    std::int32_t getInstallDate() const;
    std::int32_t getValidDaysSinceInstall() const;
    const std::string& getIdentityInfoType() const;
    const std::string& getIdentityInfoValue() const;

private:
    std::shared_ptr<const Inventory::License> record_;
};

} // namespace ZOT
