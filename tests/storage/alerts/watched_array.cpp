/*
 * Sets up the watched machine, runs the provider's cycle on it and turns alerts and traps into
 * short lines that tests can compare. A test edits the inventory in memory; start() and tryCycle()
 * save it first, so the provider sees the edit. alerts() builds on cycle(), and matches the
 * indications against the traps written since the last reading, which is why it reads those once
 * before it begins.
 */
#include "watched_array.h"

#include "harness/inventories.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace ZOT::Testing {
namespace {

using nlohmann::json;

std::string inShort(const Host::Instance& alert) {
    constexpr std::string_view prefix = "ZOT_TroveArray";
    constexpr std::string_view suffix = "Indication";
    const std::string& name = alert.path.className;
    // Cuts the class name down to its middle: "ZOT_TroveArrayCntlrIndication" gives "Cntlr".
    // Nothing is left of "ZOT_TroveArrayIndication", which is called "Array" instead.
    const std::string kind = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    std::string text = (kind.empty() ? "Array" : kind) + ' ' + alert.at("EventID").string() + ':';
    // The values come in the order of this list, not that of the alert, and a missing one leaves
    // no gap.
    for (const char* property : WatchedArray::varyingProperties) {
        if (const Host::Value* value = find(alert.properties, property)) {
            text += ' ' + value->text();
        }
    }
    return text;
}

/// The number and the variables of a trap, as its indication has them.
Lines trapValuesOf(const Host::Instance& alert) {
    Lines values;
    // Relies on the order of the properties: the trap's values stand between TrapID and
    // IndicationOIDs. An alert without TrapID gives an empty list.
    auto property = std::ranges::find(alert.properties, "TrapID", &Host::Property::name);
    for (; property != alert.properties.end() && property->name != "IndicationOIDs"; ++property) {
        values.push_back(property->value.text());
    }
    return values;
}

Lines valuesIn(const json& trap) {
    Lines values{trap["trap"].dump()};
    for (const json& varbind : trap["varbinds"]) {
        values.push_back(varbind["value"].dump());
    }
    return values;
}

void expectTrapsOf(const std::vector<Host::Instance>& alerts, const std::vector<json>& traps) {
    std::vector<Lines> announced(alerts.size());
    std::ranges::transform(alerts, announced.begin(), trapValuesOf);
    // An alert without a trap leaves no line in the trap file, so its empty list has to go before
    // the two sides are compared.
    std::erase(announced, Lines());
    std::vector<Lines> written(traps.size());
    std::ranges::transform(traps, written.begin(), valuesIn);
    EXPECT_EQ(written, announced);
}

} // namespace

json WatchedArray::healthyInventory() {
    json watched = makeController("CTL");
    watched.update(json::parse(R"({
        "manufacturer": "Korvane", "model": "T620", "fw_version": "4.12", "pci_slot_number": 3,
        "controller_status": 2, "battery_status": 1, "cache_status": 1, "cache_state": 0,
        "cache_serial_number": "CACHE", "cache_size_in_bytes": 3221226495,
        "encryption_self_test_status": 1, "encryption_csp_nvram_status": 1,
        "enclosures": [{
            "serial_number": "ENC", "manufacturer": "Boxes", "model": "B8", "box_number": 9,
            "enclosure_box_number": 4, "paths": [{"port": "1I"}], "overall_status": 2,
            "fan_status": 32769, "power_supply_status": 32774, "temp_sensor_status": 32777}],
        "physical_disks": [{
            "id": 0, "serial_number": "DISK", "model": "SSD 480", "firmware_revision": "1.4", "status": 1,
            "configuration": 2, "last_failure_reason": 4660, "box": 9, "enclosure_box_number": 4, "bay": 7,
            "paths": [{"port": "1I"}], "interface": 2, "supports_gas_gauge": true, "ssd_wear_status": 1}],
        "logical_disks": [{
            "serial_number": "VOL", "logical_volume_number": 5, "status": 2, "tolerance": 5,
            "data_disks": [0]}]})"));
    json healthy = exampleInventory();
    // The extra controller in front makes the watched one the second, so an index mixed up with
    // the first shows in the expected numbers.
    healthy["controllers"] = {makeController("FIRST"), watched};
    return healthy;
}

void WatchedArray::start() {
    save();
    subscribe();
}

Host::Reply WatchedArray::tryCycle() {
    save();
    return run(R"(call ZOT_AutoStartTroveArray.ProviderName="ZOTTroveArray" PerformWork)");
}

std::vector<Host::Instance> WatchedArray::cycle() {
    const Host::Reply reply = tryCycle();
    EXPECT_TRUE(reply.ok()) << reply.message;
    return reply.indications;
}

Lines WatchedArray::alerts() {
    traps();
    const std::vector<Host::Instance> sent = cycle();
    EXPECT_THAT(cycle(), ::testing::IsEmpty());
    // Read after both cycles, so a trap that the second one repeats fails the comparison as well.
    expectTrapsOf(sent, traps());

    Lines lines;
    for (const Host::Instance& alert : sent) {
        const std::string element = alert.at("AlertingManagedElement").string();
        EXPECT_TRUE(run("get " + element).ok()) << element;
        lines.push_back(inShort(alert));
    }
    return lines;
}

Lines describeTrap(const json& trap) {
    Lines lines{trap["trap"].dump()};
    for (const json& varbind : trap["varbinds"]) {
        lines.push_back(varbind["oid"].get<std::string>() + ' ' + varbind["type"].dump() + ' ' +
                        varbind["length"].dump() + ' ' + varbind["value"].dump());
    }
    return lines;
}

} // namespace ZOT::Testing
