/*
 * Checks how successive polls bring the published objects, links, log lines and alerts in step
 * with an inventory that changes between them. The tests edit the JSON held by the fixture through
 * disks() or volumes(), poll, and read the outcome back as short text lines through texts(),
 * links() or storageEvents(). What counts is the difference between two states, so the state
 * before an edit has to be loaded first, by a poll or by a query. The last tests look at what
 * remains visible when a poll fails, when the broker throws and when clients ask during an update.
 */
#include "harness/inventories.h"
#include "harness/machine.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <iterator>
#include <set>
#include <string_view>
#include <thread>

namespace ZOT::Testing {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

/// Two controllers with the same box, bays and ports. Each has the disks 0 to 2 and a volume on the first
/// two.
class UpdateCycle : public testing::Test, public Machine {
protected:
    // Names start with the controller's letter, so an expected line tells where an object belongs:
    // controller A has the disks A0, A1 and A2 and the volume AV. Disk 2 is in no volume, which
    // leaves it free for the tests to turn into a spare or a data disk or to take away.
    UpdateCycle() {
        inventory["controllers"] = json::array();
        for (const std::string name : {"A", "B"}) {
            json controller = makeController(name);
            controller["physical_disks"] = {makeDisk(0, name + '0', dataDisk),
                                            makeDisk(1, name + '1', dataDisk), makeDisk(2, name + '2')};
            controller["logical_disks"].push_back(makeVolume(0, name + 'V', {0, 1}));
            inventory["controllers"].push_back(controller);
        }
    }

    // The reference points into inventory, so an assignment through it is an edit of the fixture.
    // It must not be kept once inventory itself is assigned anew.
    json& disks(int controller = 0) {
        return inventory["controllers"][static_cast<std::size_t>(controller)]["physical_disks"];
    }
    json& volumes() { return inventory["controllers"][0]["logical_disks"]; }

    /// A property of each instance, without its quotes.
    Lines texts(const std::string& className, const std::string& property) {
        Lines values;
        for (const Host::Instance& instance : instances(className)) {
            values.push_back(instance.at(property).string());
        }
        return values;
    }

    /// Each link of the class as the last keys of its ends.
    Lines links(const std::string& className) {
        Lines lines;
        for (const Host::Instance& link : instances(className)) {
            // An end must have at least one key. Ends that differ only in an earlier key, such as
            // the system name, look alike in the result.
            const auto lastKey = [](const Host::Property& end) {
                return end.value.path().keys.back().value.string();
            };
            lines.push_back(lastKey(link.path.keys.front()) + ' ' + lastKey(link.path.keys.back()));
        }
        return lines;
    }

