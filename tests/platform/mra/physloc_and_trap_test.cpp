#include "inventory/controller.h"
#include "mra/controller_data.h"
#include "mra/physloc.h"
#include "mra/snmp_trap.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ZOT::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Physloc, IsPutIntoWordsByItsType) {
    struct Case {
        Inventory::Physloc location;
        std::string printable;
        std::string hwLocation;
        std::string uniqueId;
        std::vector<LocationInfo> info;
    };
    for (const Case& test :
         std::vector<Case>{{{5, 3}, "05-00-03-00-00-00-00-00", "Slot 3", "name:3", {{"3", 23}}},
                           {{0x15, 250}, "15-00-FA-00-00-00-00-00", "Slot 250", "name:250", {{"250", 23}}},
                           {{1, 3}, "01-00-03-00-00-00-00-00", "Embedded", "name:2", {{"Embedded", 23}}},
                           {{0, 3}, "00-00-03-00-00-00-00-00", "", "name:2", {}}}) {
        SCOPED_TRACE(test.printable);
        Inventory::ControllerData record;
        record.physloc = test.location;
        const physloc_t location = TroveArrayControllerData(record).getPhysloc().value_or(BMC_physloc_NULL);

        EXPECT_EQ(BMC_physloc_to_str(location), test.printable);
        EXPECT_EQ(ZOTPhysloc::physlocToHWLocation(location), test.hwLocation);
        EXPECT_EQ(ZOTPhysloc::physlocToUniqueID("name", location, 2), test.uniqueId);
        EXPECT_EQ(ZOTPhysloc::createLocationInfoVectors(location), test.info);
        EXPECT_EQ(ZOTPhysloc::createLocationInfoVectors(test.printable), test.info);
    }
    EXPECT_EQ(TroveArrayControllerData().getPhysloc(), std::nullopt);
    EXPECT_THAT(ZOTPhysloc::createLocationInfoVectors("05-00"), IsEmpty());
}

varbind variable(std::int32_t type, std::string_view bytes) {
    varbind record{type, 8, static_cast<std::uint32_t>(bytes.size()), {1, 3, 6, 1, 2, 1, 1, 5}, {}};
    bytes.copy(record.value.data(), record.value.size());
    return record;
}

class Traps : public testing::Test {
protected:
    Sandbox sandbox;
    LogCapture log;
    MPMRASMIF processor{Logger("Test")};
};

TEST_F(Traps, AreDecodedIntoOneLineEach) {
    const std::string start = R"({"oid": "1.3.6.1.2.1.1.5", "type": )";
    EXPECT_TRUE(processor.sentSnmpTrapPassThrough(3046, {variable(4, "host1")}));
    EXPECT_TRUE(
        processor.sentSnmpTrapPassThrough(1, {variable(2, "\xfe\xff\xff\xff"), variable(2, "\xfe\xff")}));
    EXPECT_TRUE(processor.sentSnmpTrapPassThrough(2, {variable(4, "\"\\\n\xff")}));
    EXPECT_TRUE(processor.sentSnmpTrapPassThrough(3, {variable(4, std::string(47, 'x'))}));
    EXPECT_THAT(
        sandbox.stateLines("traps.jsonl"),
        ElementsAre(
            R"({"trap": 3046, "varbinds": [{"oid": "1.3.6.1.2.1.1.5", "type": 4, "length": 5, "value": "host1"}]})",
            R"({"trap": 1, "varbinds": [)" + start + R"(2, "length": 4, "value": -2}, )" + start +
                R"(2, "length": 2, "value": 65534}]})",
            R"({"trap": 2, "varbinds": [)" + start + R"(4, "length": 4, "value": "\"\\\n)" + "\uFFFD\"}]}",
            testing::HasSubstr(R"("length": 47, "value": ")" + std::string(47, 'x') + '"')));
}

TEST_F(Traps, FailWhenMalformedOrNotWritten) {
    varbind longOid = variable(4, "");
    longOid.oidLength = 25;
    for (const varbind& record :
         {longOid, variable(4, std::string(48, 'x')), variable(2, "12345"), variable(3, "1234")}) {
        EXPECT_FALSE(processor.sentSnmpTrapPassThrough(1, {variable(4, "good"), record}));
    }
    EXPECT_THAT(sandbox.stateLines("traps.jsonl"), IsEmpty());

    writeFile(sandbox.stateDirectory(), "in the way");
    EXPECT_FALSE(processor.sentSnmpTrapPassThrough(1, {variable(4, "good")}));
    EXPECT_EQ(log.takeLines().size(), 5U);
}

} // namespace
} // namespace ZOT::Testing
