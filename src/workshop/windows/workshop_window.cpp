/*
 * Runs the window that accompanies the cutting of a stone. On opening it announces the electric
 * saw and sets the backdrop; from then on it is driven by notifications. The end of the cut plays
 * the opening effect, and its completion passes the sliced stone to the result window and closes
 * this one. A changed or upgraded saw table refreshes the title and the level-up button, which
 * depend on different fields of the save.
 */
#include "workshop/windows/workshop_window.h"

#include "foundation/localization/locale_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/util.h"
#include "platform/scene/layout_rect.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "stone/booth/booth_manager.h"
#include "workshop/effect_copy.h"
#include "workshop/saw/sliced_stone.h"
#include "workshop/workshop_ctrl.h"

namespace Quorvane {
namespace {

constexpr float kStoneOpenEffectSeconds = 10;
/// The level-up button's label, alone on the button once it shows no price.
constexpr Vec2 kLabelInset{20, 12};

} // namespace

REGISTER_COMPONENT(UI_WorkshopLogic);

void UI_Workshop::Init() {
    FindWidget(m_TitleBg, "m_TitleBg");
    FindWidget(m_Level, "m_TitleBg/m_Level");
    FindWidget(m_LevelName, "m_TitleBg/m_LevelName");
    FindWidget(m_LevelUpBtn, "m_LevelUpBtn");
    FindWidget(m_PriceItem, "m_LevelUpBtn/m_PriceItem");
    FindWidget(m_LevelUpPrice, "m_LevelUpBtn/m_PriceItem/m_LevelUpPrice");
    FindWidget(m_SelectSawBtn, "m_SelectSawBtn");
    FindWidget(m_StoneOpenVFX, "m_StoneOpenVFX");
    FindWidget(m_Hint, "m_Hint");
}

void UI_WorkshopLogic::SetInterestNotify() {
    mNotificationList = {STONE_CHANGE_SAW_TABLE, SAW_TABLE_LEVEL_UP, STONE_SLICE_END, STONE_SLICE_COMPLETE,
                         GUIDE_STONE_SLICE_MOVING};
}

void UI_WorkshopLogic::Ready() {
    UIHelper::AddButtonClick(m_LevelUpBtn, [] { UIManager::Instance().OpenWndBy(Wnd::SawLevelUp); });
    UIHelper::AddButtonClick(m_SelectSawBtn, [] { UIManager::Instance().OpenWndBy(Wnd::SawSkin); });
    PostSound("Play_QieErDao");
    PostSound("Stop_DaoJiShi");
    RefreshTitle();
    // Paired with OnClear, which sends the same notification with false when the window goes.
    SendNotification(STONE_OPEN_ELECTRIC_SAW, true);
    BoothManager::Instance().pWorkshopCtrl->SetBackdrop("T_Slice_BG.png");
}

void UI_WorkshopLogic::HandleNotification(const NotifyArgs& args) {
    switch (args.NotifyID) {
    case STONE_SLICE_END:
        m_Hint->SetActive(false);
        PlayCopyOf(m_StoneOpenVFX, kStoneOpenEffectSeconds);
        break;
    case STONE_SLICE_COMPLETE:
        OpenSliceResult(args.Args);
        break;
    case GUIDE_STONE_SLICE_MOVING:
        m_SelectSawBtn->SetActive(false);
        break;
    // Left for STONE_CHANGE_SAW_TABLE and SAW_TABLE_LEVEL_UP. An id newly added to the list above
    // ends up here too, unless it gets its own case.
    default:
        RefreshTitle();
        RefreshLevelUpButton();
    }
}

void UI_WorkshopLogic::RefreshTitle() {
    // The title follows the saw chosen for cutting, which can be lower than the level the player
    // has reached.
    const PSawTable& table = GetRow<PSawTable>(Player().SawTableForSlice);
    m_Level->SetText(LocaleManager::GetString("cs_format_3", table.level));
    m_LevelName->SetText(LocaleManager::GetTableTranslateString(table, "name"));
}

void UI_WorkshopLogic::RefreshLevelUpButton() {
    // Counts from the level reached, not from the chosen saw, so picking an older saw does not
    // change what the button offers.
    const PSawTable* next = FindRow<PSawTable>(Player().SawTableLevel + 1);
    if (next)
        m_LevelUpPrice->SetText(Util::ToReadableNumber(next->upgrade_cost_gold));
    // The next saw table comes by itself with the hall's level: a price of nothing would read as one to pay.
    if (next && next->upgrade_cost_gold > 0)
        return;
    m_PriceItem->SetActive(false);
    const Ref<Text> label = UIHelper::Get<Text>(&m_LevelUpBtn->GetNode(), "Text");
    label->GetNode().Layout()->Stretch(kLabelInset.x, kLabelInset.y, kLabelInset.x, kLabelInset.y);
    // With a free next table the button keeps its label and stays clickable, as it still opens the
    // note about that table. Only without a next row is it relabelled and disabled.
    if (next)
        return;
    label->SetText(LocaleManager::GetString("prefab_text_48"));
    m_LevelUpBtn->interactable = false;
}

void UI_WorkshopLogic::OpenSliceResult(const Arg& slicedStone) {
    // Checked before anything opens, so that a wrong argument neither shows an empty result nor
    // closes this window.
    if (!slicedStone.As<Ref<SlicedStone>>())
        return;
    // The result window must exist before the notification, which is how it gets the stone.
    UIManager::Instance().OpenWndBy(Wnd::SliceResult);
    SendNotification(STONE_OPEN_SLICE_RESULT, slicedStone);
    CloseSelf();
}

} // namespace Quorvane
