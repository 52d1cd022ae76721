#pragma once

#include "common/cim.h"
#include "common/collection.h"
#include "common/logger.h"

#include <mutex>

namespace ZOT {

/// The innermost layer of a provider: answers instance and association requests from its collection.
class CollectionProvider : public CmpiProvider {
public:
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

protected:
    /// Also makes the broker the one that ZOTUtil hands out.
    CollectionProvider(CmpiBroker broker, const Logger& logger);

    /// Readies the collection for one request. The lock that it returns, if any, is held while the collection
    /// answers, and let go before any up-call.
    [[nodiscard]] virtual std::unique_lock<std::mutex> beginRequest(const CmpiContext& context) = 0;

    const Logger& logger() const { return logger_; }
    CmpiManagedInstanceCollection& instanceCollection() { return instanceCollection_; }

private:
    Logger logger_;
    CmpiManagedInstanceCollection instanceCollection_;
};

} // namespace ZOT
