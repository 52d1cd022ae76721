// A physical disk's status, as its drive and its extent publish it.
#pragma once

#include "common/cim.h"
#include "mra/physical_disk.h"

namespace ZOT {

void addDriveStatus(CmpiInstance& instance, const TroveArrayPhysicalDisk& disk,
                    bool controllerAuthenticatesCarriers);

/// Knows nothing of wear or carriers: any extended status that it has no words for is "degraded".
void addExtentStatus(CmpiInstance& instance, const TroveArrayPhysicalDisk& disk);

} // namespace ZOT
