// Which alert each status gives: when it is found at start-up, and when it comes about later.

#include "watched_array.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

namespace ZOT::Testing {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// An alert is written as `WatchedArray::alerts` does; an empty text is none.
struct Case {
    int from;
    int to;
    std::string onChange;
    // A row of three values expects the same alert both ways. A fourth value, often an empty text,
    // sets apart what start-up finds: {3, 1, "Cntlr 1: 3015 8 2", ""} alerts when the board
    // recovers, but not when it is found well.
    std::string asFound = onChange;
};

class Events : public ::testing::Test, public WatchedArray {
protected:
    /// `status` is a value in the inventory.
    void expectAlerts(json& status, const std::vector<Case>& cases) {
        // A copy, since status refers into the inventory and is overwritten by each row; it is put
        // back after the loop for the next call.
        const json healthy = status;
        start();
        for (const Case& row : cases) {
            SCOPED_TRACE("from " + std::to_string(row.from) + " to " + std::to_string(row.to));
            status = row.from;
            // Settles the monitor on the from value. What this cycle alerts is dropped, so the
            // value left by the row before does not disturb the check.
            cycle();
            status = row.to;
            EXPECT_EQ(alerts(), noneOr(row.onChange)) << "on change";
            // The new start meets the to value with no change to go by, which is what asFound is
            // about.
            stop();
            start();
            EXPECT_EQ(alerts(), noneOr(row.asFound)) << "as found";
        }
        status = healthy;
        stop();
    }

