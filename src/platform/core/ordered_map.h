#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quorvane {

/// A small map from text that keeps its keys in the order in which they first came.
template <class Value>
class OrderedMap {
public:
    using Entry = std::pair<std::string, Value>;
    using value_type = Entry;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries)
            (*this)[key] = value;
    }

    /// The key's value, added at the end when the key is new.
    Value& operator[](std::string_view key) {
        const auto found = std::ranges::find(entries_, key, &Entry::first);
        return found != entries_.end() ? found->second : entries_.emplace_back(std::string(key), Value()).second;
    }

    const Value* Find(std::string_view key) const {
        const auto found = std::ranges::find(entries_, key, &Entry::first);
        return found != entries_.end() ? &found->second : nullptr;
    }

    /// Throws when the key is missing.
    const Value& At(std::string_view key) const {
        if (const Value* value = Find(key))
            return *value;
        throw std::out_of_range("no value for the key \"" + std::string(key) + "\"");
    }

    /// Throws when the map is empty.
    const Entry& First() const { return entries_.at(0); }

    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    void Remove(std::string_view key) {
        std::erase_if(entries_, [key](const Entry& entry) { return entry.first == key; });
    }

    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

} // namespace Quorvane
