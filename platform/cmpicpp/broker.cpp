/*
 * Carries out up-calls to the object manager through the broker's function tables and turns their
 * outcomes into C++ values and exceptions. Arguments are converted to broker objects by a local
 * BrokerObjects, the slot is called with the raw broker and context, and the answer is converted
 * back before the function returns. Failed statuses end up in `check`, which throws BrokerFailure.
 * A kept context adds an order of its own: copy during the request, then attach, work and detach
 * once.
 */
#include "cmpicpp/broker.h"

#include "cmpicpp/broker_calls.h"
#include "cmpicpp/from_broker.h"
#include "cmpicpp/to_broker.h"

#include <string_view>
#include <utility>

namespace CmpiCpp {
namespace {

constexpr const char** allProperties = nullptr;

// A string_view, so that comparing it with the broker's `const char*` compares the text and not
// the addresses.
constexpr std::string_view sfcbBrokerName = "RequestHandler";

} // namespace

void check(const CMPIStatus& status, const char* slot) {
    if (status.rc == CMPI_RC_OK) {
        return;
    }
    // A string without a handle counts as no message, and its table is not called.
    const bool hasMessage = status.msg != nullptr && status.msg->hdl != nullptr;
    const char* message = hasMessage ? status.msg->ft->getCharPtr(status.msg, nullptr) : nullptr;
    // Gives "getInstance failed: " and the broker's text, or just "getInstance failed". The text
    // is copied, so the exception doesn't depend on the broker's string.
    throw BrokerFailure(static_cast<CmpiRC>(status.rc),
                        std::string(slot) + " failed" + (message ? std::string(": ") + message : ""));
}

// Has to run while the request is still active, since the context it copies ends with the request.
CmpiKeptContext::CmpiKeptContext(CmpiBroker broker, const CmpiContext& context)
    : broker_(broker), copy_(raw(broker)->bft->prepareAttachThread(raw(broker), raw(context))) {
    if (copy_ == nullptr) {
        throw BrokerFailure(CmpiRC::failed, "prepareAttachThread gave nothing");
    }
}

// The source is left empty, so only one object can spend the copy. Releasing the source does
// nothing, and using it throws.
CmpiKeptContext::CmpiKeptContext(CmpiKeptContext&& other) noexcept
    : broker_(other.broker_), copy_(std::exchange(other.copy_, nullptr)) {}

void CmpiKeptContext::release() noexcept {
    // Detaching is the one way to let go of the copy in both object managers. The context's own release
    // frees it in sfcb, where a detachThread after it would free it twice, and does nothing in OpenPegasus.
    if (copy_ != nullptr) {
        try {
            use([](const CmpiContext&) {});
        } catch (...) {
            // The copy stays with the object manager.
        }
    }
}

void CmpiKeptContext::use(const std::function<void(const CmpiContext&)>& work) {
    if (copy_ == nullptr) {
        throw CmpiStatus(CmpiRC::failed, "the kept context has been used");
    }
    const CMPIBroker* broker = raw(broker_);
    const auto* copy = static_cast<const CMPIContext*>(copy_);
    check(broker->bft->attachThread(broker, copy), "attachThread");
    // Given up only after attaching has worked: if `attachThread` fails, the copy is still held
    // and can be released. From here on it counts as spent, even if the work throws.
    copy_ = nullptr;
    // Detaching releases the copy, whatever the work does. OpenPegasus may throw through here.
    try {
        work(CmpiContext{copy});
    } catch (...) {
        // The status of this detach is dropped so that the work's own exception gets through.
        broker->bft->detachThread(broker, copy);
        throw;
    }
    check(broker->bft->detachThread(broker, copy), "detachThread");
}

void CmpiMBService::deliverIndication(const CmpiContext& context, const CmpiName& nameSpace,
                                      const CmpiInstance& indication) const {
    const CMPIBroker* broker = raw(broker_);
    BrokerObjects objects(broker);
    check(broker->bft->deliverIndication(broker, raw(context), nameSpace.c_str(), objects.make(indication)),
          "deliverIndication");
}

std::vector<CmpiInstance> CmpiMBService::enumInstances(const CmpiContext& context,
                                                       const CmpiObjectPath& classPath) const {
    const CMPIBroker* broker = raw(broker_);
    BrokerObjects objects(broker);
    const CMPIEnumeration* answers =
        callForObject("enumerateInstances", broker->bft->enumerateInstances, broker, raw(context),
                      objects.make(classPath), allProperties);
    std::vector<CmpiInstance> instances;
    while (call("hasNext", answers->ft->hasNext, answers) != 0) {
        const CMPIData answer = call("getNext", answers->ft->getNext, answers);
        // The type has to be checked before `inst` is read from the union. One wrong answer fails
        // the whole call, and the instances gathered so far are discarded.
        if (!isInstance(answer)) {
            throw BrokerFailure(CmpiRC::failed, "getNext gave no instance");
        }
        instances.push_back(fromBroker(*answer.value.inst, classPath.getNameSpace()));
    }
    return instances;
}

CmpiInstance CmpiMBService::getInstance(const CmpiContext& context, const CmpiObjectPath& path) const {
    const CMPIBroker* broker = raw(broker_);
    BrokerObjects objects(broker);
    const CMPIInstance* answer = callForObject("getInstance", broker->bft->getInstance, broker, raw(context),
                                               objects.make(path), allProperties);
    // The caller's own path, since a broker's may lack the host and has its keys in any order.
    return fromBroker(*answer, path);
}

void CmpiMBService::invokeMethod(const CmpiContext& context, const CmpiObjectPath& path,
                                 const CmpiName& method, const CmpiArgs& arguments) const {
    const CMPIBroker* broker = raw(broker_);
    BrokerObjects objects(broker);
    const CMPIObjectPath* target = objects.make(path);
    const CMPIArgs* in = objects.make(arguments);
    // The slot needs somewhere to put output arguments, but they are not read afterwards, and
    // neither is the method's return value. A method that reports failure by its return value
    // alone looks like a success to the caller.
    CMPIArgs* out = objects.make(CmpiArgs());
    call("invokeMethod", broker->bft->invokeMethod, broker, raw(context), target, method.c_str(), in, out);
}

bool CmpiMBService::deliversBeforeReturning() const {
    const char* name = raw(broker_)->bft->brokerName;
    // A broker without a name counts as unknown, so the answer is false.
    return name != nullptr && name == sfcbBrokerName;
}

void CmpiMBService::makeInstance(const CmpiObjectPath& classPath) const {
    BrokerObjects(raw(broker_)).make(CmpiInstance(classPath));
}

} // namespace CmpiCpp
