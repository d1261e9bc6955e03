#pragma once

#include <string>

#include "platform/core/fields.h"

namespace Quorvane {

/// A kind of fairy tree; its place in the garden is "Slot_<id>".
struct PVillaFairyTree {
    int id = 0;
    std::string name;
    std::string desc;
    int condition = 0; ///< Stars needed to buy it.

    FIELDS(id, name, desc, condition)
};

/// One level of one kind of tree.
struct PVillaFairyTreeLevel {
    int id = 0;
    int fairy_tree = 0;
    int level = 0;
    int ruiniao_Id = 0;    ///< The bird that this level attracts, or 0.
    std::string bird_slot; ///< That bird's perch in the tree's model.
    int currency_type = 0;
    int upgrade_price = 0; ///< Of reaching this level; for level 1, of the tree.
    std::string icon;      ///< The name of both its sprite and its model.
    std::string fruit_icon;
    int grow_time = 0;        ///< Minutes from this level to the next.
    std::string speed_detail; ///< Ways to shorten that: "currency:price:uses a day", joined by "-".

    FIELDS(id, fairy_tree, level, ruiniao_Id, bird_slot, currency_type, upgrade_price, icon, fruit_icon, grow_time,
           speed_detail)
};

/// A kind of auspicious bird, which grants a bonus while it sits in a tree.
struct PVillaRuiniao {
    /// Values of `attribute_type`.
    enum Bonus {
        kCrackStreak = 1, ///< Added to the run of cracks after which the saw gives a clean cut.
        kCoinGold = 2,    ///< Gold added to every pick-up.
        kGapSawPower = 3,
        kDigSteps = 4,
        kSweeperSeconds = 5,
        kBusCoolDown = 6, ///< Seconds taken off.
    };

    int id = 0;
    std::string name;
    std::string desc;
    std::string icon;
    std::string attribute_description; ///< Lines joined by "-".
    int anim = 0;                      ///< The look of the one bird model.
    std::string bird_sound;
    std::string bg_icon;
    int attribute_type = 0;
    int attribute_count = 0;
    int occurrence_weight = 0;

    FIELDS(id, name, desc, icon, attribute_description, anim, bird_sound, bg_icon, attribute_type, attribute_count,
           occurrence_weight)
};

/// A kind of koi, with all its levels.
struct PVillaFairyFishLevel {
    int id = 0;
    std::string name;
    std::string desc; ///< A format: {0} is the minutes of a tick, {1} the essence.
    std::string icon;
    std::string material;
    std::string essence; ///< For each tick, by level from 0, separated by commas.
    std::string cost;    ///< "currency+amount" of the step from each level, from 0, separated by commas.

    FIELDS(id, name, desc, icon, material, essence, cost)
};

} // namespace Quorvane
