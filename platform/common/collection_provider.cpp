#include "common/collection_provider.h"

#include "common/zot_util.h"

namespace ZOT {
namespace {

/// Another round is needed only when a cycle between two rounds brought a class not seen before. After that
/// many, an end whose ancestry is still not known is left out rather than asked for under the lock, and an
/// instance of a class not yet made is made under it: better a wait than a wrong answer.
constexpr int learningRounds = 4;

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
    answerWhenReady(
        context, [&](const AncestryAnswers&) { return instanceCollection_.needsOfEnumeration(classPath); },
        [&](const AncestryAnswers&) { instanceCollection_.enumInstances(classPath, result); });
}

void CollectionProvider::getInstance(const CmpiContext& context, const CmpiObjectPath& path,
                                     CmpiInstanceResult& result) {
    answerWhenReady(
        context, [&](const AncestryAnswers&) { return instanceCollection_.needsOfInstance(path); },
        [&](const AncestryAnswers&) {
            if (!instanceCollection_.getInstance(path, result)) {
                throw CmpiStatus(CmpiRC::notFound);
            }
        });
}

void CollectionProvider::associators(const CmpiContext& context, const CmpiObjectPath& path,
                                     const CmpiAssociationFilter& filter, CmpiInstanceResult& result) {
    std::vector<CmpiObjectPath> elsewhere;
    answerAssociation(context, path, filter, AssociationAnswer::ends, [&](const AncestryAnswers& learnt) {
        instanceCollection_.associators(path, filter, learnt, result, elsewhere);
    });
    instanceCollection_.returnElsewhere(context, elsewhere, result);
}

void CollectionProvider::associatorNames(const CmpiContext& context, const CmpiObjectPath& path,
                                         const CmpiAssociationFilter& filter, CmpiObjectPathResult& result) {
    answerAssociation(context, path, filter, AssociationAnswer::paths, [&](const AncestryAnswers& learnt) {
        instanceCollection_.associatorNames(path, filter, learnt, result);
    });
}

void CollectionProvider::references(const CmpiContext& context, const CmpiObjectPath& path,
                                    const CmpiAssociationFilter& filter, CmpiInstanceResult& result) {
    answerAssociation(
        context, path, filter, AssociationAnswer::associations,
        [&](const AncestryAnswers& learnt) { instanceCollection_.references(path, filter, learnt, result); });
}

void CollectionProvider::referenceNames(const CmpiContext& context, const CmpiObjectPath& path,
                                        const CmpiAssociationFilter& filter, CmpiObjectPathResult& result) {
    answerAssociation(context, path, filter, AssociationAnswer::paths, [&](const AncestryAnswers& learnt) {
        instanceCollection_.referenceNames(path, filter, learnt, result);
    });
}

void CollectionProvider::answerAssociation(const CmpiContext& context, const CmpiObjectPath& path,
                                           const CmpiAssociationFilter& filter, AssociationAnswer handedBack,
                                           const std::function<void(const AncestryAnswers&)>& answer) {
    answerWhenReady(
        context,
        [&](const AncestryAnswers& learnt) {
            return instanceCollection_.needsOfAssociation(path, filter, handedBack, learnt);
        },
        answer);
}

void CollectionProvider::answerWhenReady(const CmpiContext& context,
                                         const std::function<BrokerNeeds(const AncestryAnswers&)>& needs,
                                         const std::function<void(const AncestryAnswers&)>& answer) {
    AncestryAnswers learnt;
    for (int round = 1;; ++round) {
        std::unique_lock lock = beginRequest(context);
        const BrokerNeeds unmet = needs(learnt);
        if (unmet.empty() || round == learningRounds) {
            answer(learnt);
            return;
        }
        if (lock.owns_lock()) {
            lock.unlock();
        }
        instanceCollection_.meet(unmet, learnt);
    }
}

} // namespace ZOT
