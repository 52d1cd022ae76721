/*
 * Serves the system firmware records of the inventory as data objects. The factory reads the
 * shared inventory and builds a source from its firmware list, and each object then answers from
 * its own copy of one record. A value that is absent from the record stays an empty optional.
 */
#include "mra/system_firmware.h"

#include "inventory/file.h"
#include "mra/server_inventory.h"

namespace ZOT {

// The copy makes the object independent of the inventory it came from. The getters that return
// references point into it, so those references hold while any copy of the object lives.
SFWMRADataObject::SFWMRADataObject(const Inventory::SystemFirmware& record)
    : record_(std::make_shared<const Inventory::SystemFirmware>(record)) {}

const std::optional<std::string>& SFWMRADataObject::getSFWCaption() const {
    return record_->caption;
}

const std::optional<std::string>& SFWMRADataObject::getSFWElementName() const {
    return record_->elementName;
}

const std::optional<std::string>& SFWMRADataObject::getSFWVersion() const {
    return record_->version;
}

const std::optional<std::string>& SFWMRADataObject::getSFWMajminVersion() const {
    return record_->majminVersion;
}

const std::optional<std::string>& SFWMRADataObject::getSFWIdentityInfo() const {
    return record_->identityInfo;
}

std::optional<int> SFWMRADataObject::getSFWBootIndicator() const {
    return record_->bootIndicator;
}

std::optional<bool> SFWMRADataObject::getSFWActive() const {
    return record_->active;
}

std::optional<std::int64_t> SFWMRADataObject::getSFWReleaseDate() const {
    return record_->releaseDate;
}

std::unique_ptr<SFWMRA> sfwMRAFactory(const Logger&) {
    return std::make_unique<SFWMRA>(sharedInventory()->require()->systemFirmware);
}

} // namespace ZOT
