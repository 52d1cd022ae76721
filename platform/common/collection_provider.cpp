/*
 * Connects the provider interface to the collection. Each request first calls beginRequest, which
 * a derived class supplies to ready the collection and possibly lock it, and then lets the
 * collection answer while that lock is held. The associators request has a further step after the
 * lock is released, for ends that belong to another provider.
 */
#include "common/collection_provider.h"

#include "common/zot_util.h"

namespace ZOT {

CollectionProvider::CollectionProvider(CmpiBroker broker, const Logger& logger)
    : logger_(logger), instanceCollection_(logger) {
    // Set during construction, before a request can arrive, because returnElsewhere gets its
    // broker from ZOTUtil.
    ZOTUtil::setBroker(broker);
}

void CollectionProvider::enumInstanceNames(const CmpiContext& context, const CmpiObjectPath& classPath,
                                           CmpiObjectPathResult& result) {
    // The lock needs a name: an unnamed one would be released at the end of this statement, before
    // the collection answers.
    const auto lock = beginRequest(context);
    instanceCollection_.enumInstanceNames(classPath, result);
}

void CollectionProvider::enumInstances(const CmpiContext& context, const CmpiObjectPath& classPath,
                                       CmpiInstanceResult& result) {
    const auto lock = beginRequest(context);
    instanceCollection_.enumInstances(classPath, result);
}

void CollectionProvider::getInstance(const CmpiContext& context, const CmpiObjectPath& path,
                                     CmpiInstanceResult& result) {
    const auto lock = beginRequest(context);
    // The collection reports a missing member as false; the broker's side expects a status, so it
    // is thrown here.
    if (!instanceCollection_.getInstance(path, result)) {
        throw CmpiStatus(CmpiRC::notFound);
    }
}

void CollectionProvider::associators(const CmpiContext& context, const CmpiObjectPath& path,
                                     const CmpiAssociationFilter& filter, CmpiInstanceResult& result) {
    // Lives outside the block so that the paths outlast the lock under which they were gathered.
    std::vector<CmpiObjectPath> elsewhere;
    {
        const auto lock = beginRequest(context);
        instanceCollection_.associators(path, filter, result, elsewhere);
    }
    // The other provider's ends are an up-call, which sfcb may hold behind a delivery.
    instanceCollection_.returnElsewhere(context, elsewhere, result);
}

void CollectionProvider::associatorNames(const CmpiContext& context, const CmpiObjectPath& path,
                                         const CmpiAssociationFilter& filter, CmpiObjectPathResult& result) {
    const auto lock = beginRequest(context);
    instanceCollection_.associatorNames(path, filter, result);
}

void CollectionProvider::references(const CmpiContext& context, const CmpiObjectPath& path,
                                    const CmpiAssociationFilter& filter, CmpiInstanceResult& result) {
    const auto lock = beginRequest(context);
    instanceCollection_.references(path, filter, result);
}

void CollectionProvider::referenceNames(const CmpiContext& context, const CmpiObjectPath& path,
                                        const CmpiAssociationFilter& filter, CmpiObjectPathResult& result) {
    const auto lock = beginRequest(context);
    instanceCollection_.referenceNames(path, filter, result);
}

} // namespace ZOT
