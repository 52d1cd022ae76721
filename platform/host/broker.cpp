/*
 * Answers a provider's calls through the C function tables of CMPI, imitating either sfcb or
 * OpenPegasus. A table entry does its work inside `slot`, finds the present request through
 * `callOf`, and reaches other classes through the broker's dispatcher. Up-calls first go through
 * `upCall`, which under sfcb holds the broker's single turn until the answer is ready.
 * `newInstance` takes the defaults mutex before that turn, and an order the other way round could
 * deadlock. What a provider process has fetched is remembered in its `Broker`, so only the first
 * instance of a class costs an up-call.
 */
#include "host/broker.h"

#include "host/call.h"
#include "host/date_time.h"
#include "host/dispatcher.h"
#include "host/kept_contexts.h"
#include "host/slot.h"

#include <chrono>
#include <optional>
#include <thread>
#include <utility>

namespace ZOT::Host {
namespace {

/// The present call, provided that the broker is the one given to its provider.
Call& callOf(const CMPIBroker* broker) {
    // Throws `Failure` when this thread has no running call, so a table entry uses it inside its
    // slot or catches the failure itself.
    Call& call = Call::current();
    if (broker != call.broker().handle()) {
        throw Violation("the broker is not this provider's own", CMPI_RC_ERR_INVALID_HANDLE);
    }
    return call;
}

const Schema& schemaOf(const CMPIBroker* broker) {
    return callOf(broker).broker().dispatcher().schema();
}

// Threads.

CMPIContext* prepareAttachThread(const CMPIBroker* broker, const CMPIContext* context) {
    // The C signature has no status to fill, so null stands in its place.
    return slot(__func__, nullptr,
                [&] { return KeptContexts::all().keep(callOf(broker).broker(), context); });
}

CMPIStatus attachThread(const CMPIBroker* broker, const CMPIContext* context) {
    return slot(__func__, [&] {
        // Called for its checks alone; the returned call is not needed.
        callOf(broker);
        KeptContexts::all().attach(context);
    });
}

CMPIStatus detachThread(const CMPIBroker* broker, const CMPIContext* context) {
    return slot(__func__, [&] {
        callOf(broker);
        KeptContexts::all().detach(context);
    });
}

// Up-calls.

/// The hook runs inside, as the object manager's own work would.
template <class... Arguments>
auto upCall(const char* name, const CMPIBroker* broker, const Arguments&... arguments) {
    // Declared outside the slot, so the turn lasts until the slot has returned. It stays empty
    // when no call runs or the broker is a foreign one: `running` does not throw here, and the
    // body's own `callOf` reports the error from inside the slot.
    std::optional<Broker::UpCall> inFlight;
    if (const Call* call = Call::running(); call && call->broker().handle() == broker) {
        inFlight.emplace(call->broker());
    }
    return slot(name, arguments...);
}

/// sfcb's up-calls read who asks from the context, and crash on one without: the context of its clean-ups at
/// shutdown is new and empty. OpenPegasus's do without.
void requireUsable(const CMPIContext* context) {
    // Uses the present call instead of the broker argument, since `dispatcherOf` checks the
    // context before it checks the broker.
    const bool bySfcb = Call::current().broker().dispatcher().style() == Style::sfcb;
    if (bySfcb && find(contentOf(context), CMPIPrincipal) == nullptr) {
        throw Violation("an up-call has a context without " + std::string(CMPIPrincipal) +
                        ", which would crash sfcb");
    }
    if (KeptContexts::all().isDetachedCopy(context)) {
        throw Violation("an up-call has a kept context that is not attached to this thread");
    }
}

Dispatcher& dispatcherOf(const CMPIBroker* broker, const CMPIContext* context) {
    requireUsable(context);
    return callOf(broker).broker().dispatcher();
}

PropertyList propertyListFrom(const char** properties) {
    // In CMPI a null list asks for no filtering, which differs from a list that names no property.
    return properties ? PropertyList(namesFrom(properties)) : std::nullopt;
}

CMPIStatus deliverIndication(const CMPIBroker* broker, const CMPIContext* context, const char* /*nameSpace*/,
                             const CMPIInstance* indication) {
    return upCall(__func__, broker, [&] {
        requireUsable(context);
        Call& call = callOf(broker);
        const Class& declared = contentOf(indication).declaration();
        if (!declared.indication) {
            throw Violation(declared.name + " is not an indication class");
        }
        // A lack of subscribers is an ordinary failure that the provider may handle. The checks
        // above throw a `Violation` instead, since there the provider itself misuses the
        // interface.
        if (!call.broker().subscribed()) {
            throw Failure(CMPI_RC_ERR_FAILED, "nobody subscribes to " + declared.name);
        }
        // Only stored with the request here; `answer` hands the indications over with the reply,
        // in the order delivered.
        call.deliver(asReceived(contentOf(indication).finished(), call.broker().dispatcher().style()));
    });
}

CMPIEnumeration* enumerateInstanceNames(const CMPIBroker* broker, const CMPIContext* context,
                                        const CMPIObjectPath* path, CMPIStatus* rc) {
    return upCall(__func__, broker, rc, [&] {
        return make<CMPIEnumeration>({dispatcherOf(broker, context).names(contentOf(path))});
    });
}

CMPIEnumeration* enumerateInstances(const CMPIBroker* broker, const CMPIContext* context,
                                    const CMPIObjectPath* path, const char** properties, CMPIStatus* rc) {
    return upCall(__func__, broker, rc, [&] {
        Dispatcher& dispatcher = dispatcherOf(broker, context);
        return make<CMPIEnumeration>({dispatcher.instances(contentOf(path), propertyListFrom(properties))});
    });
}

CMPIInstance* getInstance(const CMPIBroker* broker, const CMPIContext* context, const CMPIObjectPath* path,
                          const char** properties, CMPIStatus* rc) {
    return upCall(__func__, broker, rc, [&] {
        Results found = dispatcherOf(broker, context).get(contentOf(path), propertyListFrom(properties));
        // Needs at least one instance: `get` has to throw for a missing object, since `front` on
        // an empty vector is undefined.
        return make<CMPIInstance>({schemaOf(broker), std::move(found.instances.front())});
    });
}

CMPIData invokeMethod(const CMPIBroker* broker, const CMPIContext* context, const CMPIObjectPath* path,
                      const char* method, const CMPIArgs* in, CMPIArgs* out, CMPIStatus* rc) {
    return upCall(__func__, broker, rc, [&] {
        boxOf(out);
        Dispatcher& dispatcher = dispatcherOf(broker, context);
        const std::string name(textFrom(method));
        // Relies on a value being there, as `Call::run` demands of a call with `Due::value`.
        return dataFrom(dispatcher.invoke(contentOf(path), name, contentOf(in)).values.front());
    });
}

// New objects.

/// The class of the path, or nothing when the path is not one: the slot tells what is wrong with it.
std::optional<std::string> classOf(const CMPIObjectPath* path) {
    try {
        return contentOf(path).className;
    } catch (const Failure&) {
        return std::nullopt;
    }
}

/// Under sfcb, which fills an instance with its class's defaults, the first of a class that a provider
/// process makes fetches the class, an up-call; and every newInstance of the process waits while one fetches.
CMPIInstance* newInstance(const CMPIBroker* broker, const CMPIObjectPath* path, CMPIStatus* rc) {
    // Kept as a function so that its checks of broker and path run inside whichever slot is chosen
    // below, where a failure can become a status.
    const auto makeInstance = [&] { return make<CMPIInstance>({schemaOf(broker), contentOf(path)}); };
    const Call* call = Call::running();
    // Without a usable call there is no process whose fetches could be looked up, and the slot
    // reports why. OpenPegasus needs no fetch in any case.
    if (call == nullptr || call->broker().handle() != broker ||
        call->broker().dispatcher().style() != Style::sfcb) {
        return slot(__func__, rc, makeInstance);
    }
    const Broker& own = call->broker();
    // Held across look-up and fetch: otherwise two threads could both miss the class, and both
    // would make the up-call.
    const std::scoped_lock defaults(own.defaultsMutex());
    const std::optional<std::string> className = classOf(path);
    // A path that cannot be read costs no up-call; the slot fails on it directly.
    if (!className || own.hasFetched(*className)) {
        return slot(__func__, rc, makeInstance);
    }
    return upCall(__func__, broker, rc, [&] {
        CMPIInstance* made = makeInstance();
        // Noted after the instance is made, so a failed attempt leaves the class unfetched and the
        // next one is an up-call again.
        own.noteFetched(*className);
        return made;
    });
}

CMPIObjectPath* newObjectPath(const CMPIBroker* broker, const char* nameSpace, const char* className,
                              CMPIStatus* rc) {
    return slot(__func__, rc, [&] {
        return callOf(broker).make<CMPIObjectPath>(
            {.nameSpace = std::string(nameSpace ? textFrom(nameSpace) : ""),
             .className = std::string(textFrom(className))});
    });
}

CMPIArgs* newArgs(const CMPIBroker* broker, CMPIStatus* rc) {
    return slot(__func__, rc, [&] { return callOf(broker).make<CMPIArgs>({}); });
}

/// The text is checked where it becomes a value; the message of a status may quote any bytes.
CMPIString* newString(const CMPIBroker* broker, const char* text, CMPIStatus* rc) {
    return slot(__func__, rc, [&] { return callOf(broker).make<CMPIString>(text ? text : ""); });
}

CMPIArray* newArray(const CMPIBroker* broker, CMPICount size, CMPIType type, CMPIStatus* rc) {
    return slot(__func__, rc, [&] {
        // Made from a null pointer but with the array's type; a size of 3 gives three copies of
        // it, to be set later.
        const ArrayContent::Element unset{valueFrom(nullptr, type)};
        return callOf(broker).make<CMPIArray>({type, std::vector(size, unset)});
    });
}

// Throws when the time cannot be written as a date-time, so it must run inside a slot, as both
// callers see to.
CMPIDateTime* makeDateTime(const CMPIBroker* broker, std::uint64_t microseconds, bool interval) {
    std::optional<std::string> text = formatDateTime(microseconds, interval);
    if (!text) {
        throw Failure(CMPI_RC_ERR_INVALID_PARAMETER, "the date-time is out of range");
    }
    return callOf(broker).make<CMPIDateTime>(std::move(*text));
}

CMPIDateTime* newDateTime(const CMPIBroker* broker, CMPIStatus* rc) {
    return slot(__func__, rc, [&] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        // Dividing a duration by a duration gives a plain count without its fraction: 1,500
        // nanoseconds become 1 microsecond.
        return makeDateTime(broker, static_cast<std::uint64_t>(now / std::chrono::microseconds(1)), false);
    });
}

CMPIDateTime* newDateTimeFromBinary(const CMPIBroker* broker, CMPIUint64 microseconds, CMPIBoolean interval,
                                    CMPIStatus* rc) {
    return slot(__func__, rc, [&] { return makeDateTime(broker, microseconds, interval != 0); });
}

CMPIDateTime* newDateTimeFromChars(const CMPIBroker* broker, const char* text, CMPIStatus* rc) {
    return slot(__func__, rc, [&] {
        // Parsed just to check it; the value keeps the provider's text as it was written.
        if (!parseDateTime(textFrom(text))) {
            throw Failure(CMPI_RC_ERR_INVALID_PARAMETER, quote(text) + " is not a date-time");
        }
        return callOf(broker).make<CMPIDateTime>(text);
    });
}

/// Whether sfcb answers without an up-call: a class against its own name. What is wrong with the arguments is
/// the slot's to report.
bool isAnsweredAtOnce(const CMPIBroker* broker, const CMPIObjectPath* path, const char* className) {
    try {
        // A foreign broker or an unreadable path throws here and ends as false, which sends the
        // caller on to the up-call, whose slot meets the same error and reports it.
        return callOf(broker).broker().dispatcher().style() == Style::sfcb && className != nullptr &&
               sameName(contentOf(path).className, className);
    } catch (const Failure&) {
        return false;
    }
}

/// Both answer false for a class that the namespace lacks.
CMPIBoolean classPathIsA(const CMPIBroker* broker, const CMPIObjectPath* path, const char* className,
                         CMPIStatus* rc) {
    if (isAnsweredAtOnce(broker, path, className)) {
        // Goes through a slot although the answer is fixed, so that the status is handled as for
        // other calls.
        return slot(__func__, rc, [] { return CMPIBoolean{1}; });
    }
    return upCall(__func__, broker, rc, [&] {
        const Path& asked = contentOf(path);
        const Class* declared = schemaOf(broker).find(asked.nameSpace, asked.className);
        return static_cast<CMPIBoolean>(declared != nullptr && declared->isA(textFrom(className)));
    });
}

// The tables below are filled by position. An entry must keep its member's place in the C struct,
// so a newly supported function replaces its own `unused` and shifts nothing.
constexpr CMPIUnusedSlot unused = nullptr;

/// The providers tell the object managers apart by the name, so the host takes the one that it imitates.
constexpr CMPIBrokerFT servicesNamed(const char* brokerName) {
    // clang-format off
    return {0, CMPICurrentVersion, brokerName, prepareAttachThread, attachThread, detachThread,
        deliverIndication, enumerateInstanceNames, getInstance, unused, unused, unused, unused,
        enumerateInstances, unused, unused, unused, unused,
        invokeMethod, unused, unused};
    // clang-format on
}

// Brokers of one style share a table. Their handles point to it, so it has to outlive them, as a
// static object does.
CMPIBrokerFT sfcbServices = servicesNamed("RequestHandler");
CMPIBrokerFT pegasusServices = servicesNamed("Pegasus");

// clang-format off
CMPIBrokerEncFT factories{CMPICurrentVersion,
    newInstance, newObjectPath, newArgs, newString, newArray,
    newDateTime, newDateTimeFromBinary, newDateTimeFromChars, unused,
    classPathIsA, unused, unused, unused, unused, unused, unused, unused, unused, unused, unused};
// clang-format on

} // namespace

