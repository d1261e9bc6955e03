/*
 * Shows how far an activity has come and starts its next stage for a price. UpdateProgress draws a
 * lamp for each table and swaps the fight button for the mark of a full collection.
 * UpdateFightState finds the next stage's booth and price, and OnFightBtnClick takes that price,
 * records the start and hands over to TigerGameCtrl. UpdateFightState has to run before a click,
 * because it sets pBooth.
 */
#include "activity_halls/tiger/tiger_window.h"

#include "activity_halls/common/collection.h"
#include "activity_halls/tiger/tiger_game_ctrl.h"
#include "activity_halls/tiger/tiger_lib_ctrl.h"
#include "channel/event_tracking.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/windows/transition_panel.h"
#include "hall_windows/pins/hall_pin.h"
#include "platform/core/format.h"
#include "platform/scene/layout_rect.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace Quorvane {
namespace {

constexpr Color kPriceColor{1, 1, 175 / 255.0f, 1};
constexpr Color kShortOfGoldColor{1, 0, 0, 1};

} // namespace

REGISTER_COMPONENT(UI_Item_PreLogic);
REGISTER_COMPONENT(UI_TigerLogic);

// With 2 jades won, lamps 0 and 1 are green, lamp 2 is yellow with the arrow, and lamp 3 is grey.
// Once all stages are won no index equals the count, so no arrow shows.
void UI_Item_PreLogic::Init(int activityJades, int jadeIndex) {
    GetNode().Find("m_JianTou")->SetActive(jadeIndex == activityJades);
    const Ref<Image> lamp = GetNode().Find<Image>("m_Deng");
    BundleManager& bundles = BundleManager::Instance();
    if (jadeIndex < activityJades)
        bundles.SetAssetBundleSprite(lamp, Const::SPRITE_ATLAS_SLICE_STONE, "鉴定结果_绿");
    else if (jadeIndex == activityJades)
        bundles.SetAssetBundleSprite(lamp, Const::SPRITE_ATLAS_SLICE_STONE, "鉴定结果_黄");
    else
        bundles.SetAssetBundleSprite(lamp, Const::SPRITE_ATLAS_TIGER_CHIP, "鉴定结果_灰");
}

void UI_Tiger::Init() {
    ActivityWindow::Init();
    FindWidget(m_Desc1, "Root/Collect/m_Desc1");
    FindWidget(m_Desc2, "Root/Collect/ditu/m_Desc2");
    FindWidget(m_CollectAll, "Root/Collect/m_CollectAll");
    FindWidget(m_ScrollView, "m_ScrollView");
    FindWidget(Item_Prefab, "Item_Prefab");
}

void UI_TigerLogic::UpdateProgress() {
    const int maxJadeCount = static_cast<int>(TablesOf(*pActivity).size());
    m_Desc2->SetText(Format("收集进度({0}/{1})", Stage(), maxJadeCount));

    Node& lamps = m_ScrollView->content->GetNode();
    // The lamps of the last refresh go first, or the row would grow with each one.
    lamps.DestroyChildren();
    for (int index = 0; Item_Prefab && index < maxJadeCount; ++index)
        ShowCopy(*Item_Prefab, &lamps)->GetComponent<UI_Item_PreLogic>()->Init(Stage(), index);

    m_CollectAll->SetActive(activity->Status == URoomActivity::kComplete);
    m_FightBtn->SetActive(activity->Status != URoomActivity::kComplete);
}

void UI_TigerLogic::UpdateFightState() {
    // A complete activity has no next stage, and at(Stage()) below throws once the jades equal the
    // tables.
    if (activity->Status == URoomActivity::kComplete)
        return;
    m_CostDiamond->GetNode().Parent()->SetActive(true);
    m_ShowBtn->GetNode().Layout()->SetAnchoredPosition(kShowButtonAside);

    pBooth = &GetRow<PBooth>(GetRow<PExhibitionTable>(TablesOf(*pActivity).at(Stage())).booth_1);
    const bool affordable = Hall().Gold >= pBooth->require_gold;
    m_CostDiamond->SetText(ToText(pBooth->require_gold));
    m_CostDiamond->color = affordable ? kPriceColor : kShortOfGoldColor;
    // The click handler does not compare the gold again, so this is where a stage the player
    // cannot pay for is held back.
    m_FightBtn->interactable = affordable;
}

void UI_TigerLogic::OnFightBtnClick() {
    TigerLibProxy::PayForStage(pBooth->require_gold);
    TigerLibProxy::Instance().FightActivity(*activity);
    EventTracking::OnTigerLibChallenge(pActivity->id, Stage(), /*complete=*/0, /*lose=*/0, /*retry=*/0);

    // The row is captured instead of this, because the callback closes this very window.
    ChangeAreaBehindPanel([row = pActivity] {
        // The stage is set up before the game window opens, so the window finds its counters and
        // first stone in place.
        TigerGameCtrl::Instance().Init(*row);
        UIManager& windows = UIManager::Instance();
        windows.OpenWndBy(Wnd::TigerGame);
        windows.CloseWndBy(Wnd::Tiger);
        windows.CloseWndBy(Wnd::TigerLib);
    });
}

} // namespace Quorvane
