/*
 * Checks how readMachine turns the JSON text of an inventory into a Machine, and how it refuses a
 * bad one with an Error that names the file, a JSON Pointer to the place and what was expected
 * there. Most cases are tables of texts that go through refusal(), which turns the outcome into a
 * string to compare. Messages are pinned word for word where the reader writes them and in part
 * where the JSON parser adds its own.
 */
#include "inventory/error.h"
#include "inventory/reader.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace ZOT::Testing {
namespace {

using Inventory::readMachine;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Optional;
using testing::StartsWith;

using Cases = std::vector<std::pair<std::string, std::string>>;

// Gives the error's text, or "accepted", so that one comparison covers both outcomes. Another type
// of exception is not caught and fails the test.
std::string refusal(const std::string& text) {
    try {
        readMachine(text, "f.json");
    } catch (const Inventory::Error& error) {
        return error.what();
    }
    return "accepted";
}

/// An inventory whose second controller has these members.
std::string withController(const std::string& members) {
    // The empty first controller moves the members to index 1, so an expected pointer also shows
    // that elements are counted.
    return R"({"controllers": [{}, {)" + members + "}]}";
}

// Adds what the cases share: a model of null is expected to give "f.json: /controllers/1/model:
// expected a string".
void expectControllerRefusals(const Cases& cases) {
    for (const auto& [members, message] : cases) {
        EXPECT_EQ(refusal(withController(members)), "f.json: /controllers/1" + message) << members;
    }
}

TEST(InventoryReader, ReadsTheExample) {
    const Inventory::Machine machine = readMachine(readFile(ZOT_EXAMPLE), ZOT_EXAMPLE);

    EXPECT_EQ(machine.hypervisorImages.value().at(1).lastStartTime, "20261201063000.000000+000");
    EXPECT_EQ(machine.systemFirmware.at(0).releaseDate, 1787097600);
    const Inventory::Server server = machine.server.value_or(Inventory::Server());
    EXPECT_EQ(server.systemAssetTag, "rack 12, unit 7");
    EXPECT_EQ(server.leds.at(0), (Inventory::Led{1, 2}));
    EXPECT_EQ(server.blades.at(0).chassisOemInformation, 16777216U);

    const Inventory::Controller& controller = machine.controllers.at(0);
    EXPECT_EQ(controller.data.physloc, (Inventory::Physloc{5, 3}));
    // Twelve billion needs more than 32 bits.
    EXPECT_EQ(controller.physicalDisks.at(0).negotiatedSpeed, 12000000000U);
    EXPECT_THAT(controller.logicalDisks.at(0).dataDisks, ElementsAre(0, 1));
}

TEST(InventoryReader, TellsAnAbsentKeyFromAnEmptyValueAndKeepsTextsAsWritten) {
    EXPECT_EQ(readMachine("{}", "f.json"), Inventory::Machine());
    // No list and an empty list are different answers, which is why the field is optional.
    EXPECT_EQ(readMachine("{}", "f.json").hypervisorImages, std::nullopt);
    EXPECT_THAT(readMachine(R"({"hypervisor_images": []})", "f.json").hypervisorImages, Optional(IsEmpty()));

    // Blanks are not trimmed, the no-break space from its JSON escape among them, and an empty
    // text or a 0 is a value, not an absent key.
    const auto machine = readMachine(
        withController(R"("model": "", "manufacturer": "  A \u00a0é ", "cache_state": 0)"), "f.json");
    const Inventory::ControllerData& data = machine.controllers.at(1).data;
    EXPECT_EQ(data.model, "");
    EXPECT_EQ(data.manufacturer, "  A \u00a0é ");
    EXPECT_EQ(data.cacheState, 0);
    EXPECT_EQ(data.fwVersion, std::nullopt);
    EXPECT_EQ(data.cacheStatus, std::nullopt);
}

TEST(InventoryReader, AcceptsWhatIsOddButNotWrong) {
    // The reader does not check that a start time is a time or that the data disks in a list
    // differ. Serial numbers "A" and "A " count as two. Disks without one are told apart by
    // enclosure_box_number and bay, so 3, 4 and 5 do not clash, and two controllers may share a
    // serial number.
    for (
        const std::string& text : std::vector<std::string>{
            R"({"hypervisor_images": [{"last_start_time": "yesterday"}]})",
            R"({"system_firmware": [{"release_date": 4102444800}]})",
            withController(R"("cache_status": -2147483648, "cache_state": 70000)"),
            withController(R"("extended_cache_size_total": 18446744073709551615)"),
            withController(R"("encryption_status": [1, 2, 3, 4, 5, 6, 7, 8])"),
            withController(
                R"("logical_disks": [{"data_disks": [7, 7], "spare_disks": [{"id": 8, "replaces": 9}], "rapid_parity_percent_complete": 50}])"),
            withController(
                R"("physical_disks": [{"id": 1, "serial_number": "A"}, {"id": 2, "serial_number": "A "}, {"id": 3}, {"id": 4, "bay": 1}, {"id": 5, "enclosure_box_number": 1}])"),
            R"({"controllers": [{"physical_disks": [{"serial_number": "A"}]}, {"physical_disks": [{"serial_number": "A"}]}]})"}) {
        EXPECT_EQ(refusal(text), "accepted") << text;
    }
}

TEST(InventoryReader, RefusesWrongKeysAndValues) {
    const std::string anInt = ": expected an integer from -2147483648 to 2147483647";
    const std::string noControls = "/model: expected a string without control characters";
    // A slash and a tilde in a key become ~1 and ~0, as JSON Pointer writes them. A repeated key
    // is refused even with the same value, and 1.0 is no integer though its value is whole. Bounds
    // are tried one step outside, such as 256 for 0 to 255, while -1e39 lies far beyond a 32-bit
    // real, which ends near 3.4e38. A list that is too long is blamed as a whole, a wrong element
    // by its index.
    expectControllerRefusals({
        {R"("modle": "")", "/modle: expected a known key, not this unknown one"},
        {R"("physloc": {"a/b~": 1})", "/physloc/a~1b~0: expected a known key, not this unknown one"},
        {R"("physical_disks": [{"disk_statistics": {"seek_count": 1}}])",
         "/physical_disks/0/disk_statistics/seek_count: expected a known key, not this unknown one"},
        {R"("model": "A", "model": "A")", "/model: expected a key that the object does not have yet"},
        {R"("model": null)", "/model: expected a string"},
        {R"("ta_ports": "1I")", "/ta_ports: expected an array"},
        {R"("ta_ports": ["1I", 2])", "/ta_ports/1: expected a string"},
        {R"("physloc": [])", "/physloc: expected an object"},
        {R"("identify_fails": 1)", "/identify_fails: expected a boolean, true or false"},
        {R"("cache_state": true)", "/cache_state" + anInt},
        {R"("cache_state": 1.0)", "/cache_state" + anInt},
        {R"("cache_state": 2147483648)", "/cache_state" + anInt},
        {R"("cache_state": -2147483649)", "/cache_state" + anInt},
        {R"("physloc": {"slot": 256})", "/physloc/slot: expected an integer from 0 to 255"},
        {R"("cache_read_percent": 65536)", "/cache_read_percent: expected an integer from 0 to 65535"},
        {R"("cache_size_in_bytes": -1)", "/cache_size_in_bytes: expected an integer from 0 to 4294967295"},
        {R"("extended_cache_size_total": 18446744073709551616)",
         "/extended_cache_size_total: expected an integer from 0 to 18446744073709551615"},
        {R"("logical_disks": [{"rapid_parity_percent_complete": -1e39}])",
         "/logical_disks/0/rapid_parity_percent_complete: expected a number that fits a 32-bit real"},
        {R"("model": "A\tB")", noControls},
        {R"("model": "A\u0000")", noControls},
        {R"("model": "A\u007f")", noControls},
        {R"("model": "A\u009f")", noControls},
        {R"("encryption_status": [1, 0])", "/encryption_status/1: expected a value other than 0"},
        {R"("encryption_status": [1, 2, 3, 4, 5, 6, 7, 8, 9])",
         "/encryption_status: expected at most eight values"},
    });
    // An error at the root has no pointer between file name and message.
    EXPECT_EQ(refusal("[]"), "f.json: expected an object");
}

TEST(InventoryReader, RefusesRepeatsWithinAController) {
    const auto unique = [](const std::string& what) {
        return ": expected a unique " + what + ", not that of element 0 repeated";
    };
    // An absent key counts like an equal one, so two logical disks without serial number clash on
    // it. Physical disks without one fall back on enclosure_box_number and bay; box does not
    // count, so boxes 1 and 2 still clash. The other members are chosen to break a single rule:
    // disks 0 and 2 share "A" but differ in id.
    expectControllerRefusals({
        {R"("enclosures": [{"box_number": 1}, {"box_number": 2}])",
         "/enclosures/1/enclosure_box_number" + unique("enclosure box number")},
        {R"("physical_disks": [{"serial_number": "A"}, {"id": 1}, {"id": 2, "serial_number": "A", "bay": 1}])",
         "/physical_disks/2/serial_number" + unique("serial number")},
        {R"("physical_disks": [{"box": 1}, {"id": 1, "box": 2}])",
         "/physical_disks/1/bay" + unique("box and bay for a disk without serial number")},
        {R"("physical_disks": [{"bay": 1}, {"bay": 2}])", "/physical_disks/1/id" + unique("disk id")},
        {R"("logical_disks": [{}, {"logical_volume_number": 1}])",
         "/logical_disks/1/serial_number" + unique("serial number")},
        {R"("logical_disks": [{}, {"serial_number": "B"}])",
         "/logical_disks/1/logical_volume_number" + unique("volume number")},
    });
}

TEST(InventoryReader, SaysWhereTheJsonBreaks) {
    // The pointer names the value being read when the text breaks: the model is cut off on the
    // second line, the missing comma is noticed back in /server, and 1e999 overflows at its key.
    // The explicit length 5 keeps the null byte and what follows; without it the text would be
    // "{}", which is accepted.
    for (const auto& [text, start] :
         Cases{{"", "f.json: expected valid JSON ("},
               {"{} {}", "f.json: expected valid JSON ("},
               {std::string("{}\0{}", 5), "f.json: expected valid JSON ("},
               {"{\"controllers\": [{},\n{\"model\": \"T6",
                "f.json: /controllers/1/model: expected valid JSON (parse error at line 2"},
               {R"({"server": {"os_type": 1 "tpm_status": 2}})", "f.json: /server: expected valid JSON ("},
               {R"({"server": {"os_type": 1e999}})", "f.json: /server/os_type: expected valid JSON ("}}) {
        EXPECT_THAT(refusal(text), StartsWith(start));
    }
}

TEST(InventoryReader, GivesAPrintableMessageForHostileInput) {
    EXPECT_THAT(refusal(std::string(1'000'000, '[')), EndsWith("/0/0: expected no deeper nesting"));
    // Control characters in a key are written as escapes, while the é stays. A raw null would cut
    // what() short.
    EXPECT_THAT(refusal(R"({"é\n\u001b\u0085\u0000": 1})"),
                StartsWith(R"(f.json: /é\u000a\u001b\u0085\u0000: expected)"));
    EXPECT_THAT(refusal("{\"server\": \"\xff\"}"), EndsWith("ill-formed UTF-8 byte)"));
    // The Error itself replaces ill-formed bytes, here a stray one and a lead byte with nothing
    // after it, and an empty pointer leaves no gap in the message.
    EXPECT_STREQ(Inventory::Error("a\xff.json\xc2", "", "X").what(), "a\uFFFD.json\uFFFD: expected X");
}

} // namespace
} // namespace ZOT::Testing
