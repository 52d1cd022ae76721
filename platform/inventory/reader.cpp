#include "inventory/reader.h"

#include "inventory/consistency.h"
#include "inventory/value.h"

#include <cstddef>

namespace ZOT::Inventory {

// The keys of each record. `readValue` finds these functions through their arguments, which it could not do
// in an unnamed namespace.

static void readKeys(Object& object, Path& path) {
    object.read("port", path.port);
    object.read("status", path.status);
}

static void readKeys(Object& object, Enclosure& enclosure) {
    object.read("serial_number", enclosure.serialNumber);
    object.read("manufacturer", enclosure.manufacturer);
    object.read("model", enclosure.model);
    object.read("fw_version", enclosure.fwVersion);
    object.read("box_number", enclosure.boxNumber);
    object.read("enclosure_box_number", enclosure.enclosureBoxNumber);
    object.read("paths", enclosure.paths);
    object.read("overall_status", enclosure.overallStatus);
    object.read("fan_status", enclosure.fanStatus);
    object.read("power_supply_status", enclosure.powerSupplyStatus);
    object.read("temp_sensor_status", enclosure.tempSensorStatus);
    object.read("backplane_speed", enclosure.backplaneSpeed);
    object.read("drive_bays", enclosure.driveBays);
    object.read("duplex_location", enclosure.duplexLocation);
}

static void readKeys(Object& object, DiskStatistics& statistics) {
    statistics.counters.fill(DiskStatistics::noValue);
    for (std::size_t index = 0; index < DiskStatistics::names.size(); ++index) {
        object.read(DiskStatistics::names[index], statistics.counters[index]);
    }
}

static void readKeys(Object& object, PhysicalDisk& disk) {
    object.read("id", disk.id);
    object.read("serial_number", disk.serialNumber);
    object.read("manufacturer", disk.manufacturer);
    object.read("model", disk.model);
    object.read("firmware_revision", disk.firmwareRevision);
    object.read("status", disk.status);
    object.read("configuration", disk.configuration);
    object.read("is_active_spare", disk.isActiveSpare);
    object.read("last_failure_reason", disk.lastFailureReason);
    object.read("box", disk.box);
    object.read("enclosure_box_number", disk.enclosureBoxNumber);
    object.read("bay", disk.bay);
    object.read("paths", disk.paths);
    object.read("block_size", disk.blockSize);
    object.read("total_blocks", disk.totalBlocks);
    object.read("remaining_blocks", disk.remainingBlocks);
    object.read("interface", disk.interface);
    object.read("placement", disk.placement);
    object.read("is_hot_swappable", disk.isHotSwappable);
    object.read("drive_rotational_speed", disk.driveRotationalSpeed);
    object.read("negotiated_width", disk.negotiatedWidth);
    object.read("negotiated_speed", disk.negotiatedSpeed);
    object.read("total_power_on_hours", disk.totalPowerOnHours);
    object.read("encryption_status", disk.encryptionStatus);
    object.read("sanitize_erase_supported", disk.sanitizeEraseSupported);
    object.read("crypto_scramble_erase_supported", disk.cryptoScrambleEraseSupported);
    object.read("block_erase_supported", disk.blockEraseSupported);
    object.read("overwrite_erase_supported", disk.overwriteEraseSupported);
    object.read("trove_carrier_auth_status", disk.troveCarrierAuthStatus);
    object.read("trove_carrier_other_auth_status", disk.troveCarrierOtherAuthStatus);
    object.read("trove_carrier_app_fw_rev", disk.troveCarrierAppFwRev);
    object.read("trove_carrier_boot_loader_fw_rev", disk.troveCarrierBootLoaderFwRev);
    object.read("supports_gas_gauge", disk.supportsGasGauge);
    object.read("ssd_wear_status", disk.ssdWearStatus);
    object.read("percent_endurance_used", disk.percentEnduranceUsed);
    object.read("life_remaining", disk.lifeRemaining);
    object.read("disk_statistics", disk.diskStatistics);
}

static void readKeys(Object& object, SpareDisk& spare) {
    object.read("id", spare.id);
    object.read("replaces", spare.replaces);
}

static void readKeys(Object& object, LogicalDisk& disk) {
    object.read("serial_number", disk.serialNumber);
    object.read("logical_volume_number", disk.logicalVolumeNumber);
    object.read("drive_label", disk.driveLabel);
    object.read("os_name", disk.osName);
    object.read("status", disk.status);
    object.read("tolerance", disk.tolerance);
    object.read("block_size", disk.blockSize);
    object.read("total_blocks", disk.totalBlocks);
    object.read("stripe_size", disk.stripeSize);
    object.read("consumed_physical_bytes", disk.consumedPhysicalBytes);
    object.read("deleteable", disk.deleteable);
    object.read("accelerator_status", disk.acceleratorStatus);
    object.read("encryption_status", disk.encryptionStatus);
    object.read("percent_complete", disk.percentComplete);
    object.read("rapid_parity_percent_complete", disk.rapidParityPercentComplete);
    object.read("ssd_trove_path_status", disk.ssdTrovePathStatus);
    object.read("logical_volume_type", disk.logicalVolumeType);
    object.read("related_lun", disk.relatedLun);
    object.read("cache_volume_cache_state", disk.cacheVolumeCacheState);
    object.read("data_disks", disk.dataDisks);
    object.read("spare_disks", disk.spareDisks);
    object.read("at_least_one_spare_available", disk.atLeastOneSpareAvailable);
}

static void readKeys(Object& object, License& license) {
    object.read("name", license.name);
    object.read("version", license.version);
    object.read("supported", license.supported);
    object.read("operational_status", license.operationalStatus);
    object.read("license_type", license.licenseType);
    object.read("install_date", license.installDate);
    object.read("valid_days_since_install", license.validDaysSinceInstall);
    object.read("identity_info_type", license.identityInfoType);
    object.read("identity_info_value", license.identityInfoValue);
}

static void readKeys(Object& object, Physloc& physloc) {
    object.read("type", physloc.type);
    object.read("slot", physloc.slot);
}

static void readKeys(Object& object, ControllerData& data) {
    object.read("controller_serial_number", data.controllerSerialNumber);
    object.read("manufacturer", data.manufacturer);
    object.read("model", data.model);
    object.read("fw_version", data.fwVersion);
    object.read("driver_name", data.driverName);
    object.read("driver_version", data.driverVersion);
    object.read("physloc", data.physloc);
    object.read("pci_slot_number", data.pciSlotNumber);
    object.read("ta_ports", data.taPorts);
    object.read("controller_type", data.controllerType);
    object.read("controller_status", data.controllerStatus);
    object.read("controller_operational_status", data.controllerOperationalStatus);
    object.read("controller_temperature", data.controllerTemperature);
    object.read("qpx_supported_type", data.qpxSupportedType);
    object.read("rebuild_priority", data.rebuildPriority);
    object.read("expand_priority", data.expandPriority);
    object.read("number_of_sas_ports", data.numberOfSasPorts);
    object.read("number_of_sas_internal_ports", data.numberOfSasInternalPorts);
    object.read("number_of_sas_external_ports", data.numberOfSasExternalPorts);
    object.read("number_of_scsi_buses", data.numberOfScsiBuses);
    object.read("battery_status", data.batteryStatus);
    object.read("super_cap_temperature", data.superCapTemperature);
    object.read("cache_board_present", data.cacheBoardPresent);
    object.read("cache_has_battery", data.cacheHasBattery);
    object.read("cache_backup_power_source", data.cacheBackupPowerSource);
    object.read("cache_serial_number", data.cacheSerialNumber);
    object.read("cache_status", data.cacheStatus);
    object.read("cache_state", data.cacheState);
    object.read("cache_operational_status", data.cacheOperationalStatus);
    object.read("cache_module_temperature", data.cacheModuleTemperature);
    object.read("cache_parity_read_errors", data.cacheParityReadErrors);
    object.read("cache_parity_write_errors", data.cacheParityWriteErrors);
    object.read("cache_size_in_bytes", data.cacheSizeInBytes);
    object.read("extended_cache_size_total", data.extendedCacheSizeTotal);
    object.read("cache_read_percent", data.cacheReadPercent);
    object.read("cache_write_percent", data.cacheWritePercent);
    object.read("split_cache_supported", data.splitCacheSupported);
    object.read("cache_size_total", data.cacheSizeTotal);
    object.read("split_read_size", data.splitReadSize);
    object.read("split_write_size", data.splitWriteSize);
    object.read("read_cache_status", data.readCacheStatus);
    object.read("encryption_status", data.encryptionStatus);
    object.read("encryption_self_test_status", data.encryptionSelfTestStatus);
    object.read("encryption_csp_nvram_status", data.encryptionCspNvramStatus);
    object.read("encrypt_cntlr_pwd_set_status", data.encryptCntlrPwdSetStatus);
    object.read("encrypt_crypto_officer_pwd_set_status", data.encryptCryptoOfficerPwdSetStatus);
    object.read("encrypted_cntlr_pwd_avail_status", data.encryptedCntlrPwdAvailStatus);
    object.read("encrypt_fw_lock_status", data.encryptFwLockStatus);
    object.read("encrypt_ld_creation_policy", data.encryptLdCreationPolicy);
    object.read("unencrypt_ld_creation_policy", data.unencryptLdCreationPolicy);
    object.read("hba_mode_supported", data.hbaModeSupported);
    object.read("hba_mode_enabled", data.hbaModeEnabled);
    object.read("sanitize_erase_supported", data.sanitizeEraseSupported);
    object.read("supports_trove_carrier_authentication", data.supportsTroveCarrierAuthentication);
}

static void readKeys(Object& object, Controller& controller) {
    readKeys(object, controller.data);
    object.read("identify_fails", controller.identifyFails);
    object.read("licenses", controller.licenses);
    object.read("enclosures", controller.enclosures);
    object.read("physical_disks", controller.physicalDisks);
    object.read("logical_disks", controller.logicalDisks);
    checkConsistency(controller, object.place());
}

static void readKeys(Object& object, HypervisorImage& image) {
    object.read("element_name", image.elementName);
    object.read("last_start_time", image.lastStartTime);
}

static void readKeys(Object& object, Led& led) {
    object.read("type", led.type);
    object.read("state", led.state);
}

static void readKeys(Object& object, Blade& blade) {
    object.read("chassis_product_name", blade.chassisProductName);
    object.read("manufacturer", blade.manufacturer);
    object.read("chassis_serial_number", blade.chassisSerialNumber);
    object.read("chassis_sku_number", blade.chassisSkuNumber);
    object.read("chassis_version", blade.chassisVersion);
    object.read("chassis_oem_information", blade.chassisOemInformation);
    object.read("chassis_type", blade.chassisType);
}

static void readKeys(Object& object, Server& server) {
    object.read("manufacturer", server.manufacturer);
    object.read("system_product_name", server.systemProductName);
    object.read("system_product_id", server.systemProductId);
    object.read("system_serial_number", server.systemSerialNumber);
    object.read("system_sku_number", server.systemSkuNumber);
    object.read("system_hw_version", server.systemHwVersion);
    object.read("system_asset_tag", server.systemAssetTag);
    object.read("system_uuid", server.systemUuid);
    object.read("system_mac_address", server.systemMacAddress);
    object.read("system_correlatable_id", server.systemCorrelatableId);
    object.read("system_virtual_serial_number", server.systemVirtualSerialNumber);
    object.read("system_virtual_uuid", server.systemVirtualUuid);
    object.read("chassis_type", server.chassisType);
    object.read("chassis_type_description", server.chassisTypeDescription);
    object.read("tpm_status", server.tpmStatus);
    object.read("can_system_be_reset", server.canSystemBeReset);
    object.read("is_stormkite", server.isStormkite);
    object.read("partition_number", server.partitionNumber);
    object.read("primary_owner_name", server.primaryOwnerName);
    object.read("primary_owner_contact", server.primaryOwnerContact);
    object.read("primary_owner_pager", server.primaryOwnerPager);
    object.read("secondary_owner_name", server.secondaryOwnerName);
    object.read("secondary_owner_contact", server.secondaryOwnerContact);
    object.read("secondary_owner_pager", server.secondaryOwnerPager);
    object.read("included_in_solution", server.includedInSolution);
    object.read("solution_name", server.solutionName);
    object.read("host_os_name", server.hostOsName);
    object.read("host_os_description", server.hostOsDescription);
    object.read("host_os_version", server.hostOsVersion);
    object.read("os_type", server.osType);
    object.read("other_type_description", server.otherTypeDescription);
    object.read("shutdown_cause", server.shutdownCause);
    object.read("post_err_occurred", server.postErrOccurred);
    object.read("post_error_codes", server.postErrorCodes);
    object.read("post_error_messages", server.postErrorMessages);
    object.read("cpld_firmware_versions", server.cpldFirmwareVersions);
    object.read("rz_chassis_cpld", server.rzChassisCpld);
    object.read("leds", server.leds);
    object.read("blades", server.blades);
}

static void readKeys(Object& object, SystemFirmware& firmware) {
    object.read("caption", firmware.caption);
    object.read("element_name", firmware.elementName);
    object.read("version", firmware.version);
    object.read("majmin_version", firmware.majminVersion);
    object.read("identity_info", firmware.identityInfo);
    object.read("boot_indicator", firmware.bootIndicator);
    object.read("active", firmware.active);
    object.read("release_date", firmware.releaseDate);
}

static void readKeys(Object& object, Machine& machine) {
    object.read("hypervisor_images", machine.hypervisorImages);
    object.read("server", machine.server);
    object.read("system_firmware", machine.systemFirmware);
    object.read("controllers", machine.controllers);
}

Machine readMachine(std::string_view text, std::string_view file) {
    Json document = parseJson(text, file);
    Machine machine;
    readValue(document, Place(file), machine);
    return machine;
}

} // namespace ZOT::Inventory