// The handle holds the address of this object, so a broker must stay where it was built. `handle_`
// is initialised before `dispatcher_`, which is why the style is asked of the parameter.
Broker::Broker(Dispatcher& dispatcher, std::string provider)
    : handle_{this, dispatcher.style() == Style::sfcb ? &sfcbServices : &pegasusServices, &factories, nullptr,
              nullptr},
      dispatcher_(dispatcher), provider_(std::move(provider)) {}

bool Broker::hasFetched(std::string_view className) const {
    const std::scoped_lock lock(fetchedMutex_);
    return fetched_.contains(className);
}

void Broker::noteFetched(std::string_view className) const {
    const std::scoped_lock lock(fetchedMutex_);
    // A repeated name is not inserted again, so the order lists it once: noting A, B, A leaves A,
    // B.
    if (fetched_.emplace(className).second) {
        fetchOrder_.emplace_back(className);
    }
}

std::vector<std::string> Broker::fetchedClasses() const {
    const std::scoped_lock lock(fetchedMutex_);
    return fetchOrder_;
}

void Broker::awaitUpCallTurn() const {
    // The turn is given back at the closing brace, so this only waits for an up-call in flight on
    // another thread.
    const UpCall turn(*this);
}

Broker::UpCall::UpCall(const Broker& broker) : broker_(broker) {
    if (broker_.dispatcher_.style() != Style::sfcb) {
        return;
    }
    // Checked before locking, because locking a `std::mutex` twice on one thread is undefined.
    // Reading the owner without the mutex suffices: no other thread stores this thread's id, so a
    // match means that this thread holds the turn.
    if (broker_.upCallThread_ == std::this_thread::get_id()) {
        Call::current().noteViolation("an up-call while another is in flight, which waits for good in sfcb");
        return;
    }
    lock_ = std::unique_lock(broker_.upCallMutex_);
    // Stored once the mutex is held; any earlier, it would overwrite the id of the thread still in
    // its up-call.
    broker_.upCallThread_ = std::this_thread::get_id();
}

Broker::UpCall::~UpCall() {
    // False under OpenPegasus and for a nested up-call, which must leave the outer one's id in
    // place. The id is cleared before `lock_` is destroyed and unlocks, or it could wipe out the
    // next owner's.
    if (lock_.owns_lock()) {
        broker_.upCallThread_ = std::thread::id();
    }
}

} // namespace ZOT::Host
