// The four functions that a provider library exports, and the layers of the provider behind them.

#include "cmpi/cmpi.h"
#include "cmpicpp/provider_bridge.h"
#include "common/class_catalogue.h"
#include "common/decorators.h"
#include "common/zot_util.h"
#include "entry/auto_start.h"
#include "entry/deliverable.h"

#include <exception>
#include <memory>

namespace ZOT {
namespace {

using CmpiCpp::CmpiInterface;
using CmpiCpp::CmpiProviderBridge;

std::unique_ptr<CmpiProvider> createPerfmonProvider(CmpiBroker broker, const Logger& logger) {
    return std::make_unique<PerfmonDecorator>(broker, logger, deliverable.createPlainProvider);
}

std::unique_ptr<CmpiProvider> createAutostartProvider(CmpiBroker broker, const Logger& logger) {
    return std::make_unique<AutostartDecorator>(
        broker, logger, std::make_unique<AutoStartInstance>(logger, providerNamespace),
        ZOTUtil::PerfmonEnabled() ? createPerfmonProvider : deliverable.createPlainProvider);
}

std::unique_ptr<CmpiProvider> createProvider(CmpiBroker broker, const char* name) {
    return std::make_unique<LoggedProvider>(broker, Logger(name), createAutostartProvider);
}

void logMishap(const CmpiStatus& status) {
    Logger(deliverable.providerName).error("request failed: %s", status.str());
}

/// sfcb fetches a class when a provider process makes its first instance of it: an up-call, which waits
/// behind a delivery in flight, while one mutex of the process that every instance takes is held. So each
/// class that the provider can hand over is made once, before anything can deliver.
void makeEveryClass(CmpiBroker broker) noexcept {
    try {
        const Logger logger(deliverable.providerName);
        const CmpiMBService service(broker);
        for (const CmpiObjectPath& classPath : classesHandedOverBy(deliverable.providerName)) {
            try {
                service.makeInstance(classPath);
            } catch (const CmpiStatus& status) {
                logger.warn("cannot make an instance of %s ahead of the answers: %s",
                            classPath.getClassName().str(), status.str());
            }
        }
    } catch (...) {
        // Out of memory even for the list: each class is then fetched at its first answer.
    }
}

/// The registry. A library serves one name, however it is spelt, so it has one entry: two providers would
/// each raise every alert.
CmpiProviderBridge* lookupProvider(CmpiBroker broker, const char* name, CmpiInterface interface) {
    if (name == nullptr || !CmpiCpp::equalIgnoringCase(name, deliverable.providerName)) {
        return nullptr;
    }
    static CmpiProviderBridge bridge(deliverable.providerName, logMishap, makeEveryClass);
    bridge.incRefcount(interface, broker, [&] { return createProvider(broker, name); });
    return &bridge;
}

/// Call it only in a handler.
void logFailedCreation(const char* factory, const char* name) {
    const Logger logger(name);
    try {
        throw;
    } catch (const CmpiStatus& status) {
        logger.error("%s: %s constructor threw CmpiStatus exception: %s", factory, name, status.str());
    } catch (const std::exception& exception) {
        logger.error("%s: %s constructor threw std::exception: %s", factory, name, exception.what());
    } catch (...) {
        logger.error("%s: %s constructor threw unknown exception", factory, name);
    }
}

/// Object managers preset the factory's status to OK and take null as the failure.
template <class MI>
MI* createMI(const char* factory, const CMPIBroker* broker, const char* name, CmpiInterface interface,
             MI* (CmpiProviderBridge::*getMI)()) noexcept {
    try {
        try {
            CmpiProviderBridge* bridge = lookupProvider({broker}, name, interface);
            return bridge ? (bridge->*getMI)() : nullptr;
        } catch (...) {
            logFailedCreation(factory, name);
        }
    } catch (...) {
        // Out of memory even for the log line.
    }
    return nullptr;
}

} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier): the standard's names.
#pragma GCC visibility push(default)
extern "C" {

CMPIInstanceMI* _Generic_Create_InstanceMI(const CMPIBroker* broker, const CMPIContext*, const char* name,
                                           CMPIStatus*) {
    return createMI("_Generic_Create_InstanceMI", broker, name, CmpiInterface::instance,
                    &CmpiProviderBridge::getInstanceMI);
}

CMPIAssociationMI* _Generic_Create_AssociationMI(const CMPIBroker* broker, const CMPIContext*,
                                                 const char* name, CMPIStatus*) {
    return createMI("_Generic_Create_AssociationMI", broker, name, CmpiInterface::association,
                    &CmpiProviderBridge::getAssociationMI);
}

CMPIMethodMI* _Generic_Create_MethodMI(const CMPIBroker* broker, const CMPIContext*, const char* name,
                                       CMPIStatus*) {
    return createMI("_Generic_Create_MethodMI", broker, name, CmpiInterface::method,
                    &CmpiProviderBridge::getMethodMI);
}

CMPIIndicationMI* _Generic_Create_IndicationMI(const CMPIBroker* broker, const CMPIContext*, const char* name,
                                               CMPIStatus*) {
    return createMI("_Generic_Create_IndicationMI", broker, name, CmpiInterface::indication,
                    &CmpiProviderBridge::getIndicationMI);
}

} // extern "C"
#pragma GCC visibility pop
// NOLINTEND(bugprone-reserved-identifier)

} // namespace ZOT
