#pragma once

#include "mra/enclosure.h"
#include "mra/logical_disk.h"
#include "mra/physical_disk.h"

namespace ZOT {

/// What the status monitor found on one controller, for the update cycle to act on.
///
/// For this one turn, a disk of `pathChangePhysicalDisks` carries its earlier paths as its last ones, and a
/// logical disk of `currentLogicalDisks` that is not new its earlier members.
struct ChangeLists {
    /// Whether the controller's three lists were read anew. If not, only the current ones are filled.
    bool renewed = false;

    EnclosureList currentEnclosures;
    EnclosureList newEnclosures;
    EnclosureList removedEnclosures;
    EnclosureList pathChangeEnclosures;

    LogicalDiskList currentLogicalDisks;
    LogicalDiskList newLogicalDisks;
    LogicalDiskList removedLogicalDisks;

    PhysicalDiskList currentPhysicalDisks;
    PhysicalDiskList newPhysicalDisks;
    PhysicalDiskList removedPhysicalDisks;
    PhysicalDiskList configChangedPhysicalDisks;
    PhysicalDiskList spareStateChangePhysicalDisks;
    PhysicalDiskList pathChangePhysicalDisks;

    bool elementsCameOrWent() const {
        return !(newEnclosures.empty() && removedEnclosures.empty() && newLogicalDisks.empty() &&
                 removedLogicalDisks.empty() && newPhysicalDisks.empty() && removedPhysicalDisks.empty());
    }
};

} // namespace ZOT
