// Pieces of inventory files. Each is healthy and has little more than what identifies it.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace ZOT::Testing {

enum Configuration { unassignedDisk = 1, dataDisk = 2, spareDisk = 3 };

nlohmann::json makePaths(const std::vector<std::string>& ports);

/// Of model "M", in box 1 and bay `id`, behind port 1I.
nlohmann::json makeDisk(int id, const std::string& serialNumber,
                        Configuration configuration = unassignedDisk);

nlohmann::json makeVolume(int number, const std::string& serialNumber, const std::vector<int>& dataDisks,
                          const std::vector<int>& spareDisks = {});

nlohmann::json makeEnclosure(int box);

/// With the ports 1I, 2I and 3E and an enclosure 1, but no disks.
nlohmann::json makeController(const std::string& serialNumber);

/// The example's server with other controllers, given as a JSON list.
nlohmann::json inventoryWith(std::string_view controllers);

/// The example's large-server twin with two controllers, on which every class has instances.
nlohmann::json fullInventory();

} // namespace ZOT::Testing
