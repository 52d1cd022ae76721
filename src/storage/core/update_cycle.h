#pragma once

#include "common/collection.h"
#include "common/logger.h"
#include "common/outbox.h"
#include "storage/core/work_lists.h"

#include <exception>
#include <string_view>
#include <vector>

namespace ZOT {

/// One run of the periodic work: brings the collection in step with the controllers, whose monitors raise the
/// alerts on the way, and leaves the alerts and the collection's status in the outbox. The caller holds the
/// provider mutex, and sends the outbox once it has let go of it.
class UpdateCycle {
public:
    UpdateCycle(const Logger& logger, CmpiManagedInstanceCollection& collection, Outbox& outbox,
                bool indicationsActive)
        : logger_(logger), collection_(collection), outbox_(outbox), indicationsActive_(indicationsActive) {}

    /// A monitor reports each change only once, so an exception in one controller's turn does not end the
    /// cycle: it is thrown at the end, when all that was found has been applied.
    void run();

private:
    void examineControllers();
    void applyChanges();
    void rollUpStatus();
    void postStatus();

    std::vector<const CmpiManagedInstance*> associationsToRemove() const;
    void remove(std::string_view heading, const std::vector<const CmpiManagedInstance*>& instances);

    template <class Step>
    void attempt(Step step);

    const Logger& logger_;
    CmpiManagedInstanceCollection& collection_;
    Outbox& outbox_;
    bool indicationsActive_;
    WorkLists work_{logger_};
    std::exception_ptr firstFailure_;
};

} // namespace ZOT
