/*
 * Keeps two lists of keyed values through two shared templates, which are told by a member pointer
 * which field is the key.
 */
#include "foundation/records/player_guid.h"

#include <algorithm>

namespace Quorvane {
namespace {

// Overwrites the first entry with the same key in place, so its position stays, or else appends:
// adding {"a", 1} and then {"a", 2} leaves one entry with 2.
template <class Entry>
void Set(std::vector<Entry>& entries, std::string Entry::*keyField, Entry entry) {
    const auto found = std::ranges::find(entries, entry.*keyField, keyField);
    if (found != entries.end())
        *found = std::move(entry);
    else
        entries.push_back(std::move(entry));
}

template <class Entry>
void RemoveFirst(std::vector<Entry>& entries, std::string Entry::*keyField, const std::string& key) {
    if (const auto found = std::ranges::find(entries, key, keyField); found != entries.end())
        entries.erase(found);
}

} // namespace

void UPlayerGuid::AddNewGuid(const std::string& key, int value) {
    Set(NewGuids, &NewGuid::NewGuidKey, {key, value});
}

void UPlayerGuid::RemoveNewGuid(const std::string& key) {
    RemoveFirst(NewGuids, &NewGuid::NewGuidKey, key);
}

void UPlayerGuid::AddLastGuid(const std::string& key, int value) {
    Set(LastGuids, &LastGuid::LastGuidKey, {key, value});
}

void UPlayerGuid::RemoveLastGuid(const std::string& key) {
    RemoveFirst(LastGuids, &LastGuid::LastGuidKey, key);
}

// Looks at the key alone, so an entry whose value is 0 counts too.
bool UPlayerGuid::CheckLastGuid(const std::string& key) const {
    return std::ranges::count(LastGuids, key, &LastGuid::LastGuidKey) > 0;
}

} // namespace Quorvane
