#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace ZOT {

/// Hands out, one by one, the data objects that were there when it was made. For one thread at a time.
template <class DataObject>
class DataSource {
public:
    DataSource() = default;

    template <class Record>
    explicit DataSource(const std::vector<Record>& records) : objects_(records.begin(), records.end()) {}

    std::optional<DataObject> getFirstData() {
        next_ = 0;
        return getNextData();
    }

    /// Nothing ends the list.
    std::optional<DataObject> getNextData() {
        return next_ < objects_.size() ? std::optional(objects_[next_++]) : std::nullopt;
    }

private:
    std::vector<DataObject> objects_;
    std::size_t next_ = 0;
};

} // namespace ZOT