    /// Without these, start-up does not look at the parts.
    void degradeController() { controller()["controller_operational_status"] = 2; }
    void degradeEnclosure() { enclosure()["overall_status"] = 3; }

private:
    // An empty text must become an empty list, not a list with one empty text. A row thus allows
    // one alert at most, and a second one fails it.
    static Lines noneOr(const std::string& alert) { return alert.empty() ? Lines() : Lines{alert}; }
};

TEST_F(Events, OfTheBoard) {
    // The operational status alerts when it changes and stays silent when found at start-up; a
    // controller_status of 3 does the reverse below, so a failed board is told either way.
    expectAlerts(controller()["controller_operational_status"],
                 {{1, 3, "Cntlr 2: 3015 16 3", ""}, {3, 1, "Cntlr 1: 3015 8 2", ""}, {1, 2, ""}, {1, 4, ""}});
    degradeController();
    expectAlerts(controller()["controller_status"], {{2, 3, "", "Cntlr 2: 3015 16 3"}, {2, 4, ""}});
}

TEST_F(Events, OfBatteryCacheAndEncryption) {
    degradeController();
    // Cache state 2 stands behind the final 15 in the rows for cache status 2 and 3. The rows for
    // 4 and 1 end in 2 instead.
    controller()["cache_state"] = 2;
    expectAlerts(controller()["battery_status"],
                 {{1, 2, "Array 8: 3040 16"}, {1, 3, "Array 7:"}, {2, 1, "Array 6:", ""}, {1, 4, ""}});
    expectAlerts(controller()["cache_status"], {{1, 2, "Array 10: 3038 8 4 15"},
                                                {1, 3, "Array 11: 3038 12 5 15"},
                                                {1, 4, "Array 12: 3038 16 9 2"},
                                                {4, 1, "Array 9: 3038 8 3 2", ""},
                                                {1, 5, ""}});
    expectAlerts(controller()["encryption_self_test_status"], {{1, 3, "Array 14:"}, {3, 1, ""}});
    // Unlike the self test, a recovery here has an alert of its own, Array 15, when it comes
    // about.
    expectAlerts(controller()["encryption_csp_nvram_status"],
                 {{1, 3, "Array 16:"}, {3, 1, "Array 15:", ""}, {1, 2, ""}});
}

TEST_F(Events, OfADisabledCacheGiveTheReason) {
    start();
    std::string codes;
    for (int state = 0; state <= 21; ++state) {
        // The cache status alternates between 2 and 3, so each turn is a change and gives an
        // alert; with a steady status at(0) would find nothing to read.
        controller().update({{"cache_state", state}, {"cache_status", 2 + state % 2}});
        codes += valueOf(cycle().at(0), "kvcDaAccelErrCode") + ' ';
    }
    // The place in the text is the cache state, counted from 0: state 2 gives 15, state 21 gives
    // 1, and states 7 and 8 share 5.
    EXPECT_EQ(codes, "2 2 15 12 4 6 9 5 5 13 10 3 8 17 2 21 25 26 27 28 29 1 ");
}

TEST_F(Events, OfAnEnclosure) {
    degradeEnclosure();
    expectAlerts(enclosure()["fan_status"], {{0x8001, 0x8002, "StorageEnclosure 5: 8029 12 5"},
                                             {0x8001, 0x8003, "StorageEnclosure 6: 8029 16 3"},
                                             {0x8003, 0x8001, "StorageEnclosure 4: 8029 8 2", ""},
                                             {0x8001, 0x8004, ""}});
    // 0x8005 alerts when it comes about but not when found, whereas 0x8007 does both.
    expectAlerts(enclosure()["power_supply_status"], {{0x8006, 0x8005, "StorageEnclosure 1: 8031 12 3", ""},
                                                      {0x8006, 0x8007, "StorageEnclosure 3: 8031 12 3"},
                                                      {0x8007, 0x8006, "StorageEnclosure 2: 8031 8 2", ""},
                                                      {0x8006, 0x8008, ""}});
    // Each of these alerts has its own trap number (8010, 8009, 8011), while the fans share 8029
    // and the power supplies 8031.
    expectAlerts(enclosure()["temp_sensor_status"], {{0x8009, 0x800A, "StorageEnclosureTemp 8: 8010 12 3"},
                                                     {0x8009, 0x800B, "StorageEnclosureTemp 9: 8009 16 4"},
                                                     {0x800B, 0x8009, "StorageEnclosureTemp 7: 8011 8 2", ""},
                                                     {0x8009, 0x800C, ""}});
}

TEST_F(Events, OfAVolume) {
    // Volumes need no degraded whole: start-up looks at them anyway. The second number in braces
    // is the status in decimal, so 0x8010 gives 32768 + 16 = 32784. Status 0x8013 gives the same
    // alert as a return from 4 to 2, but is told at start-up as well.
    expectAlerts(volume()["status"], {
                                         {4, 2, "StorageVolume 1: {2} 3034 8 2", ""},
                                         {2, 3, "StorageVolume 2: {6} 3034 16 1"},
                                         {2, 4, "StorageVolume 2: {6, 4} 3034 16 3"},
                                         {2, 0x8000, "StorageVolume 3: {3, 32768} 3034 12 9"},
                                         {2, 0x8001, "StorageVolume 5: {3, 32769} 3034 12 12"},
                                         {2, 0x8002, "StorageVolume 3: {3, 32770} 3034 12 10"},
                                         {2, 0x8003, "StorageVolume 3: {3, 32771} 3034 12 11"},
                                         {2, 0x8004, "StorageVolume 3: {3, 32772} 3034 12 5"},
                                         {2, 0x8005, "StorageVolume 3: {3, 32773} 3034 12 4"},
                                         {2, 0x8006, "StorageVolume 7: {3, 32774} 3034 12 13"},
                                         {2, 0x8007, "StorageVolume 6: {3, 32775} 3034 12 14"},
                                         {2, 0x8008, "StorageVolume 3: {3, 32776} 3034 12 6"},
                                         {2, 0x8009, "StorageVolume 3: {3, 32777} 3034 12 7"},
                                         {2, 0x800A, "StorageVolume 3: {3, 32778} 3034 12 8"},
                                         {2, 0x800B, "StorageVolume 3: {3, 32779} 3034 12 16"},
                                         {2, 0x800C, "StorageVolume 3: {3, 32780} 3034 12 1"},
                                         {2, 0x800D, "StorageVolume 4: {3, 32781} 3034 12 15"},
                                         {2, 0x800E, "StorageVolume 8: {6, 32782} 3034 16 20"},
                                         {2, 0x800F, ""},
                                         {2, 0x8010, "StorageVolume 10: {6, 32784} 3034 16 24"},
                                         {2, 0x8011, "StorageVolume 9: {3, 32785} 3034 12 1"},
                                         {2, 0x8012, "StorageVolume 13: {3, 32786} 3034 12 1"},
                                         {2, 0x8013, "StorageVolume 1: {2} 3034 8 2"},
                                         {2, 0x8014, "StorageVolume 1: {2} 3034 8 2"},
                                         {2, 0x8015, "StorageVolume 3: {3, 32789} 3034 12 1"},
                                         {2, 0x8016, "StorageVolume 3: {3, 32790} 3034 12 1"},
                                         {2, 0x8017, "StorageVolume 11: {3, 32791} 3034 12 18"},
                                         {2, 0x8018, "StorageVolume 12: {3, 32792} 3034 12 19"},
                                         {2, 0x8019, ""},
                                     });
}

TEST_F(Events, OfADisk) {
    // Shared by 0x8004 and, on change, by 0x8006 to 0x8008. Found at start-up, those three part
    // ways: event 6, event 7 and no alert.
    const std::string degraded = "DiskDrive 5: 3046 12 4660 1";
    // The earlier status matters as well as the new one: 0x8003 is silent after 1 but alerts after
    // 2, and going from it to 1 is silent too.
    expectAlerts(disk()["status"], {
                                       {3, 1, "DiskDrive 1: 3046 8 0 2", ""},
                                       {1, 2, "DiskDrive 4: 3046 12 0 4"},
                                       {1, 3, "DiskDrive 2: 3046 16 4660 3"},
                                       {1, 4, "DiskDrive 2: 3046 16 4660 3"},
                                       {1, 5, ""},
                                       {1, 0x8000, "DiskDrive 5: 3046 12 4660 7"},
                                       {1, 0x8001, "DiskDrive 13: 3046 12 0 5"},
                                       {1, 0x8002, "DiskDrive 14: 3046 12 0 6"},
                                       {1, 0x8003, ""},
                                       {0x8003, 1, ""},
                                       {2, 0x8003, "DiskDrive 5: 3046 8 0 2", ""},
                                       {1, 0x8004, degraded},
                                       {1, 0x8005, "DiskDrive 3:"},
                                       {1, 0x8006, degraded, "DiskDrive 6: 3049 12 0 8 32774"},
                                       {1, 0x8007, degraded, "DiskDrive 7: 3046 16 0 9"},
                                       {1, 0x8008, degraded, ""},
                                   });
}

TEST_F(Events, OfWear) {
    // The last number repeats the wear status for 1 to 5. Status 6 gives no alert, though the
    // monitor logs it at start-up.
    expectAlerts(disk()["ssd_wear_status"], {
                                                {1, 0, "DiskDrive 12: 3046 8 0 2"},
                                                {2, 1, "DiskDrive 8: 3049 16 0 4 1", ""},
                                                {1, 2, "DiskDrive 11: 3049 16 0 4 2"},
                                                {1, 3, "DiskDrive 10: 3049 16 0 4 3"},
                                                {1, 4, "DiskDrive 9: 3049 16 0 4 4"},
                                                {1, 5, "DiskDrive 6: 3049 12 0 8 5"},
                                                {1, 6, ""},
                                            });
    // Without gas gauge support start-up passes over the wear, yet a change of it still alerts.
    disk()["supports_gas_gauge"] = false;
    expectAlerts(disk()["ssd_wear_status"], {{1, 2, "DiskDrive 11: 3049 16 0 4 2", ""}});
}

TEST_F(Events, OfPartsAreNotSoughtAtStartUpWhileTheWholeIsWell) {
    controller().update({{"controller_status", 3}, {"battery_status", 2}});
    enclosure()["fan_status"] = 0x8003;
    // The disk fault is found although the controller and the enclosure are well, so its alert
    // also proves that the start-up check did run.
    disk()["status"] = 2;
    // Neither 1 nor 4 opens the way to the controller's parts; 2 does, as degradeController shows.
    for (const int operationalStatus : {1, 4}) {
        controller()["controller_operational_status"] = operationalStatus;
        start();
        EXPECT_THAT(alerts(), ElementsAre("DiskDrive 4: 3046 12 0 4"));
        stop();
    }
}

TEST_F(Events, ComeInTheirOrderAndWithTheirNames) {
    const auto names = [&] {
        std::string text;
        for (const Host::Instance& alert : cycle()) {
            // The enclosure alerts are told by their EventID for want of VariableValues: 6, 3 and
            // 9 stand for fan, power supply and temperature.
            const Host::Value* variables = find(alert.properties, "VariableValues");
            text += (variables ? variables->elements().at(0).string() : alert.at("EventID").string()) + ' ';
        }
        return text;
    };
    start();
    // A quiet cycle on the healthy array comes first, so that the updates below count as changes.
    EXPECT_THAT(cycle(), IsEmpty());
    controller().update({{"controller_operational_status", 3},
                         {"controller_status", 3},
                         {"battery_status", 2},
                         {"cache_status", 4},
                         {"encryption_self_test_status", 3},
                         {"encryption_csp_nvram_status", 3}});
    enclosure().update({{"overall_status", 6},
                        {"fan_status", 0x8003},
                        {"power_supply_status", 0x8007},
                        {"temp_sensor_status", 0x800B}});
    disk().update({{"status", 3}, {"ssd_wear_status", 5}});
    volume()["status"] = 4;

    EXPECT_EQ(names(), "ControllerStateChange ControllerBatteryStateChange ControllerCacheStateChange "
                       "ControllerEncryptionSelfTest ControllerEncryptionCSPNVRAM 6 3 9 "
                       "DiskDriveStatusChange DiskDriveSSDStatusChange StorageVolumeStateChange ");
    stop();
    start();
    // Start-up goes in another order: cache before battery, volume before disk. The volume and
    // wear alerts also have other names than on change.
    EXPECT_EQ(names(), "ControllerStateChange ControllerCacheStateChange ControllerBatteryStateChange "
                       "ControllerEncryptionSelfTest ControllerEncryptionCSPNVRAM 6 3 9 "
                       "LogicalVolumeStateChange DiskDriveStatusChange DiskDriveSSDWearOutStatusChange ");
}

} // namespace
} // namespace ZOT::Testing