    /// The events of the storage alerts that a poll raises.
    static Lines storageEvents(std::vector<Host::Instance> indications) {
        // The vector is a copy, so the caller's reply keeps its server indications. The values
        // keep their quotes, which is why the tests compare with "2" inside a raw string.
        std::erase_if(indications,
                      [](const auto& it) { return it.path.className == "ZOT_BaseServerIndication"; });
        return valuesOf(indications, "EventID");
    }
};

TEST_F(UpdateCycle, RemovesNothingOfAnotherController) {
    // Without a serial number a disk is keyed by its position: this one of controller B becomes
    // 2-1:2, where its neighbours are M-B0 and M-B1. The layouts are equal, so just the leading 1
    // or 2 separates the controllers.
    disks(0)[2].erase("serial_number");
    disks(1)[2].erase("serial_number");
    poll();

    // The assignments run from right to left, so A loses its disks and its enclosures in the same
    // poll. Whatever is listed below must then belong to B.
    inventory["controllers"][0]["enclosures"] = disks(0) = json::array();
    poll();
    EXPECT_THAT(texts("ZOT_TAStorageEnclosure", "Tag"), ElementsAre("2-1"));
    EXPECT_THAT(texts("ZOT_TADiskDrive", "DeviceID"), ElementsAre("M-B0", "M-B1", "2-1:2"));
    EXPECT_THAT(texts("ZOT_TATSASPort", "SystemName"), ElementsAre("B", "B", "B"));
    EXPECT_EQ(names("ZOT_TADriveCageDiskPhysicalPackage").size(), 3U);
}

TEST_F(UpdateCycle, RemovesTheRightOneOfTwoObjectsWithTheSamePath) {
    for (const int controller : {0, 1}) {
        disks(controller)[2].erase("serial_number");
        // SeekCount holds the controller's index as a mark, since the InstanceID has no controller
        // part and is equal for both disks. When B's disk goes, the object left must carry 0 and
        // its link must start at 1-1:2, the disk of A. A removal by path alone could take the
        // wrong one.
        disks(controller)[2]["disk_statistics"] = {{"SeekCount", controller}};
    }
    ASSERT_THAT(texts("ZOT_TAMediaAccessStatData", "InstanceID"),
                ElementsAre("ZOT_TAMediaAccessStatData-1:2", "ZOT_TAMediaAccessStatData-1:2"));
    disks(1).erase(2);
    poll();
    EXPECT_EQ(valueOf(only("ZOT_TAMediaAccessStatData"), "SeekCount"), "0");
    EXPECT_THAT(links("ZOT_TADiskDriveMediaAccessStatData"),
                ElementsAre("1-1:2 ZOT_TAMediaAccessStatData-1:2"));
}

TEST_F(UpdateCycle, GivesEachNewPathItsOwnTargetAndTakesThemAllWithTheDisk) {
    disks(0) = json::array();
    disks(1) = json::array({makeDisk(0, "D")});
    json& disk = disks(1)[0];
    // Polls with the disk on the given ports and returns its targets. Numbers follow the order in
    // which ports are first seen: 1I gets 0, and 2I gets 1 even though it is listed first.
    // Dropping 2I neither removes its target nor frees its number, so its return adds nothing.
    const auto targetsAfter = [&](const std::vector<std::string>& ports) {
        disk["paths"] = makePaths(ports);
        poll();
        return texts("ZOT_TATSASPort", "DeviceID");
    };
    EXPECT_THAT(targetsAfter({"1I"}), ElementsAre("M-D:0"));
    EXPECT_THAT(targetsAfter({"2I", "1I"}), ElementsAre("M-D:0", "M-D:1"));
    EXPECT_THAT(targetsAfter({"1I"}), ElementsAre("M-D:0", "M-D:1"));
    EXPECT_THAT(targetsAfter({"1I", "2I"}), ElementsAre("M-D:0", "M-D:1"));
    // Both ports are new here, yet the list grows by a single target.
    EXPECT_THAT(targetsAfter({"9X", "3E"}), ElementsAre("M-D:0", "M-D:1", "M-D:2"));
    // Port 9X has no initiator, and does not borrow that of 3E.
    EXPECT_THAT(links("ZOT_TASCSIInitiatorTargetLogicalUnitPath"), ElementsAre("B:1I M-D", "B:2I M-D"));
    EXPECT_EQ(names("ZOT_TADiskDriveTSASSCSIProtocolEndpoint").size(), 3U);

    // The move to another bay comes before the removal, so the cleanup has to find objects that
    // were made while the disk was elsewhere, including those of ports it no longer uses.
    disk["bay"] = 7;
    poll();
    // The element behind the reference disk ends here, so disk must not be used below.
    disks(1) = json::array();
    poll();
    for (const char* className : {"ZOT_TATSASPort", "ZOT_TATSASSCSIProtocolEndpoint",
                                  "ZOT_TAArraySystemTSASPort", "ZOT_TASCSIInitiatorTargetLogicalUnitPath"}) {
        EXPECT_THAT(names(className), IsEmpty()) << className;
    }
}

TEST_F(UpdateCycle, FollowsASpareFromItsAssignmentToItsRelease) {
    const std::string set = "ZOT_TAStorageRedundancySet-AV";
    poll();
    // The disk's own configuration and the volume's spare list change together. The first poll ran
    // without a spare, so the redundancy set has to be added to a volume that is already known.
    disks()[2]["configuration"] = spareDisk;
    volumes()[0] = makeVolume(0, "AV", {0, 1}, {2});
    poll();
    EXPECT_THAT(links("ZOT_TASpareExtentStorageRedundancySet"), ElementsAre(set + " M-A2"));
    EXPECT_THAT(links("ZOT_TAStorageRedundancySetStorageExtent"), ElementsAre(set + " M-A0", set + " M-A1"));

    // The spare now stands in for disk 1, which links its extent to that of A1. The value -1
    // further down means that it stands in for none.
    volumes()[0]["spare_disks"][0]["replaces"] = 1;
    poll();
    EXPECT_THAT(links("ZOT_TASpareExtentStorageExtent"), ElementsAre("M-A2 M-A1"));

    // The disk is swapped and the spare released in one poll. Links that stay keep their place and
    // the new one goes to the end, so AV M-NEW follows the links of BV.
    disks()[1] = makeDisk(1, "NEW", dataDisk);
    volumes()[0]["spare_disks"][0]["replaces"] = -1;
    poll();
    EXPECT_THAT(links("ZOT_TASpareExtentStorageExtent"), IsEmpty());
    EXPECT_THAT(links("ZOT_TAStorageExtentStorageVolume"),
                ElementsAre("AV M-A0", "BV M-B0", "BV M-B1", "AV M-NEW"));

    // The spare disk is gone but the volume still lists it, so the set stays with its two data
    // members. Only the empty spare list in the next step takes the set away.
    disks().erase(2);
    poll();
    EXPECT_THAT(links("ZOT_TAStorageRedundancySetStorageExtent"), ElementsAre(set + " M-A0", set + " M-NEW"));

    volumes()[0]["spare_disks"] = json::array();
    poll();
    EXPECT_THAT(names("ZOT_TAStorageRedundancySet"), IsEmpty());
    EXPECT_THAT(names("ZOT_TAStorageRedundancySetStorageExtent"), IsEmpty());
}

/// Each case starts from a fresh load of the fixture after `before`, and polls once more after `change`.
TEST_F(UpdateCycle, LogsTheMembershipChangesAsTheyAreSeenAndNotAsTheLinksAreMade) {
    using Edit = std::function<void(json&)>;
    struct Case {
        const char* name;
        Edit before;
        Edit change;
        Lines expected;
    };
    const Edit nothing = [](json&) {};
    // Disk 2 as the volume's one spare.
    const auto spare = [](int replaces, bool active) -> Edit {
        // The capture is by value because the returned edit runs long after the arguments of spare
        // have gone.
        return [=](json& controller) {
            controller["physical_disks"][2]["configuration"] = spareDisk;
            controller["physical_disks"][2]["is_active_spare"] = active;
            controller["logical_disks"][0] = makeVolume(0, "AV", {0, 1}, {2});
            controller["logical_disks"][0]["spare_disks"][0]["replaces"] = replaces;
        };
    };
    // The second and fourth rows both end with replaces at 1. The second logs nothing because
    // is_active_spare stays false, while the fourth flips it and logs the whole path up to the new
    // link.
    const std::vector<Case> cases{
        {"a new volume with a new spare on a disk that becomes a data disk",
         nothing,
         [](json& controller) {
             controller["physical_disks"][2]["configuration"] = dataDisk;
             controller["physical_disks"].push_back(makeDisk(3, "A3", spareDisk));
             controller["logical_disks"].push_back(makeVolume(1, "AW", {2}, {3}));
         },
         {"config change physical for logical 1: A2", "found logical disk to modify ",
          "found redundancy set to modify ", "create new redundancy set data storage extent"}},
        // What a spare stands in for is told by the spare's own change of state, not by the spare list.
        {"a listed spare starts to stand in", spare(-1, false), spare(1, false), {}},
        {"a disk joins as a spare that stands in",
         nothing,
         spare(1, false),
         {"found logical disk to modify ", "create new redundancy set "}},
        {"a listed spare becomes active",
         spare(-1, false),
         spare(1, true),
         {"spare state change physical for logical 0: A2", "found logical disk to modify ",
          "found redundancy set to modify ", "found active path", "got spared disk id",
          "found spared disk path, create instance"}},
        {"an active spare is released",
         spare(1, true),
         spare(-1, false),
         {"spare state change physical for logical 0: A2", "found logical disk to modify ",
          "found redundancy set to modify ", "found passive spare path"}},
    };
    // Past the member counts, which every logical disk logs at every poll.
    const auto changeLines = [](const Lines& messages) {
        // These must match in full, including the blank at the end of some. Otherwise the line for
        // a new set could not be told from the longer one for its data storage extent. Messages
        // that end in a number or a disk name are matched by their start instead.
        const std::set<std::string_view> fixed{"found redundancy set to modify ",
                                               "found logical disk to modify ",
                                               "found passive spare path",
                                               "create new redundancy set ",
                                               "create new redundancy set data storage extent",
                                               "found active path",
                                               "got spared disk id",
                                               "found spared disk path, create instance"};
        Lines lines;
        std::ranges::copy_if(messages, std::back_inserter(lines), [&](const std::string& message) {
            return fixed.contains(message) || message.starts_with("config change physical for logical ") ||
                   message.starts_with("spare state change physical for logical ");
        });
        return lines;
    };

    set("ZOT_LOG", "info");
    LogCapture log;
    const json initial = inventory;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The edits of one row must not reach the next, so each begins with the untouched copy.
        inventory = initial;
        row.before(inventory["controllers"][0]);
        poll();
        row.change(inventory["controllers"][0]);
        // Drops what the first poll logged, so that only the effect of the change is compared.
        log.takeLines();
        poll();
        // The order counts too, and an empty list demands that no such line was logged.
        EXPECT_THAT(changeLines(log.takeMessages()), ElementsAreArray(row.expected));
        stop();
    }
}

