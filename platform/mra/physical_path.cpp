/*
 * Builds the path list of a device, and compares and prints paths. Comparisons look only at ports,
 * through one shared projection; status and box play no part in them.
 */
#include "mra/physical_path.h"

#include "inventory/controller.h"

#include <algorithm>

namespace ZOT {
namespace {

constexpr auto portOf = &TroveArrayPhysicalPath::getPort;

// Each path gets the box of the device it leads to.
PhysicalPathList makePaths(const std::vector<Inventory::Path>& records, int box) {
    std::vector<TroveArrayPhysicalPath> paths;
    paths.reserve(records.size());
    for (const Inventory::Path& record : records) {
        paths.emplace_back(record.port, box, record.status);
    }
    return PhysicalPathList(std::move(paths));
}

} // namespace

AttachedDevice::AttachedDevice(const std::vector<Inventory::Path>& paths, int box)
    : paths_(makePaths(paths, box)) {}

bool AttachedDevice::hasSamePortsAs(const AttachedDevice& other) const {
    // A permutation test also needs equal lengths, so a lost path counts as a difference.
    return std::ranges::is_permutation(paths_, other.paths_, {}, portOf, portOf);
}

bool isPortInPaths(std::string_view port, const PhysicalPathList& paths) {
    return std::ranges::find(paths, port, portOf) != paths.end();
}

PhysicalPathList findNewTAPhysicalPaths(const PhysicalPathList& last, const PhysicalPathList& present) {
    return PhysicalPathList(
        present.select([&](const auto& path) { return !isPortInPaths(path.getPort(), last); }));
}

std::string pathsToPortStr(const PhysicalPathList& paths) {
    std::string text;
    const char* separator = "";
    for (const TroveArrayPhysicalPath& path : paths) {
        // The exchange yields the empty separator once and "+" from then on.
        text.append(std::exchange(separator, "+")).append(path.getPort());
    }
    return text;
}

std::string pathsToUserStr(const PhysicalPathList& paths, int bay) {
    // makePaths gives all paths of one device the same box, so the first path's box speaks for
    // them all.
    std::string text = paths.empty()
                           ? "No path"
                           : "Port " + pathsToPortStr(paths) + ", box " + std::to_string(paths[0].getBox());
    if (bay != noBay) {
        text += ", bay " + std::to_string(bay);
    }
    return text;
}

} // namespace ZOT
