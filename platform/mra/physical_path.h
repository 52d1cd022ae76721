#pragma once

#include "mra/shared_list.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ZOT {

namespace Inventory {
struct Path;
}

/// One way from a port of the controller to a disk or an enclosure.
class TroveArrayPhysicalPath {
public:
    TroveArrayPhysicalPath(std::string port, int box, int status)
        : port_(std::move(port)), box_(box), status_(status) {}

    const std::string& getPort() const { return port_; }
    /// The box number, as shown to people, of what the path leads to.
    int getBox() const { return box_; }
    int getStatus() const { return status_; }

private:
    std::string port_;
    int box_;
    int status_;
};

using PhysicalPathList = SharedList<TroveArrayPhysicalPath>;

/// What disks and enclosures have in common: the controller reaches them over paths.
class AttachedDevice {
public:
    const PhysicalPathList& getPaths() const { return paths_; }

    /// The paths as the caller last stored them in this copy; none in a fresh one.
    const PhysicalPathList& getLastAllPhysicalPaths() const { return lastPaths_; }
    void setLastAllPhysicalPaths(PhysicalPathList paths) { lastPaths_ = std::move(paths); }

protected:
    AttachedDevice(const std::vector<Inventory::Path>& paths, int box);

    /// Looks at the present paths of both, whatever their order.
    bool hasSamePortsAs(const AttachedDevice& other) const;

private:
    PhysicalPathList paths_;
    PhysicalPathList lastPaths_;
};

bool isPortInPaths(std::string_view port, const PhysicalPathList& paths);

/// The present paths whose ports none of the last ones has.
PhysicalPathList findNewTAPhysicalPaths(const PhysicalPathList& last, const PhysicalPathList& present);

/// Such as "1I+2E".
std::string pathsToPortStr(const PhysicalPathList& paths);

inline constexpr int noBay = -1;

/// Such as "Port 1I+2E, box 1, bay 3" or "No path, bay 3"; without the bay for `noBay`.
std::string pathsToUserStr(const PhysicalPathList& paths, int bay);

} // namespace ZOT
