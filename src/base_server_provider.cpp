/*
 * Fills in the constants that make the shared entry code into the base server provider's library,
 * including the function that creates the innermost provider.
 */
#include "entry/deliverable.h"
#include "include/constants.h"
#include "server/provider.h"

#include <memory>

namespace ZOT {
namespace {

std::unique_ptr<CmpiProvider> createPlainProvider(CmpiBroker broker, const Logger& logger) {
    return std::make_unique<ZOTBaseServerProvider>(broker, logger);
}

} // namespace

// constinit has the values in place before any constructor runs at load time.
constinit const Deliverable deliverable{
    .providerName = serverProviderName,
    .autoStartClassName = "ZOT_AutoStartBaseServer",
    .pollIntervalStagger = 0,
    .createPlainProvider = createPlainProvider,
};

} // namespace ZOT
