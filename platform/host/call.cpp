/*
 * Runs requests against providers and turns what happens into a `Reply`. `answer` opens a
 * `Request` for the thread, and a `Call` made within it becomes the innermost until it is
 * destroyed, so nested calls form a stack. `run` enters the provider and checks what it returned.
 * A `Call` needs an `answer` around it, since its constructor dereferences the thread's request.
 */
#include "host/call.h"

#include <exception>

namespace ZOT::Host {

Properties requestContext(const std::string& nameSpace) {
    return {{CMPIInitNameSpace, {CMPI_string, nameSpace}},
            {CMPIPrincipal, {CMPI_string, "root"}},
            {CMPIInvocationFlags, {CMPI_uint32, std::uint64_t{CMPI_FLAG_DeepInheritance}}}};
}

struct Call::Request {
    // Hides the outer request until the destructor puts it back, so requests on a thread must end
    // in reverse order.
    Request() : outer(std::exchange(threadsRequest_, this)) {}
    ~Request() { threadsRequest_ = outer; }
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    Request* outer; ///< A hook may make a request of its own.
    Call* innermost = nullptr;
    std::vector<Instance> indications;
    std::string violation;
};

thread_local Call::Request* Call::threadsRequest_ = nullptr;

Reply answer(const std::function<Results()>& request) {
    Call::Request scope;
    Reply reply;
    try {
        reply.append(request());
    } catch (const Failure& failure) {
        reply = failure.reply();
    }
    // Overrides even a good reply: a provider may have ignored the error that its broken call got.
    if (!scope.violation.empty()) {
        reply = Failure(CMPI_RC_ERR_FAILED, scope.violation).reply();
    }
    // Added last, since the replies assigned above would discard them; indications delivered
    // before a failure still go out.
    reply.indications = std::move(scope.indications);
    return reply;
}

Call::Call(const Broker& broker, const std::string& nameSpace, Due due)
    : Call(broker, due, requestContext(nameSpace)) {}

Call::Call(const Broker& broker, Due due, Properties contextEntries)
    : request_(*threadsRequest_), outer_(request_.innermost), broker_(broker), due_(due),
      context_(make<CMPIContext>(std::move(contextEntries))), result_(make<CMPIResult>(this)) {
    for (const Call* waiting = outer_; waiting; waiting = waiting->outer_) {
        // With A calling B calling A, `outer_` is B's call and the walk finds A still waiting, so
        // this throws. A calling straight into A passes, because the outer broker is then the
        // same.
        if (&waiting->broker_ == &broker && &outer_->broker_ != &broker) {
            throw Failure(CMPI_RC_ERR_FAILED, outer_->broker_.provider() + " calls back into " +
                                                  broker.provider() + ", which would deadlock");
        }
    }
    // Comes after the check: if that throws, no destructor runs to undo the link.
    request_.innermost = this;
}

Call::~Call() {
    request_.innermost = outer_;
}

Call* Call::running() {
    return threadsRequest_ ? threadsRequest_->innermost : nullptr;
}

Call& Call::current() {
    Call* call = running();
    if (call == nullptr) {
        throw Failure(CMPI_RC_ERR_FAILED, "the broker is called outside a request");
    }
    return *call;
}

Results Call::run(const std::function<CMPIStatus()>& enter) {
    const CMPIStatus status = guard(enter);
    if (status.rc == CMPI_RC_OK && due_ == Due::value && (results_.values.size() != 1 || !done_)) {
        noteViolation("a method must call returnData once, then returnDone");
    }
    // Comes before the status, so a violation is reported even when the provider returned OK.
    if (!violation_.empty()) {
        throw Failure(CMPI_RC_ERR_FAILED, violation_);
    }
    if (status.rc != CMPI_RC_OK) {
        throw Failure(status.rc, status.msg ? contentOf(status.msg) : "");
    }
    return std::move(results_);
}

CMPIStatus Call::guard(const std::function<CMPIStatus()>& enter) {
    try {
        return enter();
    } catch (const std::exception& exception) {
        noteViolation(std::string("an exception crossed the C boundary: ") + exception.what());
    } catch (...) {
        noteViolation("an exception crossed the C boundary");
    }
    // `run` throws for the noted violation before it looks at this status.
    return {CMPI_RC_ERR_FAILED, nullptr};
}

Results& Call::resultsFor(Due kind) {
    if (done_) {
        throw Violation("a result comes after returnDone");
    }
    if (kind != due_) {
        throw Violation("the request asks for no such result");
    }
    return results_;
}

void Call::deliver(Instance indication) {
    request_.indications.push_back(std::move(indication));
}

void Call::noteViolation(const std::string& message) {
    // The first violation is kept, as later ones may follow from it. The request keeps its own
    // first one, across nested calls.
    if (violation_.empty()) {
        violation_ = broker_.provider() + ": " + message;
    }
    if (request_.violation.empty()) {
        request_.violation = violation_;
    }
}

} // namespace ZOT::Host
