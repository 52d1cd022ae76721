#include "entry/deliverable.h"
#include "storage/core/provider.h"

#include <memory>

namespace ZOT {
namespace {

std::unique_ptr<CmpiProvider> createPlainProvider(CmpiBroker broker, const Logger& logger) {
    return std::make_unique<ZOTTroveArrayProvider>(broker, logger);
}

} // namespace

constinit const Deliverable deliverable{
    .providerName = "ZOTTroveArray",
    .autoStartClassName = "ZOT_AutoStartTroveArray",
    .pollIntervalStagger = 18,
    .createPlainProvider = createPlainProvider,
};

} // namespace ZOT
