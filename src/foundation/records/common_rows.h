#pragma once

#include <string>

#include "platform/core/fields.h"

namespace Quorvane {

/// A tuning constant. Each key is in the table exactly once.
struct PConfig {
    int id = 0;
    std::string key;
    std::string value;

    FIELDS(id, key, value)
};

/// Something that a reward can hold: a currency, a building skin (matched by name) or a pack of other items.
struct PItem {
    static constexpr int kSingleItem = 1;

    int id = 0;
    std::string name;
    int type = 0;      ///< Anything but kSingleItem is a pack.
    std::string items; ///< A pack's contents, "id:count|id:count".
    std::string icon;
    std::string desc;

    FIELDS(id, name, type, items, icon, desc)
};

/// A hall level; the id is the level.
struct PLevelExp {
    int id = 0;
    int level = 0;
    int total_exp = 0;   ///< Experience at which the level is reached.
    int require_exp = 0; ///< Experience from this level to the next.

    FIELDS(id, level, total_exp, require_exp)
};

/// A chat group that the settings window can offer to join.
struct PQQGroup {
    int id = 0;
    std::string qid;
    std::string ikey;
    std::string akey; ///< The join key; with an empty one the button does nothing.

    FIELDS(id, qid, ikey, akey)
};

} // namespace Quorvane
