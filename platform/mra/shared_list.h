#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ZOT {

/// A list that never changes. Copies share the elements, so a pointer to one is good while any copy lives.
template <class Element>
class SharedList {
public:
    using value_type = Element;
    using const_iterator = const Element*;

    SharedList() = default;
    explicit SharedList(std::vector<Element> elements)
        : elements_(std::make_shared<const std::vector<Element>>(std::move(elements))) {}

    const Element* begin() const { return elements_ ? elements_->data() : nullptr; }
    const Element* end() const { return begin() + size(); }
    std::size_t size() const { return elements_ ? elements_->size() : 0; }
    bool empty() const { return size() == 0; }
    const Element& operator[](std::size_t position) const { return (*elements_)[position]; }

    /// The element must be the list's own, as found or walked over, and not a copy of it.
    std::size_t positionOf(const Element& element) const {
        return static_cast<std::size_t>(&element - begin());
    }

    /// Copies of the elements that pass the test, to make another list of.
    template <class Test>
    std::vector<Element> select(Test test) const {
        std::vector<Element> selected;
        std::copy_if(begin(), end(), std::back_inserter(selected), test);
        return selected;
    }

    /// Copies of all the elements, each changed by `edit`, to make another list of.
    template <class Edit>
    std::vector<Element> edited(Edit edit) const {
        std::vector<Element> copies(begin(), end());
        std::ranges::for_each(copies, edit);
        return copies;
    }

protected:
    /// Finds the first element for which `getter` gives a key, in a time that does not grow with the list.
    template <auto getter>
    class Index {
    public:
        using Key = std::remove_cvref_t<std::invoke_result_t<decltype(getter), const Element&>>;

        explicit Index(const SharedList& list) {
            if (list.size() > longestWalk) {
                auto table = std::make_shared<Table>(list.size());
                for (const Element& element : list) {
                    table->emplace(std::invoke(getter, element), &element);
                }
                table_ = std::move(table);
            }
        }

        const Element* find(const SharedList& list, const Key& key) const {
            if (table_) {
                const auto entry = table_->find(key);
                return entry != table_->end() ? entry->second : nullptr;
            }
            const Element* element = std::ranges::find(list, key, getter);
            return element != list.end() ? element : nullptr;
        }

    private:
        using Table = std::unordered_map<Key, const Element*>;

        /// Short lists, such as the members of a volume, are many and not worth a table each.
        static constexpr std::size_t longestWalk = 16;

        std::shared_ptr<const Table> table_;
    };

private:
    std::shared_ptr<const std::vector<Element>> elements_;
};

} // namespace ZOT
