#pragma once

#include <string>
#include <vector>

#include "platform/core/fields.h"

namespace Quorvane {

/// The preference that says a group of guide steps has begun.
struct NewGuid {
    std::string NewGuidKey;
    int NewGuidValue = 0;

    FIELDS(NewGuidKey, NewGuidValue)
};

/// The preference that holds the last completed step of a group.
struct LastGuid {
    std::string LastGuidKey;
    int LastGuidValue = 0;

    FIELDS(LastGuidKey, LastGuidValue)
};

/// A copy of the guide's progress that can travel with a cloud save. The guide itself uses the preferences.
struct UPlayerGuid {
    std::vector<NewGuid> NewGuids;
    std::vector<LastGuid> LastGuids;

    FIELDS(NewGuids, LastGuids)

    void AddNewGuid(const std::string& key, int value);
    void RemoveNewGuid(const std::string& key);
    void AddLastGuid(const std::string& key, int value);
    void RemoveLastGuid(const std::string& key);
    bool CheckLastGuid(const std::string& key) const;
};

} // namespace Quorvane
