#pragma once

#include "common/collection_provider.h"

namespace ZOT {

class ZOTBaseServerProvider final : public CollectionProvider {
public:
    ZOTBaseServerProvider(CmpiBroker broker, const Logger& logger) : CollectionProvider(broker, logger) {}

    std::uint32_t invokeMethod(const CmpiContext&, const CmpiObjectPath&, const CmpiName&,
                               const CmpiArgs&) override {
        throw CmpiStatus(CmpiRC::notSupported);
    }
    void activateFilter(const CmpiContext&) override {}
    void enableIndications() override {}
    void disableIndications() override {}

private:
    std::unique_lock<std::mutex> beginRequest(const CmpiContext&) override { return {}; }
};

} // namespace ZOT
