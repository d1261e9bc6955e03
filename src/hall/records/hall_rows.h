#pragma once

#include <string>

#include "platform/core/fields.h"

namespace Quorvane {

/// A museum. A new save takes the first row.
struct PExhibition {
    int id = 0;
    std::string name;
    int torch_power = 0;

    FIELDS(id, name, torch_power)
};

/// A room of a museum; its scene object is "Room_<id>".
struct PExhibitionRoom {
    int id = 0;
    std::string name;
    std::string desc;
    std::string introduce;
    int exhibition_id = 0;
    int expand = 0; ///< 1 on the extended street, 0 on the main one.
    int unlock_require_star = 0;
    std::string exhi_img;
    std::string room_num;

    FIELDS(id, name, desc, introduce, exhibition_id, expand, unlock_require_star, exhi_img, room_num)
};

/// A display table; its scene object is "Room_<exhibition_room>/Table_<pos_index>".
struct PExhibitionTable {
    /// Values of `special`.
    enum Kind {
        kNormal = 0,      ///< Four booths, one for each grade.
        kOrderedSet = 1,  ///< Collects its jades in list order.
        kFiveBull = 2,    ///< One priced booth; belongs to a five-bull activity.
        kWeightedSet = 3, ///< Collects its jades by weighted draw.
        kWealthGod = 4,   ///< One priced booth.
        kTigerStage = 5,  ///< A stage of a tiger activity; has a record but no scene object.
    };
    /// Values of `type`.
    enum Owner { kBoughtByPlayer = 0, kFiveBullHall = 1, kTigerHall = 2 };

    int id = 0;
    std::string name;
    int exhibition_room = 0;
    int pos_index = 0;
    int special = kNormal;
    int type = kBoughtByPlayer;
    int repair = 0; ///< Not 0 when the table can break.
    int unlock_cost_type = 0;
    int unlock_cost_count = 0;
    int atlas_id = 0; ///< Its jades' sprites are in the atlas "SP_ExhibitionJade<atlas_id>".
    std::string icon_name;
    std::string default_jade_icon;
    int adv_show_rate = 0;    ///< Percent of the price from which a video completes the purchase.
    std::string jades;        ///< PJade ids, separated by commas.
    std::string jade_weights; ///< One for each jade of a weighted set.
    int booth_1 = 0;
    int booth_2 = 0;
    int booth_3 = 0;
    int booth_4 = 0;

    FIELDS(id, name, exhibition_room, pos_index, special, type, repair, unlock_cost_type, unlock_cost_count, atlas_id,
           icon_name, default_jade_icon, adv_show_rate, jades, jade_weights, booth_1, booth_2, booth_3, booth_4)

    bool IsSet() const { return special == kOrderedSet || special == kWeightedSet; }
    bool HasPricedBooth() const { return special == kFiveBull || special == kWealthGod; }
};

/// What a visitor may say or show in a bubble.
struct PDialogue {
    /// Values of `Type`. Only praise is spoken at a table above level 2.
    enum Kind { kPraise = 1, kRemark = 2, kFace = 3 };

    int id = 0;
    std::string Cate;
    int Type = 0;
    std::string Dialogue; ///< The line, or the sprite of a face.

    FIELDS(id, Cate, Type, Dialogue)
};

} // namespace Quorvane
