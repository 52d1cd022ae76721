#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <utility>

namespace ZOT {

/// A mapping from the hardware's codes, written out as its rows:
///
///     constexpr auto events = makeTable<EventId>({{BatteryStatus::ok, 6}, {BatteryStatus::failed, 8}});
template <class Value, class Code, std::size_t size>
struct Table {
    std::array<std::pair<Code, Value>, size> rows;

    /// Nothing for a code without a row, or one that its getter did not deliver.
    constexpr std::optional<Value> find(std::optional<Code> code) const {
        const auto row =
            std::find_if(rows.begin(), rows.end(), [&](const auto& it) { return it.first == code; });
        return row == rows.end() ? std::nullopt : std::optional(row->second);
    }
};

template <class Value, class Code = int, std::size_t size>
constexpr Table<Value, Code, size> makeTable(const std::pair<Code, Value> (&rows)[size]) {
    return {std::to_array(rows)};
}

} // namespace ZOT
