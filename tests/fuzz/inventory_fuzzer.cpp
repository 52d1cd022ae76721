// Nearly every change of bytes ends in the reader. To reach the providers, most changes are made to the
// values of the document instead.
#include "fuzz/targets.h"
#include "harness/inventories.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// libFuzzer's own change of bytes, which its runtime supplies.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace ZOT::Testing {
namespace {

using nlohmann::json;

// Versions are added up to this number; an input that already has more keeps them.
constexpr std::size_t mostVersions = 4;

/// Every value below the root, with the key that it or its list stands under.
struct Node {
    // Both pointers lead into the document and hold only until it is next changed.
    json* parent;
    json* value;
    std::string key;
};

void collect(json& parent, const std::string& parentKey, std::vector<Node>& nodes) {
    // The test for a structured parent ends the recursion: a plain JSON value iterates over itself
    // as a single element, so without it the walk would never return.
    for (auto child = parent.begin(); parent.is_structured() && child != parent.end(); ++child) {
        // The elements of a list under "disks" get the key "disks[]", so they count as alike
        // wherever they stand in it.
        const std::string key = parent.is_object() ? child.key() : parentKey + "[]";
        nodes.push_back({&parent, &*child, key});
        collect(*child, key, nodes);
    }
}

std::vector<Node> nodesOf(json& document) {
    std::vector<Node> nodes;
    collect(document, "", nodes);
    return nodes;
}

class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    /// Changes one version, or adds a changed copy of it. Empty when the bytes are to be changed instead.
    std::string mutate(std::string_view input) {
        std::vector<std::string> versions = InventoryTarget::versionsOf(input);
        auto chosen = versions.begin() + static_cast<std::ptrdiff_t>(below(versions.size()));
        json document = json::parse(*chosen, nullptr, false);
        // Text that does not parse has no nodes and goes back to the change of bytes, as does one
        // in four of the others.
        if (nodesOf(document).empty() || below(4) == 0) {
            return {};
        }
        // The chance of a copy falls as versions are added: one in 2 with one version, one in 4
        // with two, one in 6 with three.
        if (versions.size() < mostVersions && below(2 * versions.size()) == 0) {
            // The new entry follows the chosen one, which stays as it was. Inserting may move the
            // vector's storage, so the iterator is taken anew.
            chosen = versions.emplace(chosen + 1);
        }
        // The nodes are gathered again in each round because a change can leave the old pointers
        // dangling. Another round follows two times in three, about three changes on average. An
        // emptied document ends the loop, as below(0) would divide by zero.
        do {
            const std::vector<Node> nodes = nodesOf(document);
            change(nodes[below(nodes.size())], nodes);
        } while (!document.empty() && below(3) != 0);
        *chosen = document.dump(-1, ' ', false, json::error_handler_t::replace);

        std::string output = versions.front();
        for (auto version = versions.begin() + 1; version != versions.end(); ++version) {
            output.append(InventoryTarget::separator).append(*version);
        }
        return output;
    }

private:
    std::size_t below(std::size_t limit) { return random_() % limit; }

    void change(const Node& node, const std::vector<Node>& nodes) {
        json& value = *node.value;
        if (below(6) == 0) {
            remove(node);
        } else if (value.is_structured()) {
            extend(node);
        } else if (below(4) == 0) {
            value = kin(node, nodes);
        } else if (value.is_boolean()) {
            value = !value.get<bool>();
        } else if (value.is_string()) {
            // The new bytes need not be valid UTF-8; the dump in mutate replaces bad ones where it
            // would otherwise throw.
            value = changedText(value.get<std::string>());
        } else {
            value = number();
        }
    }

    static void remove(const Node& node) {
        if (node.parent->is_object()) {
            node.parent->erase(node.key);
        } else {
            // A list keeps its elements side by side, so the distance from the first is the index:
            // the third element gives 2.
            node.parent->erase(static_cast<std::size_t>(node.value - &node.parent->front()));
        }
    }

    /// Adds a key or an element from the same place in an inventory that has them all.
    void extend(const Node& node) {
        // Built once and not changed afterwards, so the pointers in completeNodes stay valid.
        static json complete = fullInventory();
        static const std::vector<Node> completeNodes = nodesOf(complete);
        // If the full inventory has nothing under this key, kin returns the node's own value, and
        // a list then gains a copy of one of its own elements.
        const json model = kin(node, completeNodes);
        // An empty model has no part to choose, and a part of an object does not fit into a list,
        // or the other way round.
        if (model.empty() || model.type() != node.value->type()) {
            return;
        }
        const auto part = std::next(model.begin(), static_cast<std::ptrdiff_t>(below(model.size())));
        if (model.is_object()) {
            (*node.value)[part.key()] = *part;
        } else {
            node.value->push_back(*part);
        }
    }

    /// A value that stands under the same key. Equal values make identities meet.
    json kin(const Node& node, std::vector<Node> nodes) {
        // The list came by value, so this thins out a copy and leaves the caller's nodes alone.
        std::erase_if(nodes, [&](const Node& other) { return other.key != node.key; });
        return nodes.empty() ? *node.value : *nodes[below(nodes.size())].value;
    }

    std::string changedText(std::string text) {
        if (below(4) == 0) {
            return {};
        }
        const std::size_t size = text.size();
        // Leaves room to grow: a text of 10 bytes gets a buffer of 74, and the next line cuts it
        // to the size that the mutator returns.
        text.resize(size + 64);
        text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
        return text;
    }

    /// Small numbers, extended codes, and those at the ends of the integer types.
    json number() {
        static constexpr auto ends = std::to_array<json::number_integer_t>(
            {-1, 255, 65535, 65536, INT32_MIN, INT32_MAX, UINT32_MAX, INT64_MIN, INT64_MAX});
        switch (below(8)) {
        case 0:
            return ends.at(below(ends.size()));
        case 1:
            // Shifting by 0 to 63 bits gives every width, from the largest 64-bit number down to
            // 1.
            return UINT64_MAX >> below(64);
        case 2:
        case 3:
            // Gives 0x8000 to 0x8019.
            return 0x8000 + below(0x1A);
        default:
            return below(below(2) == 0 ? 5 : 32);
        }
    }

    std::mt19937 random_;
};

} // namespace
} // namespace ZOT::Testing

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    const std::string output = ZOT::Testing::Mutator(seed).mutate({reinterpret_cast<char*>(data), size});
    // An empty output asks for the change of bytes. One longer than maxSize would overrun the
    // buffer, so it is dropped for the same path.
    if (output.empty() || output.size() > maxSize) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    std::copy(output.begin(), output.end(), data);
    return output.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One target serves all inputs of the process, so each run has to clear up behind itself.
    static ZOT::Testing::InventoryTarget target;
    target.run({reinterpret_cast<const char*>(data), size});
    return 0;
}
