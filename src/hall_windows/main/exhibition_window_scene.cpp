/*
 * Fills the layer over the hall with marks for doors, the dig shop, a thief, activity tables and
 * collected gold. Except for the dig shop's label, each mark is a copy of a template, told at its
 * Init what it belongs to. InitExhibition makes the first marks, and notifications bring later
 * thieves and gold texts.
 */
#include "hall_windows/main/exhibition_window.h"

#include "activity_halls/five_bull/activity_tip.h"
#include "dig/shop/shop_label.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "hall/exhibition_ctrl.h"
#include "hall/rooms/exhibition_door_ctrl.h"
#include "hall/rooms/exhibition_room_ctrl.h"
#include "hall/thieves/thief_ctrl.h"
#include "hall/thieves/thief_hp_bar.h"
#include "hall/thieves/thief_producer_ctrl.h"
#include "hall_windows/doors/door_unlock_ctrl.h"
#include "hall_windows/pins/hall_pin.h"
#include "platform/animation/tween.h"
#include "platform/core/text.h"
#include "platform/ui/text.h"

namespace Quorvane {
namespace {

constexpr float kGoldTextOffset = 0.5f;
constexpr Vec3 kGoldTextRise{0, 1.5f, 0};
constexpr float kGoldTextSeconds = 2;

} // namespace

void UI_ExhibitionLogic::UpdateDoorState() {
    for (const Ref<ExhibitionRoomCtrl>& room : ExhibitionCtrl::Instance().RoomList) {
        if (const auto door = room->GetNode().Find<ExhibitionDoorCtrl>("Door"))
            CreateRoomDoorUI(door);
    }
}

void UI_ExhibitionLogic::CreateRoomDoorUI(Ref<ExhibitionDoorCtrl> door) {
    // Only a door that has no room yet gets a mark. Nothing here looks for an earlier copy, so a
    // second pass over the same doors would stack marks.
    if (!door->room)
        ShowCopy(*m_DoorUnlock, m_DoorList)->GetComponent<UI_ExhibitionDoorUnlockCtrl>()->Init(door);
}

void UI_ExhibitionLogic::UpdateDigShopState() {
    const bool unlocked = Hall().DigShop.Id > 0;
    m_DigShopLevel->SetActive(unlocked);
    if (unlocked)
        m_DigShopLevel->Init();
}

void UI_ExhibitionLogic::InitThiefHpBar() {
    // A thief may have appeared before this window was built, and its THIEF_CREATE will not come
    // again. Without a thief the call does nothing.
    UpdateThiefHp(ThiefProducerCtrl::Instance().curThief);
}

void UI_ExhibitionLogic::UpdateThiefHp(Ref<ThiefCtrl> thief) {
    if (!thief)
        return;
    const auto bar = ShowCopy(*m_ThiefHpBar, m_ThiefHPList)->GetComponent<UI_ThiefHpBarCtrl>();
    bar->Init(thief);
    // Replaces the link to an earlier window's bar, so that the thief works with the one now on
    // view.
    thief->hpBarCtrl = bar;
}

void UI_ExhibitionLogic::InitWNActivityTip() {
    const auto activity = Hall().WuNiuRoom.GetCurrentFightingActivity();
    if (!activity || activity->Status != URoomActivity::kRunning)
        return;
    // The column is a list of table ids: "3,7" gives two tips.
    for (const int tableId : ParseInts(GetRow<PWuNiuRoomActivity>(activity->ProtoId).tables, ',')) {
        const Ref<Node> tip = ShowCopy(*m_WuNiuActivityTip, m_WuNiuActivityTipList);
        tip->GetComponent<UI_ExhibitionWuNiuActivityTipCtrl>()->Init(activity, tableId);
    }
}

void UI_ExhibitionLogic::OnClickGold(const std::string& amount, Ref<Node> coin) {
    const Ref<Node> text = ShowCopy(*m_GoldNam, m_GoldNaList);
    // The text takes its place from the coin once and does not follow it, because the tween below
    // moves it from that position.
    text->GetComponent<UI_SuoDingWZ>()->Init(coin, /*follow=*/false, kGoldTextOffset);
    text->GetComponent<Text>()->SetText("+" + amount);
    Tween::Move(text, text->Position() + kGoldTextRise, kGoldTextSeconds);
    Tween::Fade(text, 0, kGoldTextSeconds);
    // The same time as the fade, so the copy goes just as it turns invisible.
    text->Destroy(kGoldTextSeconds);
}

} // namespace Quorvane
