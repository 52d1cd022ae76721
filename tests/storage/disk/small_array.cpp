/*
 * Builds the JSON inventory of a small array and checks what the machine publishes for variations
 * of it. The constructor puts one controller, enclosure and disk into the inventory shared with
 * Machine, and tests change it through controller(). The table checks replace the disks or
 * enclosures by one patched copy for each case, then read the instances and compare them with the
 * cases by position.
 */
#include "small_array.h"

namespace ZOT::Testing {
namespace {

using nlohmann::json;

constexpr const char* theController = R"({
    "controller_serial_number": "CTL1", "model": "T620", "physloc": {"type": 5, "slot": 3},
    "ta_ports": ["1I"], "supports_trove_carrier_authentication": true})";

constexpr const char* theEnclosure = R"({
    "serial_number": "EN55", "manufacturer": "Korvane", "model": "Backplane 8", "fw_version": "1.36.9",
    "box_number": 7, "enclosure_box_number": 2, "paths": [{"port": "1I", "status": 2}],
    "overall_status": 2, "fan_status": 32769, "power_supply_status": 32774, "temp_sensor_status": 32777,
    "backplane_speed": 3, "drive_bays": 8, "duplex_location": 1})";

// Some values are chosen for their size or form: the path status 65545 needs more than 16 bits,
// SectorsRead more than 32, and SeekErrors is the largest 64-bit number. The blanks in model and
// serial number show which keys drop them.
constexpr const char* theDisk = R"({
    "id": 40, "serial_number": " D4 K8", "manufacturer": "Acme", "model": "SAS 1200",
    "firmware_revision": "2.07.5", "status": 1, "configuration": 2,
    "box": 7, "enclosure_box_number": 2, "bay": 5, "paths": [{"port": "1I", "status": 65545}],
    "block_size": 512, "total_blocks": 7814037168, "remaining_blocks": 100, "is_hot_swappable": true,
    "interface": 3, "placement": 1, "drive_rotational_speed": 10000, "negotiated_width": 4,
    "negotiated_speed": 12000000000, "total_power_on_hours": 8760, "encryption_status": 6,
    "trove_carrier_auth_status": 2, "trove_carrier_app_fw_rev": 11, "trove_carrier_boot_loader_fw_rev": 8,
    "disk_statistics": {"ServiceHours": 8759, "HardReadErrors": 0, "SeekCount": 4294967295,
                        "SectorsRead": 91442875113, "SeekErrors": 18446744073709551615}})";

// The case is applied after the identity, so it can override even the id or serial number given
// here. The braces are added in this function: a case is a bare list of members, and an empty one
// changes nothing.
json changed(const char* element, const json& identity, const std::string& changes) {
    json result = json::parse(element);
    result.merge_patch(identity);
    result.merge_patch(json::parse('{' + changes + '}'));
    return result;
}

} // namespace

SmallArray::SmallArray() : Machine(json::object()) {
    // Comes first, because the assignment replaces the whole controller and would wipe out lists
    // added before it.
    controller() = json::parse(theController);
    controller()["enclosures"].push_back(json::parse(theEnclosure));
    controller()["physical_disks"].push_back(json::parse(theDisk));
}

// The volume refers to disks by id, so 40 must stay the id of theDisk.
void SmallArray::addVolumeWithSpare() {
    controller()["physical_disks"].push_back(json::parse(R"({
        "id": 41, "serial_number": "SPARE", "status": 1, "configuration": 3, "is_active_spare": true})"));
    controller()["logical_disks"] = json::parse(R"([{
        "serial_number": "LV 1", "status": 2, "data_disks": [40], "spare_disks": [{"id": 41, "replaces": 40}],
        "at_least_one_spare_available": true}])");
}

void SmallArray::expectOfDisks(const std::string& className, const Lines& properties,
                               const std::vector<SummaryCase>& cases) {
    json& disks = controller()["physical_disks"] = json::array();
    for (const SummaryCase& row : cases) {
        // The size is read before the disk is added, which numbers them 0, 1, 2 with serial
        // numbers "D0", "D1", "D2".
        const json identity{{"id", disks.size()}, {"serial_number", "D" + std::to_string(disks.size())}};
        disks.push_back(changed(theDisk, identity, row.given));
    }
    expectCases(className, properties, cases);
}

void SmallArray::expectOfEnclosures(const std::string& className, const Lines& properties,
                                    const std::vector<SummaryCase>& cases) {
    json& enclosures = controller()["enclosures"] = json::array();
    for (const SummaryCase& row : cases) {
        enclosures.push_back(changed(theEnclosure, {{"enclosure_box_number", enclosures.size()}}, row.given));
    }
    expectCases(className, properties, cases);
}

void SmallArray::expectCases(const std::string& className, const Lines& properties,
                             const std::vector<SummaryCase>& cases) {
    const std::vector<Host::Instance> published = instances(className);
    // Stops before the assertion, since a failed ASSERT_EQ leaves the function at once and would
    // skip it.
    stop();
    ASSERT_EQ(published.size(), cases.size()) << className;
    expectSummaries(published, properties, cases);
}

} // namespace ZOT::Testing
