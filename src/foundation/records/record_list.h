#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

namespace Quorvane {

/// The first record of a save list whose field has this value, or null: `FindRecord(trees, &UVillaTree::ProtoId, id)`.
template <class Record>
std::shared_ptr<Record> FindRecord(const std::vector<std::shared_ptr<Record>>& records, int Record::*field, int value) {
    const auto found = std::ranges::find(records, value, field);
    return found != records.end() ? *found : nullptr;
}

/// Appends a copy of `record` to a save list, and returns it.
template <class Record>
std::shared_ptr<Record> AddRecord(std::vector<std::shared_ptr<Record>>& records, std::type_identity_t<Record> record) {
    return records.emplace_back(std::make_shared<Record>(std::move(record)));
}

} // namespace Quorvane
