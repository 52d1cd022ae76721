/*
 * Publishes product records for the server as a whole and for its blades. The two product classes
 * differ only in the valuesOf overload that picks their texts at construction; ProductRecord then
 * builds the path and the instance from the stored values. A text that was not delivered adds no
 * key to the path.
 */
#include "server/product.h"

#include "common/properties.h"

#include <utility>

namespace ZOT {
namespace {

ProductRecord::Values valuesOf(const ComputerSystemMRADataObject& system) {
    return {.vendor = system.getManufacturer(),
            .name = system.getSystemProductName(),
            .skuNumber = system.getSystemSKUNumber(),
            .identifyingNumber = system.getSystemSerialNumber(),
            .version = system.getSystemHWVersion()};
}

// Vendor and serial number come from the chassis record in both cases; name, SKU and version do so
// only when isBlade is true. A blade with chassis version "A1" thus has both Name and Version
// "A1", while otherwise these are the system's product name and hardware version.
ProductRecord::Values valuesOf(const ComputerSystemMRADataObject& system,
                               const ComputerSystemChassisMRADataObject& blade) {
    const bool isBlade = system.get_isStormkite();
    // A blade's version is its name too, on purpose: the name is a key, and clients hold paths with it.
    return {.vendor = blade.getManufacturer(),
            .name = isBlade ? blade.getChassisVersion() : system.getSystemProductName(),
            .skuNumber = isBlade ? blade.getChassisSKUNumber() : system.getSystemSKUNumber(),
            .identifyingNumber = blade.getChassisSerialNumber(),
            .version = isBlade ? blade.getChassisVersion() : system.getSystemHWVersion()};
}

// Tests for presence, not for content: a delivered but empty text still becomes a key.
void addKeyIfDelivered(CmpiObjectPath& path, const char* name, const std::optional<std::string>& text) {
    if (text) {
        path.addKey(name, *text);
    }
}

} // namespace

ProductRecord::ProductRecord(const Logger& logger, std::string_view nameSpace, std::string_view className,
                             Values values)
    : CmpiManagedInstance(logger, nameSpace, className), values_(std::move(values)) {}

// The SKU number is not a key, so products that differ only in it have the same path.
CmpiObjectPath ProductRecord::getPath() const {
    CmpiObjectPath path = makePath();
    addKeyIfDelivered(path, "Vendor", values_.vendor);
    addKeyIfDelivered(path, "Name", values_.name);
    addKeyIfDelivered(path, "IdentifyingNumber", values_.identifyingNumber);
    addKeyIfDelivered(path, "Version", values_.version);
    return path;
}

// Starts from the path and then offers the same texts as properties, with the SKU number in
// addition.
CmpiInstance ProductRecord::getInstance() const {
    CmpiInstance instance(getPath());
    addIfDelivered(instance, "Vendor", values_.vendor);
    addIfDelivered(instance, "Name", values_.name);
    addIfDelivered(instance, "SKUNumber", values_.skuNumber);
    addIfDelivered(instance, "IdentifyingNumber", values_.identifyingNumber);
    addIfDelivered(instance, "Version", values_.version);
    return instance;
}

// valuesOf runs before the base is constructed and returns values of its own, so neither the
// system nor the blade reference is kept.
ZOT_ServerProduct::ZOT_ServerProduct(const Logger& logger, std::string_view nameSpace,
                                     const ComputerSystemMRADataObject& system,
                                     const ComputerSystemChassisMRADataObject& blade)
    : ProductRecord(logger, nameSpace, className, valuesOf(system, blade)) {}

// Uses the overload without a blade, so its name is the system's product name even where the
// blades' products are named by chassis version.
ZOT_AggregateProduct::ZOT_AggregateProduct(const Logger& logger, std::string_view nameSpace,
                                           const ComputerSystemMRADataObject& system)
    : ProductRecord(logger, nameSpace, className, valuesOf(system)) {}

} // namespace ZOT
