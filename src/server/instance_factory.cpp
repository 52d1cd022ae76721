/*
 * Builds the server's objects in a local collection and moves on to the store only at the end.
 * populate reads the computer-system source, notes the boot report, makes the server's objects and
 * then adds the system firmware from a source of its own. Associations take references to objects
 * already made, so the parts are made before their links. The computer-system source is kept as a
 * member because ZOT_ComputerSystem is built with it and makeBlades walks its blades.
 */
#include "server/instance_factory.h"

#include "common/zot_util.h"
#include "mra/system_firmware.h"
#include "server/chassis.h"
#include "server/cpld_firmware.h"
#include "server/operating_system.h"
#include "server/product.h"
#include "server/provider_identity.h"
#include "server/system_firmware.h"

#include <cstdint>
#include <new>
#include <stdexcept>
#include <string>

namespace ZOT {
namespace {

// Translates only std::bad_alloc, using the same text for the log and for the status that the
// caller gets. Whatever else the step throws passes through unchanged.
template <class Step>
void failIfOutOfMemory(const Logger& logger, const char* text, Step step) {
    try {
        step();
    } catch (const std::bad_alloc&) {
        logger.error("%s", text);
        throw CmpiStatus(CmpiRC::systemError, text);
    }
}

// If createInstances throws halfway, the store is cleared so that no partial set remains. The bare
// throw keeps the exception's type, so failIfOutOfMemory around it can still recognise
// std::bad_alloc.
void fillOrLeaveEmpty(MemberStore& store, ManagedInstances& made) {
    try {
        store.createInstances(made);
    } catch (...) {
        store.clear();
        throw;
    }
}

// The chassis is returned so that makeBlades can link a product to it. The package needs both ends
// and therefore comes second.
const ZOT_ComputerSystemChassis& makeChassis(ManagedInstances& made,
                                             const ComputerSystemChassisMRADataObject& blade,
                                             const ComputerSystemMRADataObject& data,
                                             const ZOT_ComputerSystem& system) {
    const auto& chassis = made.make<ZOT_ComputerSystemChassis>(blade, data);
    made.make<ZOT_ComputerSystemPackage>(chassis, system, data);
    return chassis;
}

// Makes one firmware object for each version, numbered from 0, with two associations to the
// system. An empty version list makes nothing, and a missing product name is passed on as empty
// text.
void makeCPLDFirmware(ManagedInstances& made, const ComputerSystemMRADataObject& data,
                      const ZOT_ComputerSystem& system) {
    const CPLDFirmwareVersions devices = data.getCPLDFirmwareVersion();
    const std::string productName = data.getSystemProductName().value_or("");
    for (std::uint32_t index = 0; index < devices.versions.size(); ++index) {
        const auto& firmware =
            made.make<ZOT_CPLDFirmware>(devices.versions[index], index, devices.rzChassisCPLD, productName);
        made.make<ZOT_CPLDElementFirmwareIdentity>(system, firmware);
        made.make<ZOT_CPLDInstalledFirmwareIdentity>(firmware, system);
    }
}

} // namespace

void ServerInstanceFactory::populate(MemberStore& store) {
    logger_.info("_cmpiManagedInstanceFactory");
    constexpr const char* noObjects = "_cmpiManagedInstanceFactory failed to create objects!";
    // The objects collect here first, so an exception before the last step leaves the store
    // untouched.
    ManagedInstances made(logger_, providerNamespace);
    // Without data the server's objects are left out, but the system firmware is still made and
    // the store still filled.
    if (const auto data = readComputerSystem()) {
        failIfOutOfMemory(logger_, noObjects, [&] {
            readBootReport(*data);
            makeServer(made, *data);
        });
    }
    failIfOutOfMemory(logger_, "_cmpiManagedInstanceFactory failed to create firmware objects!",
                      [&] { makeSystemFirmware(made); });
    failIfOutOfMemory(logger_, noObjects, [&] { fillOrLeaveEmpty(store, made); });
}

std::optional<ComputerSystemMRADataObject> ServerInstanceFactory::readComputerSystem() {
    // An earlier run's source goes first: nothing that it has seen may count for the new one.
    computerSystemMRA_.reset();
    try {
        computerSystemMRA_ = computerSystemMRAFactory(logger_);
    } catch (const std::runtime_error& unreadable) {
        // Rethrowing stops populate altogether, unlike the two cases below, which only leave out
        // the server's objects.
        logger_.error("cannot read the server: %s", unreadable.what());
        throw;
    }
    if (!computerSystemMRA_) {
        logger_.error("failed to create _computerSystemMRA from factory!");
        return std::nullopt;
    }
    std::optional<ComputerSystemMRADataObject> data = computerSystemMRA_->getFirstData();
    if (!data) {
        logger_.error("failed to _computerSystemMRA::getFirstData()");
        return std::nullopt;
    }
    return data;
}

// Adds the hypervisor's identity at the time of the call, so a look-up that succeeds after
// populate still reaches the report.
BootReport ServerInstanceFactory::bootReport() const {
    BootReport report = bootReport_;
    report.hypervisor = hypervisor_->identity();
    return report;
}

void ServerInstanceFactory::readBootReport(const ComputerSystemMRADataObject& data) {
    bootReport_.shutdownCause = data.getShutdownCause();
    bootReport_.postErrorOccurred = data.getPostErrOccurred();
    // Codes and messages are read only when the source reports an error.
    if (bootReport_.postErrorOccurred) {
        logger_.info("Getting post error information");
        bootReport_.postErrorCodes = data.getPostErrorCodes();
        bootReport_.postErrorMessages = data.getPostErrorMessages();
    }
}

// Needs computerSystemMRA_ to be set, which holds once readComputerSystem has returned data. The
// system and the operating system come first because the objects after them refer to them.
void ServerInstanceFactory::makeServer(ManagedInstances& made, const ComputerSystemMRADataObject& data) {
    const auto& system = made.make<ZOT_ComputerSystem>(data, *computerSystemMRA_);
    const auto& operatingSystem = made.make<ZOT_OperatingSystem>(data, hypervisor_);
    made.make<ZOT_RunningOS>(operatingSystem, system);
    made.make<ZOT_InstalledOS>(operatingSystem, system);
    if (data.get_isStormkite()) {
        makeBlades(made, data, system);
    } else {
        // This branch makes a single chassis from a default-constructed chassis record, and no
        // product objects; those come from makeBlades.
        makeChassis(made, ComputerSystemChassisMRADataObject(), data, system);
    }
    const auto& software = made.make<ZOT_ZOTSoftwareIdentity>(data);
    made.make<ZOT_ZOTInstalledSoftwareIdentity>(software, system);
    makeCPLDFirmware(made, data, system);
}

// The aggregate product is made before the loop, so it exists even when no blade is found. Each
// blade then gets a chassis, a package and a product, and the product is linked both to its
// chassis and to the aggregate.
void ServerInstanceFactory::makeBlades(ManagedInstances& made, const ComputerSystemMRADataObject& data,
                                       const ZOT_ComputerSystem& system) {
    const auto& aggregate = made.make<ZOT_AggregateProduct>(data);
    auto blade = computerSystemMRA_->getFirstBladeData();
    // Logs 0 when a first blade was found and 1 when not, next to the constant 0 for success.
    logger_.info("_computerSystemMRA->getFirstBladeData status %d (success %d)", blade ? 0 : 1, 0);
    for (; blade; blade = computerSystemMRA_->getNextBladeData()) {
        const auto& chassis = makeChassis(made, *blade, data, system);
        const auto& product = made.make<ZOT_ServerProduct>(data, *blade);
        made.make<ZOT_ServerProductPhysicalComponent>(chassis, product);
        made.make<ZOT_ProductParentChild>(product, aggregate);
    }
}

void ServerInstanceFactory::makeSystemFirmware(ManagedInstances& made) const {
    const auto images = sfwMRAFactory(logger_);
    if (!images) {
        logger_.error("failed to create System Firmware MRA from factory!");
        return;
    }
    // The links use the system's path and not the ZOT_ComputerSystem object, so they can be made
    // even when the computer-system data was missing.
    const CmpiObjectPath system = ZOTUtil::getComputerSystemPath();
    int index = 0;
    for (auto image = images->getFirstData(); image; image = images->getNextData()) {
        // The increment comes before the use, so the first image gets number 1, whereas the CPLD
        // firmware counts from 0.
        const auto& firmware = made.make<ZOT_SystemFirmware>(*image, ++index);
        made.make<ZOT_SystemElementFirmwareIdentity>(*image, system, firmware);
        made.make<ZOT_SystemInstalledFirmwareIdentity>(system, firmware);
    }
}

} // namespace ZOT
