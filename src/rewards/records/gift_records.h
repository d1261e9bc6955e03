#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/fields.h"

namespace Quorvane {

/// A dated festival, during which visitors drop a currency that can be exchanged for gifts.
struct PSpecialGift {
    int id = 0;
    std::string name;
    std::string time; ///< "start/end"; the end is the midnight after the last day.
    std::string gift_name;
    int adv_gift_daytimes = 0;
    int adv_gift_count = 0;
    std::string big_icon;
    std::string small_icon;
    std::string btn_icon; ///< An animation for the header's button; may be empty.
    std::string skin_icon;
    std::string poster_icon;
    std::string short_desc;
    std::string log_desc;
    std::string festival_currency_cap; ///< An integer: the most drops in a day.
    std::string specialgift_rate;      ///< An integer: the percent chance of a drop.
    std::string prefab_name;
    std::string exchange_gift; ///< "item:count:cost:limit:can double", joined by "-".
    int rate_id = 0;
    std::string anim_tag;
    int value = 0; ///< Currency for one drop.
    std::string collect_Introduce;

    FIELDS(id, name, time, gift_name, adv_gift_daytimes, adv_gift_count, big_icon, small_icon, btn_icon, skin_icon,
           poster_icon, short_desc, log_desc, festival_currency_cap, specialgift_rate, prefab_name, exchange_gift,
           rate_id, anim_tag, value, collect_Introduce)
};

/// How often an item has been taken in exchange during a festival.
struct UItemDate {
    int itemID = 0;
    int exCount = 0;

    FIELDS(itemID, exCount)
};

/// The player's part in a running festival; removed, with its balance, when the festival ends.
struct UGiftDate {
    int time = 0;        ///< Day code of the festival's end.
    int key = 0;         ///< The PSpecialGift row.
    int pickUpCount = 0; ///< The balance.
    int dropCount = 0;   ///< Today's.
    int freeCount = 0;   ///< Today's.
    std::vector<std::shared_ptr<UItemDate>> giftDate;

    FIELDS(time, key, pickUpCount, dropCount, freeCount, giftDate)
    COUNTS(pickUpCount, dropCount, freeCount)
};

} // namespace Quorvane
