#include "mra/chassis_data.h"

#include "inventory/machine.h"

namespace ZOT {

ComputerSystemChassisMRADataObject::ComputerSystemChassisMRADataObject()
    : ComputerSystemChassisMRADataObject(Inventory::Blade()) {}

ComputerSystemChassisMRADataObject::ComputerSystemChassisMRADataObject(const Inventory::Blade& record)
    : record_(std::make_shared<const Inventory::Blade>(record)) {}

const std::optional<std::string>& ComputerSystemChassisMRADataObject::getChassisProductName() const {
    return record_->chassisProductName;
}

const std::optional<std::string>& ComputerSystemChassisMRADataObject::getManufacturer() const {
    return record_->manufacturer;
}

const std::optional<std::string>& ComputerSystemChassisMRADataObject::getChassisSerialNumber() const {
    return record_->chassisSerialNumber;
}

const std::optional<std::string>& ComputerSystemChassisMRADataObject::getChassisSKUNumber() const {
    return record_->chassisSkuNumber;
}

const std::optional<std::string>& ComputerSystemChassisMRADataObject::getChassisVersion() const {
    return record_->chassisVersion;
}

std::optional<std::uint32_t> ComputerSystemChassisMRADataObject::getChassisOEMInformation() const {
    return record_->chassisOemInformation;
}

std::optional<int> ComputerSystemChassisMRADataObject::getChassisType() const {
    return record_->chassisType;
}

} // namespace ZOT
