/*
 * Looks up, credits and charges the hall's currencies by item id, and applies pick-ups, table
 * purchases and the tour bus timer to the saved hall record. A price takes two calls:
 * GetCurrencyCount to test the balance and ChangeCurrency with a negative amount to take it. The
 * second tests nothing itself, so callers check first. It sends no notification either, which is
 * why the coin methods send GOLD_CHANGED themselves once the balance is new.
 */
#include "hall/exhibition_proxy.h"

#include <limits>

#include "channel/event_tracking.h"
#include "foundation/const.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/config.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/util/util.h"
#include "garden/records/garden_rows.h"
#include "garden/villa_lib_proxy.h"
#include "guide/missions/novice_mission_proxy.h"
#include "hall/records/upgrade_rows.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "stone/booth/booth_manager.h"
#include "workshop/records/jade.h"

namespace Quorvane {

using namespace Const;

void ExhibitionProxy::ChangeCurrency(int type, int add) {
    switch (type) {
    case REWARD_ITEM_GOLD:
        // AddCoin leaves the save unmarked, unlike the diamond, essence and fish food calls below,
        // so gold marks it here.
        Hall().AddCoin(add);
        return MarkSaveChanged();
    case REWARD_ITEM_DIAMOND:
        return Hall().AddDiamond(add);
    case REWARD_ITEM_VIDEO:
        // A video has no balance to change, so the amount is ignored and only the save is marked.
        return MarkSaveChanged();
    case REWARD_ITEM_ESSENCE:
        return Hall().AddEssence(add);
    case REWARD_ITEM_FISH_FOOD:
        return Hall().AddFishFood(add);
    }
}

int ExhibitionProxy::GetCurrencyCount(int type) const {
    switch (type) {
    case REWARD_ITEM_GOLD:
        return Hall().Gold;
    case REWARD_ITEM_DIAMOND:
        return Hall().diamond;
    case REWARD_ITEM_VIDEO:
        // The largest int passes every "balance below price" test, so a price in videos is always
        // affordable.
        return std::numeric_limits<int>::max();
    case REWARD_ITEM_ESSENCE:
        return Hall().Villa.Essence;
    default:
        return 0; // Fish food too: nothing in the hall can be bought with it.
    }
}

void ExhibitionProxy::CurrencyIcon(int type, Image& image) const {
    const auto show = [&image](const char* atlas, const char* sprite) {
        BundleManager::Instance().SetAssetBundleSprite(Ref<Image>(&image), atlas, sprite);
    };
    if (type == REWARD_ITEM_ESSENCE)
        show(SPRITE_ATLAS_TREE_CHIP, "天地精华图标");
    else if (type == REWARD_ITEM_DIAMOND)
        show(SPRITE_ATLAS_EXHIBITION, "DiamondIcon");
    else if (type == REWARD_ITEM_GOLD)
        show(SPRITE_ATLAS_EXHIBITION, "金币");
}

void ExhibitionProxy::PickupGold(int addNum) {
    const int ticketFee = GetRow<PTicketFeeLevel>(Hall().TicketLevel).visitor_output_gold;
    // Calls AddCoin directly because ChangeCurrency credits plain gold without experience. The fee
    // is added once per pick-up: 10 coins at a fee of 5 credit 15.
    Hall().AddCoin(addNum + ticketFee, UExhibition::kGoldWithExp);
    MarkSaveChanged();
    SendNotification(GOLD_CHANGED);
}

void ExhibitionProxy::AdvAddCoin(int added) {
    ChangeCurrency(REWARD_ITEM_GOLD, added);
    SendNotification(GOLD_CHANGED);
}

void ExhibitionProxy::PickupGift(int addNum, const PSpecialGift& pSpecialGift) {
    Hall().AddSpecialGiftNum(pSpecialGift, addNum);
    SendNotification(GIFT_CHANGED, &pSpecialGift);
}

bool ExhibitionProxy::UnlockTable(const PExhibitionTable* pTable, bool buyAdv) {
    // buyAdv skips only the balance test; a null table is still refused, with the same tip.
    if (!pTable || (!buyAdv && GetCurrencyCount(pTable->unlock_cost_type) < pTable->unlock_cost_count)) {
        UIHelper::ShowTips("货币不足");
        return false;
    }
    // The room is looked up before paying, so a table whose room is still locked costs nothing.
    const std::shared_ptr<UExhibitionRoom> room = Hall().GetRoomByProtoId(pTable->exhibition_room);
    if (!room)
        return false;

    // After a video too: it only makes up what the player is short of.
    ChangeCurrency(pTable->unlock_cost_type, -pTable->unlock_cost_count);
    room->AddTable(*pTable);
    SendNotification(ROOM_UNLOCK_TABLE, pTable);
    NoviceMissionProxy::Instance().CheckMission(UNoviceMission::EType::UnlockTable, 0);
    EventTracking::OnUnlockEvent("展台解锁", std::to_string(pTable->id), pTable->name, pTable->unlock_cost_count);
    return true;
}

void ExhibitionProxy::SetJade(UJade& uJade) {
    uJade.BoothId = BoothManager::Instance().iBoothId;
    Hall().SetJade(uJade);
    MarkSaveChanged();
}

void ExhibitionProxy::StartTourBus() {
    const int birdBonus = VillaLibProxy::Instance().FindBirdAttri(PVillaRuiniao::kBusCoolDown);
    // The bird's bonus shortens the wait: a cool-down of 600 with a bonus of 60 ends 540 seconds
    // from now.
    Hall().TourBusCDEndTime = Util::NowUnixTime() + ConfigInt(KEY_TOUR_BUS_CD_TIME) - birdBonus;
    MarkSaveChanged();
    SendNotification(START_TOUR_BUS);
}

void ExhibitionProxy::Update() {
    // The last step may leave a value slightly below 0, so readers should test for above 0, not
    // for equality.
    if (VisitorSpeedUpPower > 0)
        VisitorSpeedUpPower -= Time::UnscaledDelta();
}

} // namespace Quorvane
