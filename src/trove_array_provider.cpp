/*
 * Fills in the record that names the provider, its auto-start class and its poll stagger, and
 * points to the function that makes it.
 */
#include "entry/deliverable.h"
#include "include/constants.h"
#include "storage/core/provider.h"

#include <memory>

namespace ZOT {
namespace {

std::unique_ptr<CmpiProvider> createPlainProvider(CmpiBroker broker, const Logger& logger) {
    return std::make_unique<ZOTTroveArrayProvider>(broker, logger);
}

} // namespace

// With constinit, the record is complete before any dynamic initialiser runs.
constinit const Deliverable deliverable{
    .providerName = storageProviderName,
    .autoStartClassName = "ZOT_AutoStartTroveArray",
    .pollIntervalStagger = 18,
    .createPlainProvider = createPlainProvider,
};

} // namespace ZOT
