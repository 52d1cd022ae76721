#pragma once

#include "cmpi/cmpi.h"
#include "host/broker.h"
#include "host/options.h"
#include "host/schema.h"

#include <array>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>

namespace ZOT::Host {

/// A provider's library and the interfaces that its factories gave. No lock is held while the provider runs,
/// so threads that need an interface at the same moment all call its factory.
class Provider {
public:
    Provider(Dispatcher& dispatcher, std::string name, std::filesystem::path library);

    const std::string& name() const { return broker_.provider(); }
    Broker& broker() { return broker_; }
    const Broker& broker() const { return broker_; }

    // Each calls the factory once for each class, and throws a Failure when that gives no table.
    CMPIInstanceMI* instanceMI(const Class& served);
    CMPIAssociationMI* associationMI(const Class& served);
    CMPIMethodMI* methodMI(const Class& served);
    CMPIIndicationMI* indicationMI(const Class& served);

    bool isMade(Interface interface);

    /// Cleans the interface up, if it was made, with a context of these entries, and throws the status as a
    /// Failure unless it is OK. The interface is forgotten, unless the provider declines a clean-up that is
    /// not terminating. A provider that ends so loses the contexts that it kept, and must have used or
    /// released them.
    void cleanUp(Interface interface, bool terminating, const Properties& contextEntries);

private:
    struct Made {
        void* mi = nullptr;
        std::unordered_set<const Class*> classes;
    };

    struct CloseLibrary {
        void operator()(void* library) const;
    };

    template <class MI>
    MI* obtain(Interface interface, const Class& served);
    template <class MI>
    MI* callFactory(const char* factoryName, const Class& served);
    void* symbol(const char* name);
    Made& made(Interface interface) { return made_.at(static_cast<std::size_t>(interface)); }
    /// Whether that was the provider's last interface, with which it ends.
    bool forget(Interface interface);

    Broker broker_;
    std::filesystem::path file_;
    std::mutex mutex_; ///< Guards the two members below.
    std::unique_ptr<void, CloseLibrary> library_;
    std::array<Made, 4> made_;
};

} // namespace ZOT::Host
