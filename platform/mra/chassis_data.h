#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ZOT {

namespace Inventory {
struct Blade;
}

/// The chassis of one blade of the large-server platform. Copies share the values.
class ComputerSystemChassisMRADataObject {
public:
    /// Delivers nothing.
    ComputerSystemChassisMRADataObject();
    explicit ComputerSystemChassisMRADataObject(const Inventory::Blade& record);

    const std::optional<std::string>& getChassisProductName() const;
    const std::optional<std::string>& getManufacturer() const;
    const std::optional<std::string>& getChassisSerialNumber() const;
    const std::optional<std::string>& getChassisSKUNumber() const;
    const std::optional<std::string>& getChassisVersion() const;
    /// Its top byte is the blade's bay.
    std::optional<std::uint32_t> getChassisOEMInformation() const;
    std::optional<int> getChassisType() const;

private:
    std::shared_ptr<const Inventory::Blade> record_;
};

} // namespace ZOT
