// Objects whose element has left the controller's last lists. The update cycle removes them before any
// request can see them, so these tests make the objects themselves.
#include "small_array.h"

#include "common/zot_util.h"
#include "mra/controller_enumerator.h"
#include "storage/controller/volume.h"
#include "storage/disk/disk_firmware.h"
#include "storage/disk/disk_package.h"
#include "storage/disk/redundancy_set.h"
#include "storage/disk/statistics.h"
#include "storage/disk/storage_extent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace ZOT::Testing {
namespace {

/// The controller's last lists are empty, as nothing has stored any.
class VanishedElement : public SmallArray {
protected:
    // The order counts. The log level is set before the logger is made, the volume is added before
    // the inventory is saved, and the hardware is built last because it needs the logger.
    VanishedElement() {
        set("ZOT_LOG", "info");
        logger_.emplace("Test");
        addVolumeWithSpare();
        save();
        hardware_ = internalTroveArrayControllerMRAFactory(*logger_);
    }

    TroveArrayController& hardware() { return *hardware_->getFirstData(); }

    // Only the object's class has to be named, as the list type is deduced. The list must not be
    // empty. For disks the first element is the one with id 40, not the spare.
    template <class T, class List>
    T ofFirst(const List& elements) {
        return T(*logger_, providerNamespace, 1, elements[0], hardware());
    }

    void expectFailure(const std::function<void()>& request, const std::string& text) {
        // Drops what was logged earlier, so that the check at the end sees the lines of this
        // request alone.
        log.takeLines();
        try {
            request();
            // Does not end the function, so a request that wrongly succeeds still has its log
            // compared.
            ADD_FAILURE() << "did not fail with: " << text;
        } catch (const CmpiStatus& status) {
            EXPECT_EQ(static_cast<int>(status.getRC()), 100);
            EXPECT_EQ(status.getMsg(), text);
        }
        // The text must be logged exactly once and be the same as the message of the status.
        EXPECT_EQ(log.takeMessages(), Lines{text});
    }

    // The path can still be built when the instance cannot. It goes into the trace because many
    // classes share a text, and the text alone would not tell which one failed.
    void expectPathButNoInstance(const CmpiManagedInstance& object, const std::string& text) {
        SCOPED_TRACE(object.getPath().str());
        expectFailure([&] { object.getInstance(); }, text);
    }

    LogCapture log;

private:
    std::optional<Logger> logger_;
    // Declared after the logger and therefore destroyed before it, as the hardware was built with
    // a reference to that logger.
    std::unique_ptr<InternalTroveArrayControllerMRA> hardware_;
};

TEST_F(VanishedElement, FailsWithTheTextOfItsClass) {
    const PhysicalDiskList disks = hardware().getAllPhysicalDisks();
    // The texts are compared to the letter, and the classes differ in small ways: drive and
    // statistics have no blank after "getInstance,", and the three firmware classes leave out " or
    // location".
    const std::string drive = "findPhysicalDiskInVector could not find drive based on serial #";
    expectPathButNoInstance(ofFirst<ZOT_TADiskDrive>(disks), "getInstance," + drive + " or location");
    expectPathButNoInstance(ofFirst<ZOT_TAMediaAccessStatData>(disks),
                            "getInstance," + drive + " or location");
    expectPathButNoInstance(ofFirst<ZOT_TAStorageExtent>(disks), "getInstance, " + drive + " or location");
    expectPathButNoInstance(ofFirst<ZOT_TADiskPhysicalPackage>(disks),
                            "getInstance, " + drive + " or location");
    expectPathButNoInstance(ofFirst<ZOT_TADiskDriveLocation>(disks),
                            "getInstance, " + drive + " or location");
    expectPathButNoInstance(ofFirst<ZOT_TADiskDriveFirmware>(disks), "getInstance, " + drive);
    expectPathButNoInstance(ofFirst<ZOT_TATroveDriveCarrierAppFirmware>(disks), "getInstance, " + drive);
    expectPathButNoInstance(ofFirst<ZOT_TATroveDriveCarrierBootldrFirmware>(disks), "getInstance, " + drive);

    const EnclosureList enclosures = hardware().getAllEnclosures();
    const std::string enclosure = "getInstance, findEnclosureInVector could not find enclosure";
    // The two location classes speak of a drive although they look for an enclosure.
    const std::string location = "getInstance, findEnclosureInVector could not find drive based on serial #";
    expectPathButNoInstance(ofFirst<ZOT_TAStorageEnclosure>(enclosures), enclosure);
    expectPathButNoInstance(ofFirst<ZOT_TAStorageEnclosureProcessor>(enclosures), enclosure);
    expectPathButNoInstance(ofFirst<ZOT_TAEnclosureFirmware>(enclosures), enclosure);
    expectPathButNoInstance(ofFirst<ZOT_TADriveCage>(enclosures), enclosure);
    expectPathButNoInstance(ofFirst<ZOT_TAStorageEnclosureLocation>(enclosures), location);
    expectPathButNoInstance(ofFirst<ZOT_TADriveCageLocation>(enclosures), location);

    const LogicalDiskList volumes = hardware().getAllLogicalDisks();
    const std::string volume =
        "getInstance, findLogicalDiskInVector could not find logical based on serial #";
    expectPathButNoInstance(ofFirst<ZOT_TAStorageVolume>(volumes), volume);
    expectPathButNoInstance(ofFirst<ZOT_TAStorageSetting>(volumes), volume);
}

// The same request fails in two ways: the drive throws a status and logs it, while the volume
// returns MethodResult::failed. In neither case does a line reach identify.jsonl.
TEST_F(VanishedElement, CannotBeIdentified) {
    const auto drive = ofFirst<ZOT_TADiskDrive>(hardware().getAllPhysicalDisks());
    const auto volume = ofFirst<ZOT_TAStorageVolume>(hardware().getAllLogicalDisks());
    CmpiArgs arguments;
    arguments.addArg("Duration", std::uint32_t{5});

    expectFailure([&] { drive.invokeMethod("Identify", arguments); },
                  "invokeMethod,findPhysicalDiskInVector could not find drive based on serial # or location");
    EXPECT_EQ(volume.invokeMethod("Identify", arguments), MethodResult::failed);
    EXPECT_EQ(stateLines("identify.jsonl"), Lines{});
}

TEST_F(VanishedElement, HasNoSpareAndEachChangeOfRedundancyIsLoggedOnce) {
    // One object goes through all the cycles, because it remembers the last status and reports
    // only a difference from it.
    auto redundancySet = ofFirst<ZOT_TAStorageRedundancySet>(hardware().getAllLogicalDisks());
    const auto cycle = [&](bool indicationsActive) {
        log.takeLines();
        redundancySet.manageDynamic(indicationsActive);
        return log.takeMessages();
    };

    // The set starts at 2. Its volume is not in the last lists, which counts as having no spare,
    // so the first cycle changes it to 4 and the second has nothing to report.
    EXPECT_EQ(cycle(false), (Lines{"manageDynamic()", "Redundancy State change, Old: 2 New: 4"}));
    EXPECT_EQ(cycle(false), Lines{"manageDynamic()"});
    // Now the volume can be found, and its at_least_one_spare_available is true, which brings the
    // status back to 2. With indications active the change is logged a second time, as sent.
    hardware().setLastLogicalDisks(hardware().getAllLogicalDisks());
    EXPECT_EQ(cycle(true),
              (Lines{"manageDynamic()", "indications enabled", "Redundancy State change, Old: 4 New: 2",
                     "Send Redundancy State change, Old: 4 New: 2"}));
}

} // namespace
} // namespace ZOT::Testing
