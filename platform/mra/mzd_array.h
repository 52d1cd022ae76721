#pragma once

#include "mra/physical_disk.h"

#include <string>
#include <utility>

namespace ZOT {

/// A configured array: a group of disks that volumes are cut from. The caller fills it in.
class TroveArrayMZDArray {
public:
    const std::string& getArrayID() const { return arrayId_; }
    void setArrayID(std::string id) { arrayId_ = std::move(id); }

    /// For a data layer that follows its arrays; the one over the inventory never reads the two lists.
    void setLastDataDisks(PhysicalDiskList disks) { lastDataDisks_ = std::move(disks); }
    void setLastSpareDisks(PhysicalDiskList disks) { lastSpareDisks_ = std::move(disks); }

private:
    std::string arrayId_;
    PhysicalDiskList lastDataDisks_;
    PhysicalDiskList lastSpareDisks_;
};

} // namespace ZOT
