#include "cmpicpp/provider_bridge.h"

#include "cmpicpp/broker_calls.h"
#include "cmpicpp/from_broker.h"
#include "cmpicpp/text.h"
#include "cmpicpp/to_broker.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace CmpiCpp {
namespace {

/// Hands each result to the broker and frees its objects at once.
class BrokerResult : public CmpiInstanceResult, public CmpiObjectPathResult {
public:
    BrokerResult(const CMPIBroker* broker, const CMPIResult* result, const char* const* properties)
        : broker_(broker), result_(result), properties_(properties) {}

    void returnInstance(CmpiInstance instance) override {
        BrokerObjects objects(broker_);
        check(result_->ft->returnInstance(result_, objects.make(instance, properties_)), "returnInstance");
    }

    void returnObjectPath(const CmpiObjectPath& path) override {
        BrokerObjects objects(broker_);
        check(result_->ft->returnObjectPath(result_, objects.make(path)), "returnObjectPath");
    }

    void returnData(std::uint32_t number) const {
        const CMPIValue value{.uint32 = number};
        check(result_->ft->returnData(result_, &value, CMPI_uint32), "returnData");
    }

    void returnDone() const { check(result_->ft->returnDone(result_), "returnDone"); }

private:
    const CMPIBroker* broker_;
    const CMPIResult* result_;
    const char* const* properties_;
};

CmpiName nameOrNone(const char* name) {
    return name ? name : "";
}

CmpiAssociationFilter filterOf(const char* assocClass, const char* resultClass, const char* role,
                               const char* resultRole) {
    return {nameOrNone(assocClass), nameOrNone(resultClass), nameOrNone(role), nameOrNone(resultRole)};
}

/// A provider refuses a request with a CmpiStatus or another std::runtime_error. Call it only in a handler.
bool isMishap() {
    try {
        throw;
    } catch (const BrokerFailure&) {
        return true;
    } catch (const std::runtime_error&) {
        return false;
    } catch (...) {
        return true;
    }
}

/// Call it only in a handler.
CMPIStatus reportCurrentException(const CMPIBroker* broker,
                                  CmpiProviderBridge::MishapLog logMishap) noexcept {
    CMPIStatus report{CMPI_RC_ERR_FAILED, nullptr};
    try {
        const CmpiStatus status = currentStatus();
        report.rc = static_cast<CMPIrc>(status.getRC());
        if (isMishap()) {
            logMishap(status);
        }
        if (const std::string message = printable(status.getMsg()); !message.empty()) {
            report.msg = broker->eft->newString(broker, message.c_str(), nullptr);
        }
    } catch (...) {
        // The code goes without its message.
    }
    return report;
}

} // namespace

/// The functions in the tables.
struct CmpiProviderBridge::Slots {
    using Text = const char*;
    using List = const char**;
    using Context = const CMPIContext*;
    using Result = const CMPIResult*;
    using Path = const CMPIObjectPath*;

    /// Runs the work, and turns whatever it throws into the status.
    template <class Work>
    static CMPIStatus guard(const void* handle, Work work) noexcept {
        // The handle is const in sfcb's headers; the bridge behind it is not.
        auto& bridge = *static_cast<CmpiProviderBridge*>(const_cast<void*>(handle));
        try {
            work(bridge);
            return {CMPI_RC_OK, nullptr};
        } catch (...) {
            return reportCurrentException(bridge.broker_, bridge.logMishap_);
        }
    }

    template <class Work>
    static CMPIStatus answer(const void* handle, Result result, Path path, List properties, Work work) {
        return guard(handle, [&](const CmpiProviderBridge& bridge) {
            const std::shared_ptr<CmpiProvider> provider = bridge.provider();
            BrokerResult results(bridge.broker_, result, properties);
            work(*provider, fromBroker(*path), results);
            results.returnDone();
        });
    }

    template <CmpiInterface interface, class MI>
    static CMPIStatus cleanup(MI* self, Context context, CMPIBoolean terminating) {
        if (terminating == 0) {
            // The last-known state and the subscriptions must survive an idle hour.
            return {CMPI_RC_NEVER_UNLOAD, nullptr};
        }
        return guard(self->hdl, [&](CmpiProviderBridge& bridge) {
            if (const auto leaving = bridge.giveBack(interface)) {
                leaving->cleanup({context});
            }
        });
    }

    template <class... Ignored>
    static CMPIStatus notSupported(CMPIInstanceMI*, Ignored...) {
        return {CMPI_RC_ERR_NOT_SUPPORTED, nullptr};
    }

    static CMPIStatus enumerateInstanceNames(CMPIInstanceMI* self, Context context, Result result,
                                             Path path) {
        return answer(self->hdl, result, path, nullptr,
                      [&](auto& provider, const auto& source, auto& results) {
                          provider.enumInstanceNames({context}, source, results);
                      });
    }

    /// enumerateInstances and getInstance.
    template <auto operation>
    static CMPIStatus instances(CMPIInstanceMI* self, Context context, Result result, Path path,
                                List properties) {
        return answer(self->hdl, result, path, properties,
                      [&](auto& provider, const auto& source, auto& results) {
                          (provider.*operation)({context}, source, results);
                      });
    }

    /// The four association slots differ in their operation and in the parameters that they lack.
    template <auto operation>
    static CMPIStatus associations(CMPIAssociationMI* self, Context context, Result result, Path path,
                                   Text assocClass, Text resultClass, Text role, Text resultRole,
                                   List properties) {
        return answer(self->hdl, result, path, properties,
                      [&](auto& provider, const auto& source, auto& results) {
                          (provider.*operation)({context}, source,
                                                filterOf(assocClass, resultClass, role, resultRole), results);
                      });
    }

