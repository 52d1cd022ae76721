// The work of the `compare` operations. For this folder only.
#pragma once

#include "mra/changes.h"

#include <utility>

namespace ZOT {

/// Gathers the change mask of two records. Each difference that gets a bit is evened out in a copy of the
/// older one, so that what is left in the end is a change without a bit of its own.
template <class Record>
class Difference {
public:
    Difference(Record older, const Record& newer) : evened_(std::move(older)), newer_(newer) {}

    template <class Value>
    void note(Value Record::*member, ChangeMask bit) {
        noteIf(evened_.*member != newer_.*member, member, bit);
    }

    template <class Value>
    void noteIf(bool differs, Value Record::*member, ChangeMask bit) {
        if (differs) {
            mask_ |= bit;
            evened_.*member = newer_.*member;
        }
    }

    ChangeMask mask(ChangeMask bitForTheRest) const {
        return evened_ == newer_ ? mask_ : mask_ | bitForTheRest;
    }

private:
    Record evened_;
    const Record& newer_;
    ChangeMask mask_ = 0;
};

} // namespace ZOT
