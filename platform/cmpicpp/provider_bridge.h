#pragma once

#include "cmpi/cmpi.h"
#include "cmpicpp/provider.h"
#include "cmpicpp/status.h"

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace CmpiCpp {

enum class CmpiInterface { instance, association, method, indication };

/// Serves one provider through the four CMPI function tables, and decides how long the provider lives.
///
/// The bridge itself lives as long as the library, so a table that an object manager holds on to after a
/// clean-up answers with an error rather than from freed memory. No exception leaves through a table.
class CmpiProviderBridge {
public:
    /// Told when a request ends by no decision of the provider's: the broker failed or threw, or memory ran
    /// out.
    using MishapLog = void (*)(const CmpiStatus& status);

    /// Readies the object manager for the provider's answers.
    using Preparation = void (*)(CmpiBroker broker);

    /// `prepare` runs once in the bridge's life, before the first call that reaches a provider is passed on,
    /// while the calls that come meanwhile wait.
    CmpiProviderBridge(const char* providerName, MishapLog logMishap, Preparation prepare);
    CmpiProviderBridge(const CmpiProviderBridge&) = delete;
    CmpiProviderBridge& operator=(const CmpiProviderBridge&) = delete;

    /// Takes a reference for the interface. When there is no provider, calls `create` first, while all other
    /// callers wait; if that throws, nothing has changed.
    void incRefcount(CmpiInterface interface, CmpiBroker broker,
                     const std::function<std::unique_ptr<CmpiProvider>()>& create);

    CMPIInstanceMI* getInstanceMI() { return &instanceMI_; }
    CMPIAssociationMI* getAssociationMI() { return &associationMI_; }
    CMPIMethodMI* getMethodMI() { return &methodMI_; }
    CMPIIndicationMI* getIndicationMI() { return &indicationMI_; }

private:
    struct Slots;

    /// The provider, kept alive for one request, once the object manager has been readied.
    std::shared_ptr<CmpiProvider> provider() const;

    /// Object managers call a factory many times but clean an interface up once, so this gives back all the
    /// interface's references. When they were the last, the provider leaves the bridge and is returned.
    std::shared_ptr<CmpiProvider> giveBack(CmpiInterface interface);

    const MishapLog logMishap_;
    const Preparation prepare_;
    mutable std::once_flag prepared_;

    mutable std::mutex mutex_;
    std::shared_ptr<CmpiProvider> provider_;
    std::array<bool, 4> referenced_{};
    std::atomic<const CMPIBroker*> broker_ = nullptr;

    CMPIInstanceMIFT instanceTable_;
    CMPIAssociationMIFT associationTable_;
    CMPIMethodMIFT methodTable_;
    CMPIIndicationMIFT indicationTable_;
    CMPIInstanceMI instanceMI_{this, &instanceTable_};
    CMPIAssociationMI associationMI_{this, &associationTable_};
    CMPIMethodMI methodMI_{this, &methodTable_};
    CMPIIndicationMI indicationMI_{this, &indicationTable_};
};

} // namespace CmpiCpp