TEST_F(UpdateCycle, RemovesACacheLinkWithEitherVolumeAndMakesNoneLater) {
    volumes()[0]["logical_volume_type"] = 3;
    volumes().push_back(makeVolume(1, "CACHE", {2}));
    volumes()[1]["logical_volume_type"] = 2;
    ASSERT_THAT(links("ZOT_TACacheVolumeStorageVolume"), ElementsAre("AV CACHE"));

    // A new serial number makes this a different volume, so the old one goes with its link. The
    // types 3 and 2 are unchanged and gave a link at the first load, but the poll makes none for
    // the newcomer.
    volumes()[1]["serial_number"] = "ANOTHER";
    poll();
    EXPECT_THAT(links("ZOT_TACacheVolumeStorageVolume"), IsEmpty());
}

TEST_F(UpdateCycle, SeesEarlierMembersOnceAndChangesTheCollectionInAFixedOrder) {
    set("ZOT_LOG", "info");
    LogCapture log;
    poll();
    disks()[1] = makeDisk(1, "NEW", dataDisk);
    log.takeLines();
    poll();

    // One disk is swapped for another of the same shape, so the 21 instances added equal the 14
    // links and 7 other objects removed. The second "handling controller" is that of B, and the
    // removals follow it: the collection changes after both controllers have been looked at.
    const Lines expected{"::_backgroundWorker",
                         "handling controller",
                         "found storage pool",
                         "returned from manage dynamic",
                         "number of removed physical disks 1:",
                         "found taArraySystem",
                         "found disk to remove",
                         "found extent to remove",
                         "found disk TSASPort to remove",
                         "found disk firmware to remove",
                         "calling createPhysical",
                         "new physicals for logical 0: 1",
                         "removed physicals for logical 0: 1",
                         "found logical disk to modify ",
                         "handling controller",
                         "removing association instances 14:",
                         "removing instances 7:",
                         "adding instances 21:",
                         "starting array system manage dynamic",
                         "::_updateViewClassInstances"};
    const Lines messages = log.takeMessages();
    auto next = messages.begin();
    // Each search starts behind the previous match, so other messages may lie between but the
    // order must hold, and a repeated entry needs a second occurrence.
    for (const std::string& message : expected) {
        next = std::find(next, messages.end(), message);
        ASSERT_NE(next++, messages.end()) << message;
    }

    // Nothing changed since the last poll, so the swapped disk must not count as new again. The
    // line appears twice because each controller has a logical disk 0.
    poll();
    EXPECT_THAT(log.takeMessages(), Contains("new physicals for logical 0: 0").Times(2));
    stop();
}

