/*
 * Fetches the methods' arguments and checks them before anything acts on them. readTestEvent
 * checks count, name, type and value in that order, so the first check that fails decides what is
 * logged and thrown.
 */
#include "server/method_arguments.h"

namespace ZOT {
namespace {

// The fetch and the conversion share one try, so a CmpiStatus from either is logged in full, while
// the caller gets invalidParameter with the argument's name.
template <class T>
const T& postArgument(const Logger& logger, const CmpiArgs& arguments, const char* name) {
    try {
        return arguments.getArg(name).as<T>();
    } catch (const CmpiStatus& status) {
        logger.error("Error fetching %s arg: %s", name, status.str());
        throw CmpiStatus(CmpiRC::invalidParameter, name);
    }
}

/// The texts call the method "SendTestEvent()" on purpose: clients match on them.
[[noreturn]] void refuseTestEvent(const Logger& logger, const std::string& fault) {
    const std::string text = fault + " in SendTestEvent()";
    logger.error("%s", text);
    throw CmpiStatus(CmpiRC::invalidParameter, text);
}

} // namespace

PostedStatus readPostedStatus(const Logger& logger, const CmpiArgs& arguments) {
    // Braces evaluate from left to right, so when both arguments are bad, ClassName is the one
    // reported.
    return {postArgument<std::string>(logger, arguments, "ClassName"),
            postArgument<std::uint16_t>(logger, arguments, "Status")};
}

ServerEvent readTestEvent(const Logger& logger, const CmpiArgs& arguments) {
    if (arguments.getArgCount() != 1) {
        logger.error("Incorrect number of arguments in SendTestEvent()");
        throw CmpiStatus(CmpiRC::invalidParameter);
    }
    // EventID is preferred. When neither name is present, the refusal therefore speaks of
    // TestIndicationID.
    const std::string name = arguments.findArg("EventID") ? "EventID" : "TestIndicationID";
    const CmpiData* id = arguments.findArg(name);
    if (id == nullptr) {
        refuseTestEvent(logger, name + " parameter not found");
    }
    if (!id->is<std::uint32_t>()) {
        refuseTestEvent(logger, "Invalid type for " + name + " parameter");
    }
    const auto event = static_cast<ServerEvent>(id->as<std::uint32_t>());
    // The number comes from the caller, so an event that isTestEvent rejects must not get past
    // this point.
    if (!isTestEvent(event)) {
        refuseTestEvent(logger, "Invalid value for EventID parameter");
    }
    return event;
}

} // namespace ZOT
