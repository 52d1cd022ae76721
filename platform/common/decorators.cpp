/*
 * Wraps a provider in layers that share its interface. Each request method of the base layer
 * bundles the call to the inner provider into a function and hands it to the virtual method
 * around, so a layer that logs or measures overrides that one method and covers all the forwarded
 * requests. The auto-start layer instead overrides three request methods, because it sometimes
 * answers by itself. Exceptions carry the failure status, so layers that catch them must throw
 * them on.
 */
#include "common/decorators.h"

#include <chrono>
#include <utility>

namespace ZOT {

// The factory runs while this base is being built, before the derived layer's own members exist.
// If it throws, the outer layer is not created either.
ProviderDecorator::ProviderDecorator(CmpiBroker broker, const Logger& logger, ProviderFactory createInner)
    : logger_(logger), inner_(createInner(broker, logger)) {}

void ProviderDecorator::enumInstanceNames(const CmpiContext& context, const CmpiObjectPath& classPath,
                                          CmpiObjectPathResult& result) {
    // Capturing by reference and passing the path's address is fine as long as around calls the
    // function before it returns, not later or on another thread.
    around({"enumInstanceNames", &classPath}, [&] { inner_->enumInstanceNames(context, classPath, result); });
}

void ProviderDecorator::enumInstances(const CmpiContext& context, const CmpiObjectPath& classPath,
                                      CmpiInstanceResult& result) {
    around({"enumInstances", &classPath}, [&] { inner_->enumInstances(context, classPath, result); });
}

void ProviderDecorator::getInstance(const CmpiContext& context, const CmpiObjectPath& path,
                                    CmpiInstanceResult& result) {
    around({"getInstance", &path}, [&] { inner_->getInstance(context, path, result); });
}

void ProviderDecorator::associators(const CmpiContext& context, const CmpiObjectPath& path,
                                    const CmpiAssociationFilter& filter, CmpiInstanceResult& result) {
    around({"associators", &path}, [&] { inner_->associators(context, path, filter, result); });
}

void ProviderDecorator::associatorNames(const CmpiContext& context, const CmpiObjectPath& path,
                                        const CmpiAssociationFilter& filter, CmpiObjectPathResult& result) {
    around({"associatorNames", &path}, [&] { inner_->associatorNames(context, path, filter, result); });
}

void ProviderDecorator::references(const CmpiContext& context, const CmpiObjectPath& path,
                                   const CmpiAssociationFilter& filter, CmpiInstanceResult& result) {
    around({"references", &path}, [&] { inner_->references(context, path, filter, result); });
}

void ProviderDecorator::referenceNames(const CmpiContext& context, const CmpiObjectPath& path,
                                       const CmpiAssociationFilter& filter, CmpiObjectPathResult& result) {
    around({"referenceNames", &path}, [&] { inner_->referenceNames(context, path, filter, result); });
}

std::uint32_t ProviderDecorator::invokeMethod(const CmpiContext& context, const CmpiObjectPath& path,
                                              const CmpiName& method, const CmpiArgs& arguments) {
    // The function given to around returns nothing, so the method's return value comes out through
    // this variable. It stays 0 only if a layer returns without passing the request on; an
    // exception skips the return altogether.
    std::uint32_t result = 0;
    around({method.str(), &path}, [&] { result = inner_->invokeMethod(context, path, method, arguments); });
    return result;
}

void ProviderDecorator::authorizeFilter(const CmpiContext& context) {
    // These requests concern no object, so the path stays null and the log shows the operation
    // alone.
    around({"authorizeFilter"}, [&] { inner_->authorizeFilter(context); });
}

void ProviderDecorator::mustPoll(const CmpiContext& context) {
    around({"mustPoll"}, [&] { inner_->mustPoll(context); });
}

void ProviderDecorator::activateFilter(const CmpiContext& context) {
    around({"activateFilter"}, [&] { inner_->activateFilter(context); });
}

void ProviderDecorator::deActivateFilter(const CmpiContext& context) {
    around({"deActivateFilter"}, [&] { inner_->deActivateFilter(context); });
}

void ProviderDecorator::enableIndications(const CmpiContext& context) {
    around({"enableIndications"}, [&] { inner_->enableIndications(context); });
}

void ProviderDecorator::disableIndications(const CmpiContext& context) {
    around({"disableIndications"}, [&] { inner_->disableIndications(context); });
}

void ProviderDecorator::cleanup(const CmpiContext& context) {
    around({"cleanup"}, [&] { inner_->cleanup(context); });
}

// The plain layer adds nothing; derived layers override this.
void ProviderDecorator::around(const Request&, const std::function<void()>& passOn) {
    passOn();
}

std::string ProviderDecorator::Request::str() const {
    return std::string(operation) + (path ? ' ' + path->str() : "");
}

void LoggedProvider::around(const Request& request, const std::function<void()>& passOn) {
    // With info logging off, the request text is never built and the request goes straight on.
    if (!logger().infoEnabled()) {
        return passOn();
    }
    logger().info("%s", request.str());
    try {
        passOn();
    } catch (...) {
        // Catches everything, not only CmpiStatus, so that each failed request leaves a line. The
        // bare throw passes on the same exception, so outer layers see the original status.
        logger().info("%s: %s", request.operation, CmpiCpp::currentStatus().str());
        throw;
    }
    // Reached only when passOn returned normally. The path is not repeated, as the first line
    // already gave it.
    logger().info("%s: status 0", request.operation);
}

void PerfmonDecorator::around(const Request& request, const std::function<void()>& passOn) {
    // A steady clock never runs backwards, so a change of the system time cannot distort the
    // duration.
    const auto start = std::chrono::steady_clock::now();
    const auto logDuration = [&] {
        const auto duration = std::chrono::steady_clock::now() - start;
        // Dividing one duration by another gives a plain count, rounded towards zero: 1,999
        // nanoseconds are logged as 1 microsecond.
        logger().info("%s took %d microseconds", request.str(), duration / std::chrono::microseconds(1));
    };
    try {
        passOn();
    } catch (...) {
        // Failed requests are timed too, and the exception then continues outwards.
        logDuration();
        throw;
    }
    logDuration();
}

AutostartDecorator::AutostartDecorator(CmpiBroker broker, const Logger& logger,
                                       std::unique_ptr<CmpiManagedInstance> autoStart,
                                       ProviderFactory createInner)
    : ProviderDecorator(broker, logger, createInner), autoStart_(std::move(autoStart)) {}

void AutostartDecorator::enumInstanceNames(const CmpiContext& context, const CmpiObjectPath& classPath,
                                           CmpiObjectPathResult& result) {
    // This class has exactly one instance, held here, so the inner provider is not asked.
    if (isAutoStartClass(classPath)) {
        result.returnObjectPath(autoStart_->getPath());
    } else {
        ProviderDecorator::enumInstanceNames(context, classPath, result);
    }
}

void AutostartDecorator::enumInstances(const CmpiContext& context, const CmpiObjectPath& classPath,
                                       CmpiInstanceResult& result) {
    if (isAutoStartClass(classPath)) {
        result.returnInstance(autoStart_->getInstance());
    } else {
        ProviderDecorator::enumInstances(context, classPath, result);
    }
}

void AutostartDecorator::getInstance(const CmpiContext& context, const CmpiObjectPath& path,
                                     CmpiInstanceResult& result) {
    // There are three cases: another class or namespace goes inwards, the exact path gets the
    // instance, and a path of this class with other keys is answered as not found without asking
    // the inner provider.
    if (!isAutoStartClass(path)) {
        ProviderDecorator::getInstance(context, path, result);
    } else if (path == autoStart_->getPath()) {
        result.returnInstance(autoStart_->getInstance());
    } else {
        throw CmpiStatus(CmpiRC::notFound);
    }
}

bool AutostartDecorator::isAutoStartClass(const CmpiObjectPath& path) const {
    // An exact match on class and namespace, not on ancestry: the same class name in another
    // namespace is passed inwards.
    return path.getClassName() == autoStart_->getClassName() &&
           path.getNameSpace() == autoStart_->getNameSpace();
}

} // namespace ZOT
