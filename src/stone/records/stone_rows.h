#pragma once

#include <string>

#include "platform/core/fields.h"

namespace Quorvane {

/// A stone market of a display table. Its lists are separated by commas.
struct PBooth {
    static constexpr int kDiamondLevel = 4; ///< From this level on the ticket is paid in diamonds.

    int id = 0;
    int exhibition_table = 0;
    int level = 0;
    std::string ticket_income_desc;
    int new_visitor_speed = 0; ///< Seconds between the waves of visitors to a table of this level.
    int diamond_speed = 0;     ///< Daily diamonds of a table of level 4.
    int adv_show_rate = 0;     ///< Percent of the ticket from which a video gets the player in.
    int stone_num = 0;
    std::string stone_list;
    std::string stone_core_list_none;
    int require_gold = 0;
    int require_diamond = 0;
    int unlock_require_exhibition_level = 0;
    int crack_rate = 0;
    std::string consume_power_weight; ///< One integer: the gap saw's power that a window costs.
    int identify_consume_power = 0;   ///< The torch's power used in a second.
    int torch_identify_rate = 0;      ///< Percent chance of the torch in place of the gap saw.
    std::string stone_core_list_have;
    std::string jade_icon; ///< One sprite for each entry of stone_core_list_have.
    int may_stone_core_rate = 0;

    FIELDS(id, exhibition_table, level, ticket_income_desc, new_visitor_speed, diamond_speed, adv_show_rate, stone_num,
           stone_list, stone_core_list_none, require_gold, require_diamond, unlock_require_exhibition_level, crack_rate,
           consume_power_weight, identify_consume_power, torch_identify_rate, stone_core_list_have, jade_icon,
           may_stone_core_rate)
};

/// The shape of a raw stone.
struct PStone {
    int id = 0;
    std::string model;
    int scale = 0; ///< Percent.
    int rate = 0;  ///< Percent of its core's buy_price that a cut has to beat.

    FIELDS(id, model, scale, rate)
};

/// What a stone holds: a kind of jade, or plain rock.
struct PStoneCore {
    int id = 0;
    std::string material;       ///< Of a piece carved from it.
    std::string cross_material; ///< Of the cut face.
    std::string may_stone_core; ///< Texture of a window that only hints at it.
    int color_score = 0;        ///< A PColorJadeRate id.
    int score = 0;              ///< The level that a table reaches with it.
    int buy_price = 0;
    int sell_price = 0;
    std::string quality;
    std::string color;
    std::string color_desc;
    std::string colorvalue; ///< "#RRGGBB": the torch's light when it finds the core.

    FIELDS(id, material, cross_material, may_stone_core, color_score, score, buy_price, sell_price, quality, color,
           color_desc, colorvalue)
};

/// A crack that a cut can open.
struct PStoneCrack {
    int id = 0;
    std::string model;

    FIELDS(id, model)
};

} // namespace Quorvane
