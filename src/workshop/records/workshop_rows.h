#pragma once

#include <string>

#include "platform/core/fields.h"

namespace Quorvane {

/// A saw table; the id is its level.
struct PSawTable {
    int id = 0;
    std::string name;
    int level = 0;
    int upgrade_cost_gold = 0; ///< Only shown: the table rises with the hall's level, for free.
    int require_level = 0;
    std::string icon;
    std::string model;

    FIELDS(id, name, level, upgrade_cost_gold, require_level, icon, model)
};

/// A piece that carving can make. Its PCarveStyle and PSellPrice rows have the same id.
struct PJade {
    int id = 0;
    std::string name;
    std::string model;
    std::string desc;
    int size_type = 0;
    int carve_style = 0;

    FIELDS(id, name, model, desc, size_type, carve_style)
};

/// What a piece sells for before its colour is taken into account.
struct PSellPrice {
    int id = 0;
    std::string name;
    std::string model;
    std::string desc;
    int size_type = 0;
    int carve_style = 0;
    float Sell_Price = 0;

    FIELDS(id, name, model, desc, size_type, carve_style, Sell_Price)
};

/// What a colour does to a price; the id is a core's color_score.
struct PColorJadeRate {
    int id = 0;
    int rate = 0; ///< Percent.

    FIELDS(id, rate)
};

/// The shape that the player lays on a cut face to carve a piece.
struct PCarveStyle {
    int id = 0;
    std::string name;
    std::string icon;
    std::string model;
    int quality = 0; ///< 1 to 4: the frame of its entry in the list.
    int jade_id = 0;
    float paoguang_percentage = 0; ///< The share of the surface, 0 to 1, that completes the polish.

    FIELDS(id, name, icon, model, quality, jade_id, paoguang_percentage)
};

/// A style whose piece is sold, offered at every carving once it is unlocked.
struct PCommonCarveStyle {
    int id = 0;
    int jade_id = 0;
    int weight = 0;
    float unlock_Price = 0;
    int unlock_level = 0; ///< Of the stone shop.
    int unlock_default = 0;
    int type = 0; ///< The tab, 1 to 3.

    FIELDS(id, jade_id, weight, unlock_Price, unlock_level, unlock_default, type)
};

} // namespace Quorvane
