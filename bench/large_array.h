#pragma once

#include "support/sandbox.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>

namespace ZOT::Bench {

/// The example server with many disks on its one controller. Each disk has two paths, all statistics and
/// carrier firmware. There is an enclosure for every 32, and a volume, with one spare, for every 8.
class LargeArray {
public:
    explicit LargeArray(std::size_t diskCount);

    std::size_t diskCount() const { return diskCount_; }

    // Texts of the inventory file.
    std::string healthy() const;
    std::string withOneDiskFailed() const;
    std::string withAQuarterPulled() const;

    /// A file with the healthy text, so old that its time stamps are believed. It may have to wait for that.
    std::filesystem::path settledFile() const;

private:
    std::size_t diskCount_;
    Testing::Sandbox sandbox_;
    std::chrono::system_clock::time_point written_;
};

} // namespace ZOT::Bench
