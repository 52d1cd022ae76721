// The layers around a provider object.
#pragma once

#include "common/cim.h"
#include "common/logger.h"
#include "common/managed_instance.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace ZOT {

using ProviderFactory = std::unique_ptr<CmpiProvider> (*)(CmpiBroker broker, const Logger& logger);

/// Makes the next inner layer at once, and passes every request on to it.
class ProviderDecorator : public CmpiProvider {
public:
    // The factory is a plain function pointer, so a lambda given here must not capture anything.
    // What it makes may itself be a decorator, which is how layers nest: a logging layer can make
    // a timing layer, which makes the real provider.
    ProviderDecorator(CmpiBroker broker, const Logger& logger, ProviderFactory createInner);

    // Every request has to be overridden here. One that was left out would run the version
    // inherited from CmpiProvider in the outermost layer and never reach the inner ones.
    void enumInstanceNames(const CmpiContext& context, const CmpiObjectPath& classPath,
                           CmpiObjectPathResult& result) override;
    void enumInstances(const CmpiContext& context, const CmpiObjectPath& classPath,
                       CmpiInstanceResult& result) override;
    void getInstance(const CmpiContext& context, const CmpiObjectPath& path,
                     CmpiInstanceResult& result) override;
    void associators(const CmpiContext& context, const CmpiObjectPath& path,
                     const CmpiAssociationFilter& filter, CmpiInstanceResult& result) override;
    void associatorNames(const CmpiContext& context, const CmpiObjectPath& path,
                         const CmpiAssociationFilter& filter, CmpiObjectPathResult& result) override;
    void references(const CmpiContext& context, const CmpiObjectPath& path,
                    const CmpiAssociationFilter& filter, CmpiInstanceResult& result) override;
    void referenceNames(const CmpiContext& context, const CmpiObjectPath& path,
                        const CmpiAssociationFilter& filter, CmpiObjectPathResult& result) override;
    std::uint32_t invokeMethod(const CmpiContext& context, const CmpiObjectPath& path, const CmpiName& method,
                               const CmpiArgs& arguments) override;
    void authorizeFilter(const CmpiContext& context) override;
    void mustPoll(const CmpiContext& context) override;
    void activateFilter(const CmpiContext& context) override;
    void deActivateFilter(const CmpiContext& context) override;
    void enableIndications(const CmpiContext& context) override;
    void disableIndications(const CmpiContext& context) override;
    void cleanup(const CmpiContext& context) override;

protected:
    // Describes the request for the length of one call. It holds a view and a pointer, not copies,
    // so a layer must not keep it after around returns.
    struct Request {
        std::string_view operation;
        // Null for requests that name no object, such as cleanup, so check it before use.
        const CmpiObjectPath* path = nullptr;

        // The operation, followed by a space and the path if there is one.
        std::string str() const;
    };

    /// What the layer does around every request.
    virtual void around(const Request& request, const std::function<void()>& passOn);

    const Logger& logger() const { return logger_; }

private:
    // Declared before the inner provider and therefore destroyed after it.
    Logger logger_;
    // The sole owner of the next layer, so destroying the outermost layer takes down the whole
    // chain.
    std::unique_ptr<CmpiProvider> inner_;
};

/// Logs each request and its status.
class LoggedProvider final : public ProviderDecorator {
public:
    using ProviderDecorator::ProviderDecorator;

private:
    // Logs only at info level, and passes a failure on after logging it.
    void around(const Request& request, const std::function<void()>& passOn) override;
};

/// Logs how long each request took.
class PerfmonDecorator final : public ProviderDecorator {
public:
    using ProviderDecorator::ProviderDecorator;

private:
    // The time includes every layer further in, so the place in the chain decides what is
    // measured.
    void around(const Request& request, const std::function<void()>& passOn) override;
};

/// Answers for the auto-start instance, which tells the host how often to call "PerformWork".
class AutostartDecorator final : public ProviderDecorator {
public:
    // Takes ownership of the instance, which must not be null: each of the overrides below
    // dereferences it without a check.
    AutostartDecorator(CmpiBroker broker, const Logger& logger,
                       std::unique_ptr<CmpiManagedInstance> autoStart, ProviderFactory createInner);

    // These override the requests themselves and not around, which has no access to the result and
    // so could not answer in place of the inner provider. Requests not overridden here,
    // association requests included, go inwards even when they name the auto-start instance.
    void enumInstanceNames(const CmpiContext& context, const CmpiObjectPath& classPath,
                           CmpiObjectPathResult& result) override;
    void enumInstances(const CmpiContext& context, const CmpiObjectPath& classPath,
                       CmpiInstanceResult& result) override;
    void getInstance(const CmpiContext& context, const CmpiObjectPath& path,
                     CmpiInstanceResult& result) override;

private:
    bool isAutoStartClass(const CmpiObjectPath& path) const;

    std::unique_ptr<CmpiManagedInstance> autoStart_;
};

} // namespace ZOT
