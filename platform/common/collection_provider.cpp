#include "common/collection_provider.h"

#include "common/zot_util.h"

namespace ZOT {
namespace {

/// After that many, an association request asks the broker under the lock rather than go on learning: other
/// requests keep crowding what it learnt out of the bounded cache.
constexpr int learningRounds = 3;

} // namespace

CollectionProvider::CollectionProvider(CmpiBroker broker, const Logger& logger)
    : logger_(logger), instanceCollection_(logger) {
    ZOTUtil::setBroker(broker);
}

void CollectionProvider::enumInstanceNames(const CmpiContext& context, const CmpiObjectPath& classPath,
                                           CmpiObjectPathResult& result) {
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
    if (!instanceCollection_.getInstance(path, result)) {
        throw CmpiStatus(CmpiRC::notFound);
    }
}

void CollectionProvider::associators(const CmpiContext& context, const CmpiObjectPath& path,
                                     const CmpiAssociationFilter& filter, CmpiInstanceResult& result) {
    std::vector<CmpiObjectPath> elsewhere;
    answerAssociation(context, path, filter,
                      [&] { instanceCollection_.associators(path, filter, result, elsewhere); });
    instanceCollection_.returnElsewhere(context, elsewhere, result);
}

void CollectionProvider::associatorNames(const CmpiContext& context, const CmpiObjectPath& path,
                                         const CmpiAssociationFilter& filter, CmpiObjectPathResult& result) {
    answerAssociation(context, path, filter,
                      [&] { instanceCollection_.associatorNames(path, filter, result); });
}

void CollectionProvider::references(const CmpiContext& context, const CmpiObjectPath& path,
                                    const CmpiAssociationFilter& filter, CmpiInstanceResult& result) {
    answerAssociation(context, path, filter, [&] { instanceCollection_.references(path, filter, result); });
}

void CollectionProvider::referenceNames(const CmpiContext& context, const CmpiObjectPath& path,
                                        const CmpiAssociationFilter& filter, CmpiObjectPathResult& result) {
    answerAssociation(context, path, filter,
                      [&] { instanceCollection_.referenceNames(path, filter, result); });
}

void CollectionProvider::answerAssociation(const CmpiContext& context, const CmpiObjectPath& path,
                                           const CmpiAssociationFilter& filter,
                                           const std::function<void()>& answer) {
    for (int round = 1;; ++round) {
        std::unique_lock lock = beginRequest(context);
        const std::vector<AncestryQuestion> unknown = instanceCollection_.unknownAncestry(path, filter);
        if (unknown.empty() || round == learningRounds) {
            answer();
            return;
        }
        if (lock.owns_lock()) {
            lock.unlock();
        }
        instanceCollection_.learnAncestry(unknown);
    }
}

} // namespace ZOT
