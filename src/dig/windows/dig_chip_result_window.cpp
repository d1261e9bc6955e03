/*
 * Ends a dig: lists the boxed chips, then moves them into the shop's chip box and switches back to
 * the hall. Both buttons lead to EnterExhibition, directly or after a video, and differ only in
 * the flag that travels with ENTER_EXHIBITION_SHOP.
 */
#include "dig/windows/dig_chip_result_window.h"

#include "channel/event_tracking.h"
#include "channel/reported_ad.h"
#include "dig/board/chip.h"
#include "dig/board/dig_chip_ctrl.h"
#include "foundation/const.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/windows/transition_panel.h"
#include "platform/core/format.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/quests/quest_manager.h"

namespace Quorvane {
namespace {

constexpr float kParkedScale = 0.04f;

void ShowChip(const Node& item, bool big) {
    item.Find<Text>("Text")->SetText(Format("{0}KG", ChipExp(big)));
    const Ref<Image> icon = item.Find<Image>("Icon");
    icon->SetActive(true);
    BundleManager::Instance().SetAssetBundleSprite(icon, Const::SPRITE_ATLAS_DIG_CHIP,
                                                   big ? "QiePian_4_MaJiang" : "QiePian_2_MaJiang");
    // The native size is that of the sprite, so the sprite is assigned first.
    icon->SetNativeSize();
}

// Fills Box1, Box2 and so on in the order the chips are released, so the chip box needs a child of
// that name for each chip.
void MoveChipToShopBox() {
    const Ref<Node> chipBox = Node::FindInScene("ExhibitionHall/Environment/Shop/ChipBox");
    int parked = 0;
    for (const Ref<Node>& chip : DigChipCtrl::Instance().ReleaseBoxedChips()) {
        chip->SetParent(chipBox->Find(Format("Box{0}", ++parked)), Keep::Local);
        // The new parent gives the chip its place, so its own offset is cleared and its scale
        // replaced by the parked one.
        chip->SetLocalPosition(Vec3(0));
        chip->SetLocalScale(kParkedScale);
        // The hall's camera does not see the chips' own layer.
        chip->SetLayer(chipBox->GetLayer());
    }
}

} // namespace

REGISTER_COMPONENT(UI_DigChipResultLogic);

void UI_DigChipResult::Init() {
    FindWidget(m_ListView, "Root/m_ListView");
    FindWidget(m_ConformBtn, "Root/m_ConformBtn");
    FindWidget(m_AdvClaimBtn, "Root/m_AdvClaimBtn");
}

void UI_DigChipResultLogic::Ready() {
    EventTracking::OnAdButtonEvent(AdPlacement::DigChipExpX2);
    UIHelper::AddButtonClick(m_ConformBtn, this, &UI_DigChipResultLogic::OnConformBtnClick);
    UIHelper::AddButtonClick(m_AdvClaimBtn, this, &UI_DigChipResultLogic::OnAdvBtnClick);

    // The dig counts for the quest as soon as the results show, whichever button is pressed later.
    QuestManager::Instance().Validate(Quest::Condition::Digging_Jade, 1, 0);
    const std::vector<int> chips = DigChipCtrl::Instance().GetDigChips();
    // Chip slots and list children share their index. An empty slot is skipped, so its child stays
    // as the window was laid out.
    for (int slot = 0; slot < std::ssize(chips); ++slot) {
        if (chips[slot] != DigChipCtrl::kEmptySlot)
            ShowChip(*m_ListView->Child(slot), chips[slot] == DigChipCtrl::kBigChip);
    }
}

void UI_DigChipResultLogic::OnAdvBtnClick() {
    PlayAdAndReport(AdPlacement::DigChipExpX2, GrantOn::Close, Bind(this, &UI_DigChipResultLogic::OnVideoWatched));
}

void UI_DigChipResultLogic::EnterExhibition(bool adv) {
    // Only the first call goes on; a second one would release the chips and change the area again.
    if (std::exchange(leaving, true))
        return;
    // The chips must lie in the box before ENTER_EXHIBITION_SHOP is sent, because the shop flies
    // them from there to its level label.
    MoveChipToShopBox();
    // Only the flag is captured, by value, so the callback does not depend on the window that it
    // closes.
    ChangeAreaBehindPanel([adv] {
        UIManager& windows = UIManager::Instance();
        windows.OpenWndBy(Wnd::Exhibition);
        SendNotification(ENTER_EXHIBITION_SHOP, adv);
        windows.CloseWndBy(Wnd::DigChip);
        windows.CloseWndBy(Wnd::DigChipResult);
    });
}

} // namespace Quorvane
