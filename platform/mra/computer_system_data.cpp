#include "mra/computer_system_data.h"

#include "inventory/machine.h"

#include <utility>

namespace ZOT {

ComputerSystemMRADataObject::ComputerSystemMRADataObject(std::shared_ptr<const Inventory::Server> record)
    : record_(std::move(record)) {}

const std::optional<std::string>& ComputerSystemMRADataObject::getManufacturer() const {
    return record_->manufacturer;
}

const std::optional<std::string>& ComputerSystemMRADataObject::getSystemProductName() const {
    return record_->systemProductName;
}

const std::optional<std::string>& ComputerSystemMRADataObject::getSystemProductID() const {
    return record_->systemProductId;
}

const std::optional<std::string>& ComputerSystemMRADataObject::getSystemSerialNumber() const {
    return record_->systemSerialNumber;
}

const std::optional<std::string>& ComputerSystemMRADataObject::getSystemSKUNumber() const {
    return record_->systemSkuNumber;
}

const std::optional<std::string>& ComputerSystemMRADataObject::getSystemHWVersion() const {
    return record_->systemHwVersion;
}

const std::optional<std::string>& ComputerSystemMRADataObject::getSystemAssetTag() const {
    return record_->systemAssetTag;
}

const std::optional<std::string>& ComputerSystemMRADataObject::getSystemUUID() const {
    return record_->systemUuid;
}

const std::optional<std::string>& ComputerSystemMRADataObject::getSystemMACAddress() const {
    return record_->systemMacAddress;
}

const std::optional<std::string>& ComputerSystemMRADataObject::getSystemCorrelatableId() const {
    return record_->systemCorrelatableId;
}

const std::optional<std::string>& ComputerSystemMRADataObject::getSystemVirtualSerialNumber() const {
    return record_->systemVirtualSerialNumber;
}

const std::optional<std::string>& ComputerSystemMRADataObject::getSystemVirtualUUID() const {
    return record_->systemVirtualUuid;
}

std::optional<int> ComputerSystemMRADataObject::getChassisType() const {
    return record_->chassisType;
}

const std::optional<std::string>& ComputerSystemMRADataObject::getChassisTypeDescription() const {
    return record_->chassisTypeDescription;
}

std::optional<int> ComputerSystemMRADataObject::getTPMStatus() const {
    return record_->tpmStatus;
}

std::optional<bool> ComputerSystemMRADataObject::canSystemBeReset() const {
    return record_->canSystemBeReset;
}

bool ComputerSystemMRADataObject::get_isStormkite() const {
    return record_->isStormkite;
}

const std::optional<std::string>& ComputerSystemMRADataObject::getPartitionNumber() const {
    return record_->partitionNumber;
}

const std::optional<std::string>& ComputerSystemMRADataObject::getPrimaryOwnerName() const {
    return record_->primaryOwnerName;
}

const std::optional<std::string>& ComputerSystemMRADataObject::getPrimaryOwnerContact() const {
    return record_->primaryOwnerContact;
}

const std::optional<std::string>& ComputerSystemMRADataObject::getPrimaryOwnerPager() const {
    return record_->primaryOwnerPager;
}

const std::optional<std::string>& ComputerSystemMRADataObject::getSecondaryOwnerName() const {
    return record_->secondaryOwnerName;
}

const std::optional<std::string>& ComputerSystemMRADataObject::getSecondaryOwnerContact() const {
    return record_->secondaryOwnerContact;
}

const std::optional<std::string>& ComputerSystemMRADataObject::getSecondaryOwnerPager() const {
    return record_->secondaryOwnerPager;
}

std::optional<bool> ComputerSystemMRADataObject::getIncludedInSolution() const {
    return record_->includedInSolution;
}

const std::optional<std::string>& ComputerSystemMRADataObject::getSolutionName() const {
    return record_->solutionName;
}

const std::optional<std::string>& ComputerSystemMRADataObject::getHostOSName() const {
    return record_->hostOsName;
}

const std::optional<std::string>& ComputerSystemMRADataObject::getHostOSDescription() const {
    return record_->hostOsDescription;
}

const std::optional<std::string>& ComputerSystemMRADataObject::getHostOSVersion() const {
    return record_->hostOsVersion;
}

std::optional<int> ComputerSystemMRADataObject::getOSType() const {
    return record_->osType;
}

const std::optional<std::string>& ComputerSystemMRADataObject::getOtherTypeDescription() const {
    return record_->otherTypeDescription;
}

int ComputerSystemMRADataObject::getShutdownCause() const {
    return record_->shutdownCause;
}

bool ComputerSystemMRADataObject::getPostErrOccurred() const {
    return record_->postErrOccurred;
}

const std::vector<std::uint8_t>& ComputerSystemMRADataObject::getPostErrorCodes() const {
    return record_->postErrorCodes;
}

const std::vector<std::string>& ComputerSystemMRADataObject::getPostErrorMessages() const {
    return record_->postErrorMessages;
}

CPLDFirmwareVersions ComputerSystemMRADataObject::getCPLDFirmwareVersion() const {
    return {record_->cpldFirmwareVersions, record_->rzChassisCpld};
}

} // namespace ZOT
