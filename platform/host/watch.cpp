#include "host/watch.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace ZOT::Host {
namespace {

using std::chrono::seconds;

struct Worker {
    Instance autoStart;
    seconds interval;
    seconds due;
};

Worker workerFor(const Instance& autoStart) {
    const auto time = [&](std::string_view name) { return seconds(autoStart.at(name).number()); };
    return {autoStart, std::max(time("WorkerPollInterval"), seconds(1)), time("WorkerPollIntervalStagger")};
}

} // namespace

void watch(ObjectManager& manager, const Sleep& sleep, const std::function<void(const Reply&)>& report) {
    const Reply subscription = manager.subscribe();
    if (!subscription.ok() || !subscription.indications.empty()) {
        report(subscription);
    }
    if (!subscription.ok()) {
        return;
    }
    const Reply found = manager.autoStartInstances();
    if (!found.ok()) {
        report(found);
    }
    std::vector<Worker> workers;
    std::transform(found.instances.begin(), found.instances.end(), std::back_inserter(workers), workerFor);

    while (!workers.empty()) {
        Worker& next = *std::min_element(workers.begin(), workers.end(),
                                         [](const Worker& a, const Worker& b) { return a.due < b.due; });
        if (!sleep(next.due)) {
            return;
        }
        report(manager.performWork(next.autoStart));
        next.due += next.interval;
    }
}

} // namespace ZOT::Host
