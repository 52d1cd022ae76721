#pragma once

#include "inventory/error.h"
#include "inventory/machine.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace ZOT::Inventory {

/// The inventory file, followed as it changes. Any thread may use it.
class File {
public:
    struct State {
        /// The last good content: the same object until the file's bytes change. Null if there never was any.
        std::shared_ptr<const Machine> machine;
        /// Set while the file is missing or bad.
        std::optional<Error> error;
    };

    /// Longer than the tick of the coarsest file system's time stamps, which is two seconds.
    static constexpr std::chrono::seconds defaultSettlingTime{3};

    /// The file that ZOT_INVENTORY names. Nothing is read yet.
    File();

    /// A second write within one tick of the clock leaves a file's time stamps as they were. So they are
    /// believed only once the file has been read at least `settlingTime` after its last change.
    explicit File(std::string path, std::chrono::seconds settlingTime = defaultSettlingTime);

    /// The file as it is now.
    State look();

    /// The present content; throws the `Error` if the file is missing or bad now.
    std::shared_ptr<const Machine> require();

private:
    class Descriptor;

    /// What the file system tells of a file without its being read.
    struct Stamp {
        std::uint64_t device;
        std::uint64_t inode;
        std::int64_t size;
        std::chrono::nanoseconds modified;
        std::chrono::nanoseconds changed;

        bool operator==(const Stamp&) const = default;
    };

    void refresh();
    void accept(std::string_view text);

    const std::string path_;
    const std::chrono::seconds settlingTime_;

    std::mutex mutex_;
    State state_;
    /// Of the bytes that `state_` was made from; unset when there were none.
    std::optional<std::uint64_t> fingerprint_;
    std::optional<Stamp> settledStamp_;
};

} // namespace ZOT::Inventory
