/*
 * Checks how a File follows an inventory on disk that changes, breaks or vanishes. look() gives a
 * state that pairs the last good content with the error that stands now, if there is one, while
 * require() gives the content itself and throws when there has been none. The fixture's File is
 * built without a path, after the sandbox whose inventory it is expected to find.
 */
#include "inventory/file.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ZOT::Testing {
namespace {

using Inventory::File;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Slots of one digit give texts of equal length, which the test with the mapping relies on.
std::string withSlot(int slot) {
    return R"({"controllers": [{"pci_slot_number": )" + std::to_string(slot) + "}]}";
}

// Needs a state with content; -1 stands for a missing number.
int slotOf(const File::State& state) {
    return state.machine->controllers.at(0).data.pciSlotNumber.value_or(-1);
}

std::string errorOf(const File::State& state) {
    return state.error ? state.error->what() : "";
}

class InventoryFile : public testing::Test {
protected:
    Sandbox sandbox;
    std::string path = sandbox.inventoryFile();
    File file;
};

TEST_F(InventoryFile, HasNoContentUntilThereIsAGoodFile) {
    EXPECT_EQ(errorOf(file.look()), path + ": expected a readable file (No such file or directory)");

    // Opening a FIFO to read normally waits for a writer, so look() must turn it down without
    // hanging.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(errorOf(file.look()), path + ": expected a regular file");

    sandbox.writeInventory(R"({"controllers": 1})");
    EXPECT_EQ(file.look().machine, nullptr);
    EXPECT_THAT([&] { file.require(); },
                ThrowsMessage<Inventory::Error>(path + ": /controllers: expected an array"));

    sandbox.writeInventory(withSlot(1));
    EXPECT_EQ(file.require()->controllers.size(), 1U);
}

TEST_F(InventoryFile, KeepsTheLastGoodContentWhileAnErrorStands) {
    sandbox.writeInventory(withSlot(1));
    const auto good = file.require();
    const auto expectStanding = [&](const std::string& message) {
        // Looks twice, since the error must still stand when the file has not changed since the
        // look before.
        for (const File::State& state : {file.look(), file.look()}) {
            EXPECT_EQ(state.machine, good);
            EXPECT_THAT(errorOf(state), HasSubstr(message));
        }
    };

    sandbox.writeInventory("{");
    expectStanding("expected valid JSON");
    // An empty object reads as a valid machine, but one with no controllers, where the first good
    // content had one.
    sandbox.writeInventory("{}");
    expectStanding("/controllers: expected the same number of controllers as at load, 1");
    sandbox.writeInventory(R"({"controllers": [{}, {}]})");
    expectStanding("/controllers: expected the same number of controllers as at load, 1");

    sandbox.writeInventory(withSlot(2));
    EXPECT_EQ(errorOf(file.look()), "");
    EXPECT_EQ(slotOf(file.look()), 2);
}

TEST_F(InventoryFile, ParsesOnlyWhenTheBytesDiffer) {
    sandbox.writeInventory(withSlot(1));
    const auto first = file.require();
    sandbox.writeInventory(withSlot(1));
    // Compares pointers: first keeps the old machine alive, so a newly parsed one would have
    // another address.
    EXPECT_EQ(file.require(), first);
}

TEST_F(InventoryFile, NoticesAChangeThatLeavesTheTimeStampsAlone) {
    const std::string text = withSlot(1);
    sandbox.writeInventory(text);
    File young(path, std::chrono::hours(1));

    // Only the first write to a mapped page moves the time stamps, which makes the others as good as one
    // tick.
    const int descriptor = ::open(path.c_str(), O_RDWR);
    void* mapping = ::mmap(nullptr, text.size(), PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
    ::close(descriptor);
    ASSERT_NE(mapping, MAP_FAILED);
    for (const int slot : {2, 3, 4}) {
        // Slots 3 and 4 arrive with the size and the stamps unchanged, so it takes a look at the
        // bytes to see them.
        withSlot(slot).copy(static_cast<char*>(mapping), text.size());
        EXPECT_EQ(slotOf(young.look()), slot);
    }
    ::munmap(mapping, text.size());
}

TEST_F(InventoryFile, FollowsASettledFileThatIsReplacedRewrittenOrAway) {
    File settled(path, std::chrono::seconds(0));
    sandbox.writeInventory(withSlot(1));
    EXPECT_EQ(slotOf(settled.look()), 1);

    sandbox.writeInventory(withSlot(2));
    EXPECT_EQ(slotOf(settled.look()), 2);

    // Slot 30 makes the text a byte longer as well.
    writeFile(path, withSlot(30));
    EXPECT_EQ(slotOf(settled.look()), 30);

    // With its directory gone and back, the file itself has neither a new stamp nor new bytes.
    const std::filesystem::path directory = sandbox.directory() / "etc";
    const std::filesystem::path away = sandbox.directory() / "away";
    writeFile(directory / "inventory.json", withSlot(4));
    File mounted(directory / "inventory.json", std::chrono::seconds(0));
    mounted.require();
    std::filesystem::rename(directory, away);
    EXPECT_THAT(errorOf(mounted.look()), HasSubstr("No such file"));
    EXPECT_EQ(slotOf(mounted.look()), 4);
    std::filesystem::rename(away, directory);
    // The error must clear although the file is the one seen before, with its content unchanged.
    EXPECT_EQ(errorOf(mounted.look()), "");
}

TEST_F(InventoryFile, NeverGoesBackInTimeForThreadsThatLookAtOnce) {
    constexpr int lastSlot = 50;
    // Written before the threads start, so that no reader gets a state without content, which
    // slotOf cannot take.
    sandbox.writeInventory(withSlot(0));
    std::vector<std::jthread> readers(4);
    for (std::jthread& reader : readers) {
        reader = std::jthread([&] {
            for (int seen = 0; seen < lastSlot;) {
                // Slots may be skipped but must not go back, and the last one written is 50, which
                // ends the loop. A failed ASSERT_GE returns from the lambda and so ends its
                // thread.
                const int slot = slotOf(file.look());
                ASSERT_GE(slot, seen);
                seen = slot;
            }
        });
    }
    for (int slot = 1; slot <= lastSlot; ++slot) {
        sandbox.writeInventory(withSlot(slot));
    }
}

} // namespace
} // namespace ZOT::Testing