TEST_F(UpdateCycle, FailsWhileTheInventoryIsBadAndThenReportsWhatChangedMeanwhile) {
    subscribe();
    poll();
    const LogCapture quiet;
    // This goes straight to the file and leaves the inventory of the fixture intact for the later
    // edits. The first controller is merely empty; the error names the bay of the second, which is
    // text instead of a number.
    writeInventory(R"({"controllers": [{}, {"physical_disks": [{"bay": "one"}]}]})");
    // The second round shows that a failure leaves nothing behind that would let the next poll
    // pass or drop the six disks.
    for (int round = 0; round < 2; ++round) {
        const Host::Reply reply = run("poll");
        EXPECT_EQ(reply.status, CMPI_RC_ERR_FAILED);
        EXPECT_THAT(reply.message, HasSubstr("/controllers/1/physical_disks/0/bay"));
        EXPECT_THAT(reply.indications, IsEmpty());
        EXPECT_EQ(instances("ZOT_TADiskDrive").size(), 6U);
        EXPECT_EQ(instances("root/cimv2:KVVC_TAStorageExtent").size(), 6U);
    }

    disks(0).erase(2);
    disks(1)[0]["status"] = 3;
    // The failed disk of B raises the one storage alert, and the disk removed from A raises none.
    EXPECT_THAT(storageEvents(poll()), ElementsAre(R"("2")"));
    EXPECT_EQ(instances("ZOT_TADiskDrive").size(), 5U);
}

