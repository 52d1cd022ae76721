#include "host/provider.h"

#include "host/call.h"
#include "host/kept_contexts.h"

#include <algorithm>
#include <utility>

#include <dlfcn.h>

namespace ZOT::Host {
namespace {

constexpr int oldestTableVersion = 100;

template <class MI>
CMPIStatus cleanUpAs(void* mi, const CMPIContext* context, bool terminating) {
    auto* typed = static_cast<MI*>(mi);
    return typed->ft->cleanup(typed, context, static_cast<CMPIBoolean>(terminating));
}

struct EntryPoints {
    const char* factoryName;
    CMPIStatus (*cleanUp)(void* mi, const CMPIContext* context, bool terminating);
};

const EntryPoints& entryPointsOf(Interface interface) {
    static constexpr auto table = std::to_array<EntryPoints>({
        {"_Generic_Create_InstanceMI", cleanUpAs<CMPIInstanceMI>},
        {"_Generic_Create_AssociationMI", cleanUpAs<CMPIAssociationMI>},
        {"_Generic_Create_MethodMI", cleanUpAs<CMPIMethodMI>},
        {"_Generic_Create_IndicationMI", cleanUpAs<CMPIIndicationMI>},
    });
    return table.at(static_cast<std::size_t>(interface));
}

} // namespace

Provider::Provider(Dispatcher& dispatcher, std::string name, std::filesystem::path library)
    : broker_(dispatcher, std::move(name)), file_(std::move(library)) {}

void Provider::CloseLibrary::operator()(void* library) const {
    ::dlclose(library);
}

void* Provider::symbol(const char* name) {
    const std::scoped_lock lock(mutex_);
    if (!library_) {
        library_.reset(::dlopen(file_.c_str(), RTLD_NOW | RTLD_GLOBAL));
    }
    void* address = library_ ? ::dlsym(library_.get(), name) : nullptr;
    if (address == nullptr) {
        throw Failure(CMPI_RC_ERR_FAILED, "cannot load the provider " + this->name() + ": " + ::dlerror());
    }
    return address;
}

template <class MI>
MI* Provider::callFactory(const char* factoryName, const Class& served) {
    using Factory = MI* (*)(const CMPIBroker*, const CMPIContext*, const char*, CMPIStatus*);
    const auto factory = reinterpret_cast<Factory>(symbol(factoryName));
    MI* mi = nullptr;
    Call call(broker_, served.nameSpace, Due::nothing);
    call.run([&] {
        CMPIStatus status{CMPI_RC_OK, nullptr};
        mi = factory(broker_.handle(), call.context(), name().c_str(), &status);
        return status;
    });
    if (mi == nullptr || mi->ft->ftVersion < oldestTableVersion) {
        throw Failure(CMPI_RC_ERR_FAILED,
                      "cannot create the provider " + name() + ": " + factoryName + " gave no usable table");
    }
    return mi;
}

template <class MI>
MI* Provider::obtain(Interface interface, const Class& served) {
    if (const std::scoped_lock lock(mutex_); made(interface).classes.contains(&served)) {
        return static_cast<MI*>(made(interface).mi);
    }
    MI* mi = callFactory<MI>(entryPointsOf(interface).factoryName, served);
    const std::scoped_lock lock(mutex_);
    made(interface).mi = mi;
    made(interface).classes.insert(&served);
    return mi;
}

CMPIInstanceMI* Provider::instanceMI(const Class& served) {
    return obtain<CMPIInstanceMI>(Interface::instance, served);
}

CMPIAssociationMI* Provider::associationMI(const Class& served) {
    return obtain<CMPIAssociationMI>(Interface::association, served);
}

CMPIMethodMI* Provider::methodMI(const Class& served) {
    return obtain<CMPIMethodMI>(Interface::method, served);
}

CMPIIndicationMI* Provider::indicationMI(const Class& served) {
    return obtain<CMPIIndicationMI>(Interface::indication, served);
}

bool Provider::isMade(Interface interface) {
    const std::scoped_lock lock(mutex_);
    return made(interface).mi != nullptr;
}

void Provider::cleanUp(Interface interface, bool terminating, const Properties& contextEntries) {
    std::unique_lock lock(mutex_);
    void* mi = made(interface).mi;
    lock.unlock();
    if (mi == nullptr) {
        return;
    }
    std::size_t neverUsed = 0;
    Call call(broker_, Due::nothing, contextEntries);
    call.run([&] {
        const CMPIStatus status = entryPointsOf(interface).cleanUp(mi, call.context(), terminating);
        if ((terminating || status.rc == CMPI_RC_OK) && forget(interface)) {
            neverUsed = KeptContexts::all().dropAll(broker_);
        }
        return status;
    });
    if (neverUsed != 0) {
        throw Failure(CMPI_RC_ERR_FAILED,
                      name() + ": a context that prepareAttachThread copied was never used or released");
    }
}

/// Subscriptions outlive the indication interface: a provider says farewell when its last interface goes.
bool Provider::forget(Interface interface) {
    const std::scoped_lock lock(mutex_);
    made(interface) = {};
    const bool ended =
        std::all_of(made_.begin(), made_.end(), [](const Made& other) { return other.mi == nullptr; });
    if (ended) {
        broker_.subscriptions().clear();
    }
    return ended;
}

} // namespace ZOT::Host
