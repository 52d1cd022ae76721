#include "host/object_manager.h"

#include "host/call.h"
#include "host/commands.h"
#include "host/dispatcher.h"
#include "host/kept_contexts.h"
#include "host/objects.h"

#include <utility>

namespace ZOT::Host {

ObjectManager::ObjectManager(const Options& options) : dispatcher_(std::make_unique<Dispatcher>(options)) {}

ObjectManager::~ObjectManager() {
    cleanUp();
}

Reply ObjectManager::run(std::string_view line) {
    try {
        return runCommand(*this, splitWords(line));
    } catch (const UsageError& error) {
        return error.reply();
    }
}

Reply ObjectManager::classes() {
    return answer([&] { return dispatcher_->classes(); });
}

Reply ObjectManager::names(const Path& path) {
    return answer([&] { return dispatcher_->names(path); });
}

Reply ObjectManager::instances(const Path& path, const PropertyList& properties) {
    return answer([&] { return dispatcher_->instances(path, properties); });
}

Reply ObjectManager::get(const Path& path, const PropertyList& properties) {
    return answer([&] { return dispatcher_->get(path, properties); });
}

Reply ObjectManager::create(const Instance& instance) {
    return answer([&] { return dispatcher_->create(instance); });
}

Reply ObjectManager::modify(const Instance& instance) {
    return answer([&] { return dispatcher_->modify(instance); });
}

Reply ObjectManager::remove(const Path& path) {
    return answer([&] { return dispatcher_->remove(path); });
}

Reply ObjectManager::query(const Path& path, const std::string& query, const std::string& language) {
    return answer([&] { return dispatcher_->query(path, query, language); });
}

Reply ObjectManager::traverse(Traversal traversal, const Path& source, const Filter& filter,
                              const PropertyList& properties) {
    return answer([&] { return dispatcher_->traverse(traversal, source, filter, properties); });
}

Reply ObjectManager::invoke(const Path& path, const std::string& method, const Properties& arguments) {
    return answer([&] { return dispatcher_->invoke(path, method, arguments); });
}

Reply ObjectManager::subscribe(const std::string& name, const std::optional<std::string>& sharedWith,
                               bool on) {
    return answer([&] { return dispatcher_->subscribe(name, sharedWith, on); });
}

Reply ObjectManager::unsubscribe(const std::string& name) {
    return answer([&] { return dispatcher_->unsubscribe(name); });
}

Reply ObjectManager::suspend(const std::string& name) {
    return answer([&] { return dispatcher_->switchSubscription(name, false); });
}

Reply ObjectManager::resume(const std::string& name) {
    return answer([&] { return dispatcher_->switchSubscription(name, true); });
}

Reply ObjectManager::poll() {
    return answer([&] { return dispatcher_->poll(); });
}

Reply ObjectManager::autoStartInstances() {
    return answer([&] { return dispatcher_->autoStartInstances(); });
}

Reply ObjectManager::performWork(const Instance& autoStart) {
    return answer([&] { return dispatcher_->performWork(autoStart); });
}

Reply ObjectManager::cleanUp(const CleanUp& what) {
    return answer([&] { return dispatcher_->cleanUp(what); });
}

Reply ObjectManager::serve(const Path& path, const BareProvider& provider) {
    return answer([&] { return dispatcher_->serve(path, provider); });
}

std::vector<std::string> ObjectManager::fetchedClasses(const std::string& provider) const {
    const Provider* found = dispatcher_->findProvider(provider);
    return found ? found->broker().fetchedClasses() : std::vector<std::string>{};
}

void ObjectManager::setHook(Hook hook) {
    dispatcher_->setHook(std::move(hook));
}

std::size_t ObjectManager::liveObjects() {
    return Object::liveCount();
}

std::size_t ObjectManager::keptContexts() {
    return KeptContexts::all().size();
}

std::size_t ObjectManager::takePeakObjects() {
    return Object::takePeakCount();
}

} // namespace ZOT::Host
