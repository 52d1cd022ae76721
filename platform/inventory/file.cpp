#include "inventory/file.h"

#include "inventory/reader.h"

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ZOT::Inventory {
namespace {

std::string configuredPath() {
    const char* path = std::getenv("ZOT_INVENTORY");
    return path != nullptr && *path != '\0' ? path : "/etc/zot/inventory.json";
}

std::chrono::nanoseconds sinceEpoch(const timespec& time) {
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// Not std::hash, which has too few bits on a 32-bit host for a missed change to be out of the question.
std::uint64_t fingerprintOf(std::string_view text) {
    std::uint64_t hash = text.size();
    const auto mix = [&](const char* bytes, std::size_t count) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes, count);
        hash = (hash ^ word) * 0x9E3779B97F4A7C15;
        hash ^= hash >> 32;
    };
    for (; text.size() > sizeof hash; text.remove_prefix(sizeof hash)) {
        mix(text.data(), sizeof hash);
    }
    mix(text.data(), text.size());
    return hash;
}

} // namespace

/// The open file, so that stamp and bytes are of the same one even if it is replaced meanwhile.
class File::Descriptor {
public:
    // Without O_NONBLOCK, a pipe in the file's place would hang the provider.
    explicit Descriptor(const std::string& path)
        : path_(path), descriptor_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {
        check(descriptor_);
    }
    ~Descriptor() { ::close(descriptor_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    Stamp stamp() const {
        struct stat status {};
        check(::fstat(descriptor_, &status));
        if (!S_ISREG(status.st_mode)) {
            throw Error(path_, "", "a regular file");
        }
        return {status.st_dev, status.st_ino, status.st_size, sinceEpoch(status.st_mtim),
                sinceEpoch(status.st_ctim)};
    }

    std::string read(std::int64_t expectedSize) const {
        std::string text;
        text.reserve(static_cast<std::size_t>(expectedSize));
        std::array<char, 16384> buffer{};
        while (const ssize_t count = ::read(descriptor_, buffer.data(), buffer.size())) {
            check(count);
            text.append(buffer.data(), static_cast<std::size_t>(count));
        }
        return text;
    }

private:
    void check(ssize_t result) const {
        if (result < 0) {
            throw Error(path_, "", "a readable file (" + std::generic_category().message(errno) + ")");
        }
    }

    const std::string& path_;
    int descriptor_;
};

File::File() : File(configuredPath()) {}

File::File(std::string path, std::chrono::seconds settlingTime)
    : path_(std::move(path)), settlingTime_(settlingTime) {}

File::State File::look() {
    const std::scoped_lock lock(mutex_);
    try {
        refresh();
    } catch (const Error& unreadable) {
        state_.error = unreadable;
        fingerprint_.reset();
        settledStamp_.reset();
    }
    return state_;
}

std::shared_ptr<const Machine> File::require() {
    State state = look();
    if (state.error) {
        throw Error(*state.error);
    }
    return std::move(state.machine);
}

void File::refresh() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const Descriptor file(path_);
    const Stamp stamp = file.stamp();
    if (stamp == settledStamp_) {
        return;
    }

    const std::string text = file.read(stamp.size);
    if (const std::uint64_t fingerprint = fingerprintOf(text); fingerprint != fingerprint_) {
        accept(text);
        fingerprint_ = fingerprint;
    }
    // The time of the last change, unlike that of the last modification, cannot be set back by a program.
    settledStamp_ = stamp.changed + settlingTime_ <= now ? std::optional(stamp) : std::nullopt;
}

void File::accept(std::string_view text) {
    try {
        auto machine = std::make_shared<const Machine>(readMachine(text, path_));
        // A controller is known by its position, so one more or less would pass for changes in the others.
        if (state_.machine && state_.machine->controllers.size() != machine->controllers.size()) {
            throw Error(path_, "/controllers",
                        "the same number of controllers as at load, " +
                            std::to_string(state_.machine->controllers.size()));
        }
        state_ = {std::move(machine), std::nullopt};
    } catch (const Error& bad) {
        state_.error = bad;
    }
}

} // namespace ZOT::Inventory