TEST_F(UpdateCycle, LosesNoChangeAndRepeatsNoAlertWhenALaterTurnThrows) {
    subscribe();
    poll();
    for (const int controller : {0, 1}) {
        disks(controller).erase(2);
        disks(controller)[0]["status"] = 3;
        disks(controller)[1]["status"] = 2;
    }
    save();
    int deliveries = 0;
    host().setHook([&](std::string_view slot) {
        // The counter moves past 3 after the throw, so one delivery fails and later ones go
        // through.
        if (slot == "deliverIndication" && ++deliveries == 3) {
            throw std::runtime_error("thrown by the broker");
        }
        return CMPI_RC_OK;
    });
    const Host::Reply reply = run("poll");
    // The hook refers to the local counter and must be gone before the next poll.
    host().setHook({});

    EXPECT_THAT(reply.message, HasSubstr("thrown by the broker"));
    // Two disks with status 3 and two with status 2 make four alerts, two of event 2 and two of
    // event 4. One event 2 is lost in the throw. The next poll does not raise it again, yet four
    // traps are counted and both removals have taken effect.
    EXPECT_THAT(storageEvents(reply.indications), ElementsAre(R"("2")", R"("4")", R"("4")"));
    EXPECT_THAT(poll(), IsEmpty());
    EXPECT_EQ(traps().size(), 4U);
    EXPECT_THAT(texts("ZOT_TADiskDrive", "Name"), ElementsAre("A0", "A1", "B0", "B1"));
}

TEST_F(UpdateCycle, IsSeenWholeOrNotAtAllByEightThreads) {
    subscribe();
    const std::string arraySystem = names("ZOT_TAArraySystem").at(0);
    const std::vector<std::string> requests{
        "instances ZOT_TADiskDrive",
        "instances root/cimv2:KVVC_TAStorageExtent",
        "associators " + arraySystem + " result=CIM_DiskDrive",
        "references " + arraySystem + " result=ZOT_TAArraySystemDiskDrive",
    };
    std::vector<std::jthread> clients;
    std::atomic<int> answers = 0;
    for (std::size_t client = 0; client < 8; ++client) {
        // The index is captured by value because the loop goes on changing it while the thread
        // runs.
        clients.emplace_back([&, client](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                const std::size_t kind = client % requests.size();
                const Host::Reply reply = run(requests[kind]);
                // The first two requests cover both controllers, 2 times 3 disks, and the other
                // two just one array system. The main thread keeps swapping a disk, so a half-made
                // update would show as one object too few or too many.
                EXPECT_EQ(reply.instances.size(), kind < 2 ? 6U : 3U) << requests[kind] << reply.message;
                EXPECT_TRUE(run("call " + arraySystem + " Identify Duration=uint32:1").ok());
                ++answers;
            }
        });
    }
    // Runs for at least 20 swaps and goes on until the clients have had 100 answers, so that slow
    // threads still overlap with updates.
    for (int round = 0; round < 20 || answers < 100; ++round) {
        disks()[1] = makeDisk(1, "R" + std::to_string(round), dataDisk);
        poll();
    }
}

} // namespace
} // namespace ZOT::Testing