    static CMPIStatus associatorNames(CMPIAssociationMI* self, Context context, Result result, Path path,
                                      Text assocClass, Text resultClass, Text role, Text resultRole) {
        return associations<&CmpiProvider::associatorNames>(self, context, result, path, assocClass,
                                                            resultClass, role, resultRole, nullptr);
    }

    static CMPIStatus references(CMPIAssociationMI* self, Context context, Result result, Path path,
                                 Text assocClass, Text role, List properties) {
        return associations<&CmpiProvider::references>(self, context, result, path, assocClass, nullptr, role,
                                                       nullptr, properties);
    }

    static CMPIStatus referenceNames(CMPIAssociationMI* self, Context context, Result result, Path path,
                                     Text assocClass, Text role) {
        return associations<&CmpiProvider::referenceNames>(self, context, result, path, assocClass, nullptr,
                                                           role, nullptr, nullptr);
    }

    static CMPIStatus invokeMethod(CMPIMethodMI* self, Context context, Result result, Path path, Text method,
                                   const CMPIArgs* in, CMPIArgs*) {
        return answer(
            self->hdl, result, path, nullptr, [&](auto& provider, const auto& target, auto& results) {
                const CmpiArgs arguments = in ? fromBroker(*in, target.getNameSpace()) : CmpiArgs();
                results.returnData(provider.invokeMethod({context}, target, nameOrNone(method), arguments));
            });
    }

    template <auto operation, class... Ignored>
    static CMPIStatus filter(CMPIIndicationMI* self, Context context, Ignored...) {
        return guard(self->hdl,
                     [&](const CmpiProviderBridge& bridge) { (*bridge.provider().*operation)({context}); });
    }

    template <auto operation>
    static CMPIStatus switchIndications(CMPIIndicationMI* self, Context context) {
        return guard(self->hdl,
                     [&](const CmpiProviderBridge& bridge) { (*bridge.provider().*operation)({context}); });
    }
};

CmpiProviderBridge::CmpiProviderBridge(const char* providerName, MishapLog logMishap, Preparation prepare)
    : logMishap_(logMishap),
      prepare_(prepare), instanceTable_{.ftVersion = CMPICurrentVersion,
                                        .miVersion = CMPICurrentVersion,
                                        .miName = providerName,
                                        .cleanup = Slots::cleanup<CmpiInterface::instance>,
                                        .enumerateInstanceNames = Slots::enumerateInstanceNames,
                                        .enumerateInstances = Slots::instances<&CmpiProvider::enumInstances>,
                                        .getInstance = Slots::instances<&CmpiProvider::getInstance>,
                                        .createInstance = Slots::notSupported,
                                        .modifyInstance = Slots::notSupported,
                                        .deleteInstance = Slots::notSupported,
                                        .execQuery = Slots::notSupported},
      associationTable_{.ftVersion = CMPICurrentVersion,
                        .miVersion = CMPICurrentVersion,
                        .miName = providerName,
                        .cleanup = Slots::cleanup<CmpiInterface::association>,
                        .associators = Slots::associations<&CmpiProvider::associators>,
                        .associatorNames = Slots::associatorNames,
                        .references = Slots::references,
                        .referenceNames = Slots::referenceNames},
      methodTable_{.ftVersion = CMPICurrentVersion,
                   .miVersion = CMPICurrentVersion,
                   .miName = providerName,
                   .cleanup = Slots::cleanup<CmpiInterface::method>,
                   .invokeMethod = Slots::invokeMethod},
      indicationTable_{.ftVersion = CMPICurrentVersion,
                       .miVersion = CMPICurrentVersion,
                       .miName = providerName,
                       .cleanup = Slots::cleanup<CmpiInterface::indication>,
                       .authorizeFilter = Slots::filter<&CmpiProvider::authorizeFilter>,
                       .mustPoll = Slots::filter<&CmpiProvider::mustPoll>,
                       .activateFilter = Slots::filter<&CmpiProvider::activateFilter>,
                       .deActivateFilter = Slots::filter<&CmpiProvider::deActivateFilter>,
                       .enableIndications = Slots::switchIndications<&CmpiProvider::enableIndications>,
                       .disableIndications = Slots::switchIndications<&CmpiProvider::disableIndications>} {}

void CmpiProviderBridge::incRefcount(CmpiInterface interface, CmpiBroker broker,
                                     const std::function<std::unique_ptr<CmpiProvider>()>& create) {
    const std::scoped_lock lock(mutex_);
    if (!provider_) {
        provider_ = create();
        broker_ = raw(broker);
    }
    referenced_.at(static_cast<std::size_t>(interface)) = true;
}

std::shared_ptr<CmpiProvider> CmpiProviderBridge::provider() const {
    std::shared_ptr<CmpiProvider> provider = [&] {
        const std::scoped_lock lock(mutex_);
        return provider_;
    }();
    if (!provider) {
        throw CmpiStatus(CmpiRC::failed, "the provider has been cleaned up");
    }
    // Without the mutex: readying may call the broker, and a factory call must not wait for that.
    std::call_once(prepared_, prepare_, CmpiBroker{broker_.load()});
    return provider;
}

std::shared_ptr<CmpiProvider> CmpiProviderBridge::giveBack(CmpiInterface interface) {
    const std::scoped_lock lock(mutex_);
    referenced_.at(static_cast<std::size_t>(interface)) = false;
    return std::ranges::count(referenced_, true) == 0 ? std::exchange(provider_, nullptr) : nullptr;
}

} // namespace CmpiCpp
