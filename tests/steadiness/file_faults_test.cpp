// The inventory file and the state directory let the providers down.
#include "harness/inventories.h"
#include "harness/machine.h"

#include <gmock/gmock.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace ZOT::Testing {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

Lines alertsOf(const Host::Reply& reply) {
    Lines alerts;
    for (const Host::Instance& indication : reply.indications) {
        alerts.push_back(alertOf(indication));
    }
    return alerts;
}

/// Two controllers, with the disks A and B.
class FileFaults : public testing::Test, public Machine {
protected:
    FileFaults() {
        inventory["server"]["is_stormkite"] = true;
        inventory["controllers"] = {makeController("C1"), makeController("C2")};
        disks(0) = {makeDisk(0, "A")};
        disks(1) = {makeDisk(0, "B")};
    }

    json& disks(std::size_t controller) { return inventory["controllers"][controller]["physical_disks"]; }

    Lines diskHealth() { return valuesOf(instances("ZOT_TADiskDrive"), "HealthState"); }

    Lines savedPoll() {
        save();
        return alertsOf(ok("poll"));
    }

    /// Both disks fail. The mishap comes with the first alert, before the second controller's turn.
    void failDisksDuring(std::function<void()> mishap) {
        // The first poll takes in the healthy disks and its reply is dropped, so the start-up
        // alerts stay out of the comparison below and the failures count as changes.
        subscribe();
        poll();
        disks(0)[0]["status"] = disks(1)[0]["status"] = 3;
        save();
        host().setHook([&](std::string_view slot) {
            if (slot == "deliverIndication" && mishap) {
                // Empties mishap before calling it, so the second delivery finds nothing to run:
                // of the two alerts, the first alone sets it off.
                std::exchange(mishap, nullptr)();
            }
            return CMPI_RC_OK;
        });
        const Host::Reply reply = ok("poll");
        // The hook refers to the local mishap, so it must be gone before this function returns.
        host().setHook({});
        // The second alert is due even if the mishap has replaced or removed the file, since the
        // cycle goes on with the inventory that it loaded.
        EXPECT_THAT(alertsOf(reply), ElementsAre("ZOT_TroveArrayDiskDriveIndication 2 M-A",
                                                 "ZOT_TroveArrayDiskDriveIndication 2 M-B"));
        EXPECT_THAT(diskHealth(), ElementsAre("25", "25"));
    }

    LogCapture log;
};

TEST_F(FileFaults, AnUnwritableStateDirectoryCostsOnlyWhatWasToBeWrittenThere) {
    set("ZOT_LOG", "info");
    // A plain file under the directory's name keeps anything from being created beneath it.
    writeFile(stateDirectory(), "in the directory's place");
    subscribe();
    const std::string disk = names("ZOT_TADiskDrive").front();

    EXPECT_THAT(savedPoll(), ElementsAre("ZOT_BaseServerIndication 4", "ZOT_BaseServerIndication 1"));
    EXPECT_THAT(log.takeLines(), Contains(HasSubstr("Error opening File")));

    disks(0)[0]["status"] = 3;
    EXPECT_THAT(savedPoll(), ElementsAre("ZOT_TroveArrayDiskDriveIndication 2 M-A"));
    EXPECT_THAT(log.takeLines(), Contains(HasSubstr("traps.jsonl")));

    EXPECT_NE(call(disk, "Identify Duration=uint32:1"), 0U);
    EXPECT_THAT(log.takeLines(), Contains(HasSubstr("did not take the request")));

    // With the plain file gone the directory can be made again. The test does not make it, so the
    // providers must, without a restart.
    std::filesystem::remove(stateDirectory());
    disks(0)[0]["status"] = 1;
    EXPECT_THAT(savedPoll(), ElementsAre("ZOT_TroveArrayDiskDriveIndication 1 M-A"));
    // The one trap is that of the recovery; what could not be written before is not made up for.
    EXPECT_EQ(traps().size(), 1U);
    EXPECT_EQ(call(disk, "Identify Duration=uint32:1"), 0U);
}

TEST_F(FileFaults, AnInventoryReplacedDuringACycleIsLeftToTheNext) {
    failDisksDuring([&] {
        disks(0)[0]["status"] = 1;
        disks(1) = {makeDisk(0, "NEW")};
        save();
    });
    EXPECT_THAT(valuesOf(instances("root/cimv2:KVVC_TAStorageExtent"), "DeviceID"),
                ElementsAre(HasSubstr("M-A"), HasSubstr("M-B")));

    // The disk that turned healthy gives an alert, while the replacement of B by NEW gives none.
    EXPECT_THAT(savedPoll(), ElementsAre("ZOT_TroveArrayDiskDriveIndication 1 M-A"));
    EXPECT_THAT(valuesOf(instances("ZOT_TADiskDrive"), "DeviceID"), ElementsAre(R"("M-A")", R"("M-NEW")"));
    EXPECT_THAT(log.takeLines(), IsEmpty());
}

class DamagedInventory : public FileFaults, public testing::WithParamInterface<std::string> {
protected:
    void damage() const {
        const std::string text = inventory.dump();
        if (GetParam() == "Missing") {
            std::filesystem::remove(inventoryFile());
        } else {
            // HalfWritten keeps the first half, so 2000 characters become 1000. The outermost
            // closing brace is lost, which leaves invalid JSON.
            writeFile(inventoryFile(), text.substr(0, GetParam() == "Empty" ? 0 : text.size() / 2));
        }
    }

    void expectFailureOf(const std::string& request) {
        SCOPED_TRACE(request);
        const Host::Reply reply = run(request);
        EXPECT_FALSE(reply.ok());
        EXPECT_THAT(reply.indications, IsEmpty());
        EXPECT_THAT(log.takeLines(), Contains(HasSubstr(inventoryFile())));
    }
};

// The values become part of the test names, so they must be made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, DamagedInventory, testing::Values("Missing", "Empty", "HalfWritten"),
                         [](const auto& test) { return test.param; });

TEST_P(DamagedInventory, FailsEachLoadUntilItIsMended) {
    host();
    damage();
    // The second request must fail and log as the first did: a failed load does not pass for an
    // empty inventory afterwards.
    expectFailureOf("names ZOT_TADiskDrive");
    expectFailureOf("names ZOT_ComputerSystem");

    save();
    EXPECT_THAT(diskHealth(), ElementsAre("5", "5"));
    EXPECT_EQ(valueOf(only("ZOT_OperatingSystem"), "Caption"), R"("Hypervisor 7.0 build 1042")");
}

TEST_P(DamagedInventory, LetsARunningCycleEndAndFailsTheNext) {
    failDisksDuring([&] { damage(); });
    expectFailureOf("poll");
    // The failed poll leaves the last loaded inventory in use, so the instances still show both
    // disks as failed.
    EXPECT_THAT(diskHealth(), ElementsAre("25", "25"));
    EXPECT_EQ(valueOf(only("ZOT_ComputerSystem"), "SerialNumber"), R"("KV24A0173")");

    disks(1)[0]["status"] = 1;
    EXPECT_THAT(savedPoll(), ElementsAre("ZOT_TroveArrayDiskDriveIndication 1 M-B"));
    // Two failures and one recovery make three; the failed poll adds none.
    EXPECT_EQ(traps().size(), 3U);
}

} // namespace
} // namespace ZOT::Testing
