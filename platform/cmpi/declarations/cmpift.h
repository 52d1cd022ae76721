// The function tables of CMPI 2.0 that this project uses, under the standard's names.
#pragma once

#include "cmpidt.h"

extern "C" {

/// Keeps the place of a function that this project never calls.
using CMPIUnusedSlot = void (*)();

// The broker.

struct CMPIBrokerFT {
    // These two ints and the name fill 16 bytes on x86-64 without padding. The slots after them
    // are found by position alone, so none may be moved, inserted or removed.
    unsigned int brokerCapabilities;
    unsigned int brokerVersion;
    // May be null, so test it before comparing. It is what `deliversBeforeReturning` tells the
    // object managers apart by.
    const char* brokerName;
    // The three thread slots belong together. This one makes a copy of a context, `attachThread`
    // takes the copy on the thread that will make up-calls, and `detachThread` ends its use on
    // that same thread.
    CMPIContext* (*prepareAttachThread)(const CMPIBroker*, const CMPIContext*);
    CMPIStatus (*attachThread)(const CMPIBroker*, const CMPIContext*);
    CMPIStatus (*detachThread)(const CMPIBroker*, const CMPIContext*);
    // Slots that return a CMPIStatus have their result passed to `check`. Those that return
    // something else report through a trailing CMPIStatus pointer, which the `call` template
    // supplies.
    CMPIStatus (*deliverIndication)(const CMPIBroker*, const CMPIContext*, const char* nameSpace,
                                    const CMPIInstance*);
    CMPIEnumeration* (*enumerateInstanceNames)(const CMPIBroker*, const CMPIContext*, const CMPIObjectPath*,
                                               CMPIStatus*);
    // `properties` is a list of names that ends with a null pointer; a null list asks for all of
    // them.
    CMPIInstance* (*getInstance)(const CMPIBroker*, const CMPIContext*, const CMPIObjectPath*,
                                 const char** properties, CMPIStatus*);
    // An unused slot still takes the width of a pointer, so the later ones keep their offsets:
    // `enumerateInstances`, the eleventh, is at 16 + 10 * 8 = 96 on x86-64. To call an unused
    // slot, give it its real signature in the same place.
    CMPIUnusedSlot createInstance;
    CMPIUnusedSlot modifyInstance;
    CMPIUnusedSlot deleteInstance;
    CMPIUnusedSlot execQuery;
    CMPIEnumeration* (*enumerateInstances)(const CMPIBroker*, const CMPIContext*, const CMPIObjectPath*,
                                           const char** properties, CMPIStatus*);
    CMPIUnusedSlot associators;
    CMPIUnusedSlot associatorNames;
    CMPIUnusedSlot references;
    CMPIUnusedSlot referenceNames;
    // The method's own return value comes back as the CMPIData and its output arguments in `out`,
    // which the caller has to create first. The trailing status tells only whether the call
    // worked.
    CMPIData (*invokeMethod)(const CMPIBroker*, const CMPIContext*, const CMPIObjectPath*, const char* method,
                             const CMPIArgs* in, CMPIArgs* out, CMPIStatus*);
    CMPIUnusedSlot setProperty;
    CMPIUnusedSlot getProperty;
};

// The factory for the objects that are passed to the other tables. Its single int is followed by 4
// bytes of padding on x86-64, so the first slot is at offset 8 there.
struct CMPIBrokerEncFT {
    int ftVersion;
    CMPIInstance* (*newInstance)(const CMPIBroker*, const CMPIObjectPath*, CMPIStatus*);
    CMPIObjectPath* (*newObjectPath)(const CMPIBroker*, const char* nameSpace, const char* className,
                                     CMPIStatus*);
    CMPIArgs* (*newArgs)(const CMPIBroker*, CMPIStatus*);
    CMPIString* (*newString)(const CMPIBroker*, const char*, CMPIStatus*);
    // `element` is the code of one element, without the CMPI_ARRAY bit. The size is settled here,
    // since the array's table has no slot that changes it.
    CMPIArray* (*newArray)(const CMPIBroker*, CMPICount size, CMPIType element, CMPIStatus*);
    CMPIDateTime* (*newDateTime)(const CMPIBroker*, CMPIStatus*);
    // Counts from the start of 1970 in UTC for a point in time, or gives a length when `interval`
    // is nonzero: 90 seconds are 90000000 with `interval` 1.
    CMPIDateTime* (*newDateTimeFromBinary)(const CMPIBroker*, CMPIUint64 microseconds, CMPIBoolean interval,
                                           CMPIStatus*);
    // Takes the CIM text form of 25 characters, for points in time and intervals alike.
    CMPIDateTime* (*newDateTimeFromChars)(const CMPIBroker*, const char*, CMPIStatus*);
    CMPIUnusedSlot newSelectExp;
    CMPIBoolean (*classPathIsA)(const CMPIBroker*, const CMPIObjectPath*, const char* className, CMPIStatus*);
    CMPIUnusedSlot toString;
    CMPIUnusedSlot isOfType;
    CMPIUnusedSlot getType;
    CMPIUnusedSlot getMessage;
    CMPIUnusedSlot logMessage;
    CMPIUnusedSlot trace;
    CMPIUnusedSlot newCMPIError;
    CMPIUnusedSlot openMessageFile;
    CMPIUnusedSlot closeMessageFile;
    CMPIUnusedSlot getMessage2;
};

// Declared by name only, because nothing here calls through these two tables. Their pointers still
// have to be in CMPIBroker to give it its size.
struct CMPIBrokerExtFT;
struct CMPIBrokerMemFT;

// Each call passes the broker itself as the first argument, as in
// `broker->bft->getInstance(broker, ...)`. `hdl` belongs to the object manager and is not for
// callers to interpret.
struct CMPIBroker {
    void* hdl;
    CMPIBrokerFT* bft;
    CMPIBrokerEncFT* eft;
    CMPIBrokerExtFT* xft;
    CMPIBrokerMemFT* mft;
};

// The objects that the broker makes.

struct CMPIContextFT {
    int ftVersion;
    // Not the way to end a copy that `prepareAttachThread` made: that is done by detaching, for
    // the reason given in `CmpiKeptContext::release`.
    CMPIStatus (*release)(CMPIContext*);
    CMPIContext* (*clone)(const CMPIContext*, CMPIStatus*);
    CMPIData (*getEntry)(const CMPIContext*, const char* name, CMPIStatus*);
    CMPIUnusedSlot getEntryAt;
    CMPIUnusedSlot getEntryCount;
    CMPIUnusedSlot addEntry;
};

struct CMPIContext {
    void* hdl;
    CMPIContextFT* ft;
};

// Takes a provider's answers: one return call for each instance, path or value, then `returnDone`
// when no more will follow.
struct CMPIResultFT {
    int ftVersion;
    CMPIStatus (*release)(CMPIResult*);
    CMPIResult* (*clone)(const CMPIResult*, CMPIStatus*);
    // The type must name the union member that was filled in, as the receiver has nothing else to
    // go by.
    CMPIStatus (*returnData)(const CMPIResult*, const CMPIValue*, CMPIType);
    CMPIStatus (*returnInstance)(const CMPIResult*, const CMPIInstance*);
    CMPIStatus (*returnObjectPath)(const CMPIResult*, const CMPIObjectPath*);
    CMPIStatus (*returnDone)(const CMPIResult*);
    CMPIUnusedSlot returnError;
};

struct CMPIResult {
    void* hdl;
    CMPIResultFT* ft;
};

// The object is const even for `setProperty`, since what changes lies behind `hdl`. A const
// pointer is therefore no promise that the instance stays the same.
struct CMPIInstanceFT {
    int ftVersion;
    CMPIStatus (*release)(CMPIInstance*);
    CMPIInstance* (*clone)(const CMPIInstance*, CMPIStatus*);
    CMPIData (*getProperty)(const CMPIInstance*, const char* name, CMPIStatus*);
    // The index runs from 0 to one less than `getPropertyCount`. The property's name comes back
    // through `name`, and its value as the result.
    CMPIData (*getPropertyAt)(const CMPIInstance*, CMPICount index, CMPIString** name, CMPIStatus*);
    CMPICount (*getPropertyCount)(const CMPIInstance*, CMPIStatus*);
    CMPIStatus (*setProperty)(const CMPIInstance*, const char* name, const CMPIValue*, CMPIType);
    CMPIObjectPath* (*getObjectPath)(const CMPIInstance*, CMPIStatus*);
    CMPIStatus (*setPropertyFilter)(CMPIInstance*, const char** properties, const char** keys);
    CMPIStatus (*setObjectPath)(CMPIInstance*, const CMPIObjectPath*);
    CMPIUnusedSlot setPropertyWithOrigin;
};

struct CMPIInstance {
    void* hdl;
    CMPIInstanceFT* ft;
};

// A path is a namespace, a host, a class name and a set of keys. The seven unused slots at the end
// are not needed for any offset, but they count towards the size that cmpi.h checks: 8 + 19 * 8 =
// 160 on x86-64.
struct CMPIObjectPathFT {
    int ftVersion;
    CMPIStatus (*release)(CMPIObjectPath*);
    CMPIObjectPath* (*clone)(const CMPIObjectPath*, CMPIStatus*);
    CMPIStatus (*setNameSpace)(CMPIObjectPath*, const char*);
    CMPIString* (*getNameSpace)(const CMPIObjectPath*, CMPIStatus*);
    CMPIStatus (*setHostname)(CMPIObjectPath*, const char*);
    CMPIString* (*getHostname)(const CMPIObjectPath*, CMPIStatus*);
    CMPIStatus (*setClassName)(CMPIObjectPath*, const char*);
    CMPIString* (*getClassName)(const CMPIObjectPath*, CMPIStatus*);
    CMPIStatus (*addKey)(CMPIObjectPath*, const char* name, const CMPIValue*, CMPIType);
    CMPIData (*getKey)(const CMPIObjectPath*, const char* name, CMPIStatus*);
    // For walking all the keys. Use `getKey` to find a certain one, because its position may
    // differ between brokers.
    CMPIData (*getKeyAt)(const CMPIObjectPath*, CMPICount index, CMPIString** name, CMPIStatus*);
    CMPICount (*getKeyCount)(const CMPIObjectPath*, CMPIStatus*);
    CMPIUnusedSlot setNameSpaceFromObjectPath;
    CMPIUnusedSlot setHostAndNameSpaceFromObjectPath;
    CMPIUnusedSlot getClassQualifier;
    CMPIUnusedSlot getPropertyQualifier;
    CMPIUnusedSlot getMethodQualifier;
    CMPIUnusedSlot getParameterQualifier;
    CMPIUnusedSlot toString;
};

struct CMPIObjectPath {
    void* hdl;
    CMPIObjectPathFT* ft;
};

// Serves both directions of a method call: the caller fills one set as `in`, and the method adds
// its results to another, `out`.
struct CMPIArgsFT {
    int ftVersion;
    CMPIStatus (*release)(CMPIArgs*);
    CMPIArgs* (*clone)(const CMPIArgs*, CMPIStatus*);
    CMPIStatus (*addArg)(const CMPIArgs*, const char* name, const CMPIValue*, CMPIType);
    CMPIData (*getArg)(const CMPIArgs*, const char* name, CMPIStatus*);
    CMPIData (*getArgAt)(const CMPIArgs*, CMPICount index, CMPIString** name, CMPIStatus*);
    CMPICount (*getArgCount)(const CMPIArgs*, CMPIStatus*);
};

struct CMPIArgs {
    void* hdl;
    CMPIArgsFT* ft;
};

struct CMPIStringFT {
    int ftVersion;
    CMPIStatus (*release)(CMPIString*);
    CMPIString* (*clone)(const CMPIString*, CMPIStatus*);
    // The text belongs to the string object, so don't free it, and copy it if it must outlive the
    // object. The status pointer may be null when the outcome doesn't matter, as in `check`.
    const char* (*getCharPtr)(const CMPIString*, CMPIStatus*);
};

struct CMPIString {
    void* hdl;
    CMPIStringFT* ft;
};

struct CMPIArrayFT {
    int ftVersion;
    CMPIStatus (*release)(CMPIArray*);
    CMPIArray* (*clone)(const CMPIArray*, CMPIStatus*);
    CMPICount (*getSize)(const CMPIArray*, CMPIStatus*);
    // Gives the element's code without the array bit: CMPI_uint16 for a value whose type is
    // CMPI_uint16A.
    CMPIType (*getSimpleType)(const CMPIArray*, CMPIStatus*);
    // An element can lack a value, so look at the state of each one, not just at that of the
    // array.
    CMPIData (*getElementAt)(const CMPIArray*, CMPICount index, CMPIStatus*);
    CMPIStatus (*setElementAt)(CMPIArray*, CMPICount index, const CMPIValue*, CMPIType);
};

struct CMPIArray {
    void* hdl;
    CMPIArrayFT* ft;
};

// A cursor that goes forward only. Ask `hasNext` before each `getNext`, as
// `CmpiMBService::enumInstances` does; there is no slot to start again.
struct CMPIEnumerationFT {
    int ftVersion;
    CMPIStatus (*release)(CMPIEnumeration*);
    CMPIEnumeration* (*clone)(const CMPIEnumeration*, CMPIStatus*);
    CMPIData (*getNext)(const CMPIEnumeration*, CMPIStatus*);
    CMPIBoolean (*hasNext)(const CMPIEnumeration*, CMPIStatus*);
    CMPIUnusedSlot toArray;
};

struct CMPIEnumeration {
    void* hdl;
    CMPIEnumerationFT* ft;
};

struct CMPIDateTimeFT {
    int ftVersion;
    CMPIStatus (*release)(CMPIDateTime*);
    CMPIDateTime* (*clone)(const CMPIDateTime*, CMPIStatus*);
    // The number means microseconds since 1970 or a length in microseconds, and `isInterval` tells
    // which.
    CMPIUint64 (*getBinaryFormat)(const CMPIDateTime*, CMPIStatus*);
    CMPIString* (*getStringFormat)(const CMPIDateTime*, CMPIStatus*);
    CMPIBoolean (*isInterval)(const CMPIDateTime*, CMPIStatus*);
};

struct CMPIDateTime {
    void* hdl;
    CMPIDateTimeFT* ft;
};

// The objects that a provider makes.

struct CMPIInstanceMI;

// From here on the direction is reversed: the provider fills in the table and the object manager
// calls it. Every slot has its full signature for that reason, even for operations that a provider
// only refuses.
struct CMPIInstanceMIFT {
    int ftVersion;
    int miVersion;
    const char* miName;
    // `terminating` is nonzero when the object manager is shutting down. Otherwise it only wants
    // to unload the provider, which can decline with CMPI_RC_DO_NOT_UNLOAD or
    // CMPI_RC_NEVER_UNLOAD.
    CMPIStatus (*cleanup)(CMPIInstanceMI*, const CMPIContext*, CMPIBoolean terminating);
    // Answers go into the CMPIResult, and the returned status only tells how the operation ended.
    // The first parameter leads back to the provider's own data through its `hdl`.
    CMPIStatus (*enumerateInstanceNames)(CMPIInstanceMI*, const CMPIContext*, const CMPIResult*,
                                         const CMPIObjectPath*);
    CMPIStatus (*enumerateInstances)(CMPIInstanceMI*, const CMPIContext*, const CMPIResult*,
                                     const CMPIObjectPath*, const char** properties);
    CMPIStatus (*getInstance)(CMPIInstanceMI*, const CMPIContext*, const CMPIResult*, const CMPIObjectPath*,
                              const char** properties);
    CMPIStatus (*createInstance)(CMPIInstanceMI*, const CMPIContext*, const CMPIResult*,
                                 const CMPIObjectPath*, const CMPIInstance*);
    // Here `properties` limits which of the instance's values are written; null means all of them.
    CMPIStatus (*modifyInstance)(CMPIInstanceMI*, const CMPIContext*, const CMPIResult*,
                                 const CMPIObjectPath*, const CMPIInstance*, const char** properties);
    CMPIStatus (*deleteInstance)(CMPIInstanceMI*, const CMPIContext*, const CMPIResult*,
                                 const CMPIObjectPath*);
    CMPIStatus (*execQuery)(CMPIInstanceMI*, const CMPIContext*, const CMPIResult*, const CMPIObjectPath*,
                            const char* query, const char* language);
};

// The object manager keeps the pointer to this and passes it to every slot, so it and its table
// must stay in place until the clean-up.
struct CMPIInstanceMI {
    void* hdl;
    CMPIInstanceMIFT* ft;
};

struct CMPIAssociationMI;

// The struct and its table refer to each other, so the struct's name has to be declared before the
// table.
struct CMPIAssociationMIFT {
    int ftVersion;
    int miVersion;
    const char* miName;
    CMPIStatus (*cleanup)(CMPIAssociationMI*, const CMPIContext*, CMPIBoolean terminating);
    // The class and role arguments are filters. A null one doesn't restrict the answers.
    CMPIStatus (*associators)(CMPIAssociationMI*, const CMPIContext*, const CMPIResult*,
                              const CMPIObjectPath*, const char* assocClass, const char* resultClass,
                              const char* role, const char* resultRole, const char** properties);
    CMPIStatus (*associatorNames)(CMPIAssociationMI*, const CMPIContext*, const CMPIResult*,
                                  const CMPIObjectPath*, const char* assocClass, const char* resultClass,
                                  const char* role, const char* resultRole);
    CMPIStatus (*references)(CMPIAssociationMI*, const CMPIContext*, const CMPIResult*, const CMPIObjectPath*,
                             const char* resultClass, const char* role, const char** properties);
    CMPIStatus (*referenceNames)(CMPIAssociationMI*, const CMPIContext*, const CMPIResult*,
                                 const CMPIObjectPath*, const char* resultClass, const char* role);
};

struct CMPIAssociationMI {
    void* hdl;
    CMPIAssociationMIFT* ft;
};

struct CMPIMethodMI;

struct CMPIMethodMIFT {
    int ftVersion;
    int miVersion;
    const char* miName;
    CMPIStatus (*cleanup)(CMPIMethodMI*, const CMPIContext*, CMPIBoolean terminating);
    // The method's return value goes through the CMPIResult and its output arguments into `out`;
    // the status is that of the invocation.
    CMPIStatus (*invokeMethod)(CMPIMethodMI*, const CMPIContext*, const CMPIResult*, const CMPIObjectPath*,
                               const char* method, const CMPIArgs* in, CMPIArgs* out);
};

struct CMPIMethodMI {
    void* hdl;
    CMPIMethodMIFT* ft;
};

struct CMPIIndicationMI;

struct CMPIIndicationMIFT {
    int ftVersion;
    int miVersion;
    const char* miName;
    CMPIStatus (*cleanup)(CMPIIndicationMI*, const CMPIContext*, CMPIBoolean terminating);
    // The select expression can only be handed on: its type is never completed in these
    // declarations, so nothing can look inside.
    CMPIStatus (*authorizeFilter)(CMPIIndicationMI*, const CMPIContext*, const CMPISelectExp*,
                                  const char* className, const CMPIObjectPath*, const char* owner);
    CMPIStatus (*mustPoll)(CMPIIndicationMI*, const CMPIContext*, const CMPISelectExp*, const char* className,
                           const CMPIObjectPath*);
    // `first` is nonzero for the first filter on the class, and `last` in `deActivateFilter` for
    // the last one, so a provider can start and stop watching without counting filters.
    CMPIStatus (*activateFilter)(CMPIIndicationMI*, const CMPIContext*, const CMPISelectExp*,
                                 const char* className, const CMPIObjectPath*, CMPIBoolean first);
    CMPIStatus (*deActivateFilter)(CMPIIndicationMI*, const CMPIContext*, const CMPISelectExp*,
                                   const char* className, const CMPIObjectPath*, CMPIBoolean last);
    // Indications may be delivered only between this call and `disableIndications`, whichever
    // filters are active.
    CMPIStatus (*enableIndications)(CMPIIndicationMI*, const CMPIContext*);
    CMPIStatus (*disableIndications)(CMPIIndicationMI*, const CMPIContext*);
};

struct CMPIIndicationMI {
    void* hdl;
    CMPIIndicationMIFT* ft;
};

} // extern "C"
