// The CMPI binary interface: our own declarations, or the standard's when the build is pointed at them.
// Either set must have the layout that the object managers were compiled with.
#pragma once

#include <cmpidt.h>
#include <cmpift.h>

#include <cstddef>

namespace CmpiLayout {

// The pointer size picks the figure while compiling: a target with 4-byte pointers gets the first,
// any other the second.
consteval std::size_t bytes(std::size_t onI386, std::size_t onX86_64) {
    return sizeof(void*) == 4 ? onI386 : onX86_64;
}

/// A table is its data members, then one function pointer for each slot.
consteval std::size_t table(std::size_t dataMembers, std::size_t slots) {
    // `dataMembers` has to include the padding before the first pointer. CMPIBrokerFT on x86-64
    // has 16 + 18 * 8 = 160 bytes, and on i386 12 + 18 * 4 = 84.
    return dataMembers + slots * sizeof(void*);
}

// Folded with &&, so one type with another shape makes the whole check false, without telling
// which one it was.
template <class... Objects>
constexpr bool areHandleAndTable = ((sizeof(Objects) == bytes(8, 16) && offsetof(Objects, hdl) == 0 &&
                                     offsetof(Objects, ft) == bytes(4, 8)) &&
                                    ...);

static_assert(sizeof(CMPIrc) == 4);
static_assert(sizeof(CMPIStatus) == bytes(8, 16) && offsetof(CMPIStatus, msg) == bytes(4, 8));
static_assert(sizeof(CMPIValuePtr) == bytes(8, 16) && offsetof(CMPIValuePtr, length) == bytes(4, 8));
// On i386 the 64-bit members set the size of 8; on x86-64 `dataPtr` does, with 8 + 4 bytes and 4
// of padding.
static_assert(sizeof(CMPIValue) == bytes(8, 16));
// The value starts at 4 on i386, where a struct aligns 64-bit integers to 4 only, and at 8 on
// x86-64.
static_assert(sizeof(CMPIData) == bytes(12, 24) && offsetof(CMPIData, state) == 2 &&
              offsetof(CMPIData, value) == bytes(4, 8));
static_assert(sizeof(CMPIBroker) == bytes(20, 40) && offsetof(CMPIBroker, bft) == bytes(4, 8) &&
              offsetof(CMPIBroker, eft) == bytes(8, 16) && offsetof(CMPIBroker, xft) == bytes(12, 24) &&
              offsetof(CMPIBroker, mft) == bytes(16, 32));

static_assert(areHandleAndTable<CMPIContext, CMPIResult, CMPIInstance, CMPIObjectPath, CMPIArgs, CMPIString,
                                CMPIArray, CMPIEnumeration, CMPIDateTime, CMPIInstanceMI, CMPIAssociationMI,
                                CMPIMethodMI, CMPIIndicationMI>);

// The sizes reveal a slot that was added or dropped, but not two that changed places: the order
// has to be compared with the standard by hand.
static_assert(sizeof(CMPIBrokerFT) == table(bytes(12, 16), 18));
static_assert(sizeof(CMPIBrokerEncFT) == table(bytes(4, 8), 20));
static_assert(sizeof(CMPIContextFT) == table(bytes(4, 8), 6));
static_assert(sizeof(CMPIResultFT) == table(bytes(4, 8), 7));
static_assert(sizeof(CMPIInstanceFT) == table(bytes(4, 8), 10));
static_assert(sizeof(CMPIObjectPathFT) == table(bytes(4, 8), 19));
static_assert(sizeof(CMPIArgsFT) == table(bytes(4, 8), 6));
static_assert(sizeof(CMPIStringFT) == table(bytes(4, 8), 3));
static_assert(sizeof(CMPIArrayFT) == table(bytes(4, 8), 6));
static_assert(sizeof(CMPIEnumerationFT) == table(bytes(4, 8), 5));
static_assert(sizeof(CMPIDateTimeFT) == table(bytes(4, 8), 5));
// Provider tables start with two ints and a name pointer, hence 12 and 16 where most others have
// one int.
static_assert(sizeof(CMPIInstanceMIFT) == table(bytes(12, 16), 8));
static_assert(sizeof(CMPIAssociationMIFT) == table(bytes(12, 16), 5));
static_assert(sizeof(CMPIMethodMIFT) == table(bytes(12, 16), 2));
static_assert(sizeof(CMPIIndicationMIFT) == table(bytes(12, 16), 7));

} // namespace CmpiLayout
