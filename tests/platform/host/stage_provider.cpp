/*
 * Exports the four generic factory functions of a CMPI provider library and passes their calls on
 * to a single function pointer, adding the name of the interface. The pointer must be set through
 * setStageFactory before a factory function is called.
 */
#include "stage_provider.h"

namespace {

ZOT::Testing::StageFactory stageFactory = nullptr;

} // namespace

void ZOT::Testing::setStageFactory(StageFactory factory) {
    stageFactory = factory;
}

// NOLINTBEGIN(bugprone-reserved-identifier): the names are the standard's.
#pragma GCC visibility push(default)
extern "C" {

CMPIInstanceMI* _Generic_Create_InstanceMI(const CMPIBroker* broker, const CMPIContext*, const char* name,
                                           CMPIStatus*) {
    // The result comes as void*, so the name passed must match the type of the cast. A null goes
    // on to the caller unchanged, and the status is not written.
    return static_cast<CMPIInstanceMI*>(stageFactory("Instance", broker, name));
}

CMPIAssociationMI* _Generic_Create_AssociationMI(const CMPIBroker* broker, const CMPIContext*,
                                                 const char* name, CMPIStatus*) {
    return static_cast<CMPIAssociationMI*>(stageFactory("Association", broker, name));
}

CMPIMethodMI* _Generic_Create_MethodMI(const CMPIBroker* broker, const CMPIContext*, const char* name,
                                       CMPIStatus*) {
    return static_cast<CMPIMethodMI*>(stageFactory("Method", broker, name));
}

CMPIIndicationMI* _Generic_Create_IndicationMI(const CMPIBroker* broker, const CMPIContext*, const char* name,
                                               CMPIStatus*) {
    return static_cast<CMPIIndicationMI*>(stageFactory("Indication", broker, name));
}

} // extern "C"
#pragma GCC visibility pop
// NOLINTEND(bugprone-reserved-identifier)
