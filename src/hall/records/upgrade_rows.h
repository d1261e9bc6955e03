#pragma once

#include <string>

#include "platform/core/fields.h"

namespace Quorvane {

/// What the rows of all upgrade tracks have in common: a level, and the price of reaching it. The id is the level.
struct UpgradeRow {
    int id = 0;
    int level = 0;
    int exhibition_id = 0;
    int consume_type = 0; ///< A currency item id.
    int consume_count = 0;
    int free_level = 0; ///< 1 when a video can pay for the step. Never for a sweeper bot.
};

/// A level of the ticket fee.
struct PTicketFeeLevel : UpgradeRow {
    int visitor_output_gold = 0; ///< Added once to every pick-up of coins.
    std::string output_desc1;    ///< Shown while this is the current level.
    std::string output_desc2;    ///< The gain, shown while this is the next level.

    FIELDS(id, level, exhibition_id, consume_type, consume_count, visitor_output_gold, output_desc1, output_desc2,
           free_level)
};

/// A level of the flow of visitors.
struct PVistorNumLevel : UpgradeRow {
    int exhibition_table_new_vistor_rate = 0; ///< Extra visitors in each wave, in hundredths.

    FIELDS(id, level, exhibition_id, consume_type, consume_count, exhibition_table_new_vistor_rate, free_level)
};

/// A level of the tour bus.
struct PTourBusLevel : UpgradeRow {
    int load_visitor = 0;

    FIELDS(id, level, exhibition_id, consume_type, consume_count, load_visitor, free_level)
};

/// A level of the *gap saw's* power, whatever the name says.
struct PTorchPowerLevel : UpgradeRow {
    int provide_torch_power = 0;

    FIELDS(id, level, exhibition_id, consume_type, consume_count, provide_torch_power, free_level)
};

/// A level of the torch's power.
struct PRealTorchPowerLevel : PTorchPowerLevel {};

/// A sweeper bot; the id is the number of bots owned once it is bought, so row 0 is "none".
struct PSweepBot : UpgradeRow {
    int room_unlocked = 0;      ///< The room that must be open before it can be bought.
    std::string sweep_room_ids; ///< Separated by commas.

    FIELDS(id, level, exhibition_id, consume_count, room_unlocked, sweep_room_ids, consume_type)
};

} // namespace Quorvane
