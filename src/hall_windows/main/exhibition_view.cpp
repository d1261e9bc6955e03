/*
 * Fills the references of UI_Exhibition, one method for each region of the window. Nothing is
 * shown, hidden or wired here; UI_ExhibitionLogic does that from Ready on, so the lookups must
 * have run by then. The paths mirror the window's node tree, and a node that is moved or renamed
 * there needs its path changed here.
 */
#include "hall_windows/main/exhibition_window.h"

#include "dig/shop/shop_label.h"
#include "guide/missions/mission_button.h"
#include "hall_windows/gold_buff/gold_buff_button.h"
#include "hall_windows/main/hall_header.h"
#include "hall_windows/main/vip_button.h"
#include "hall_windows/speed_up/hold_to_speed.h"
#include "hall_windows/speed_up/visitor_boost.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/gifts/special_gift_ctrl.h"

namespace Quorvane {

void UI_Exhibition::Init() {
    FindSceneWidgets();
    FindHeaderAndToolbar();
    FindSideButtons();
}

void UI_Exhibition::FindSceneWidgets() {
    // These six go into one struct, which Ready copies into TableHints as a whole. A widget found
    // after that copy would not reach the hints.
    FindWidget(tableWidgets_.m_TableUnlock, "SceneUI/m_TableUnlock");
    FindWidget(tableWidgets_.m_TableList, "SceneUI/m_TableList");
    FindWidget(tableWidgets_.m_UpText, "SceneUI/m_UpText");
    FindWidget(tableWidgets_.m_UpTextList, "SceneUI/m_UpTextList");
    FindWidget(tableWidgets_.m_ZhuanText, "SceneUI/m_ZhuanText");
    FindWidget(tableWidgets_.m_ZhuanTextList, "SceneUI/m_ZhuanTextList");
    FindWidget(m_DoorUnlock, "SceneUI/m_DoorUnlock");
    FindWidget(m_DoorList, "SceneUI/m_DoorList");
    FindWidget(m_GoldNam, "SceneUI/m_GoldNam");
    FindWidget(m_GoldNaList, "SceneUI/m_GoldNaList");
    FindWidget(m_ThiefHpBar, "SceneUI/m_ThiefHpBar");
    FindWidget(m_ThiefHPList, "SceneUI/m_ThiefHPList");
    FindWidget(m_WuNiuActivityTip, "SceneUI/m_WuNiuActivityTip");
    FindWidget(m_WuNiuActivityTipList, "SceneUI/m_WuNiuActivityTipList");
    // No template, unlike the nodes above: UpdateDigShopState shows or hides this one label
    // itself.
    FindWidget(m_DigShopLevel, "SceneUI/m_DigShopLevel");
}

void UI_Exhibition::FindHeaderAndToolbar() {
    FindWidget(header_, "Header");
    FindWidget(m_BtnLevel, "Header/Level/m_BtnLevel");
    FindWidget(m_Setup, "Header/m_Setup");
    FindWidget(m_WuNiuLibBtn, "Header/m_WuNiuLibBtn");
    FindWidget(m_SpecialGift, "Header/m_SpecialGift");
    // The places lie in the side columns and their buttons in the header, so hiding a button does
    // not hide its place. UpdateWuNiuLibBtn and GiftFun switch them separately.
    FindWidget(wuNiuPlace_, "SidebarR/WuNiuPlace");
    FindWidget(festivalPlace_, "Sidebar/FestivalPlace");
    FindWidget(m_ASpeedUp, "Toolbar/m_ASpeedUp");
    FindWidget(m_SpeedUp, "Toolbar/m_SpeedUp");
    FindWidget(m_LevelUpBtn, "Toolbar/m_LevelUpBtn");
    FindWidget(m_LevelupRedpoint, "Toolbar/m_LevelUpBtn/m_LevelupRedpoint");
    FindWidget(m_ManualBtn, "Toolbar/m_ManualBtn");
}

void UI_Exhibition::FindSideButtons() {
    FindWidget(m_Bigturntable, "Sidebar/m_Bigturntable");
    FindWidget(m_BigtRedpoint, "Sidebar/m_Bigturntable/m_BigtRedpoint");
    // The number sits under its badge, so hiding the badge hides the number too. The quest badge
    // has no such reference, and RefreshQuestRedpoint searches for its text instead.
    FindWidget(m_CoutText, "Sidebar/m_Bigturntable/m_BigtRedpoint/m_CoutText");
    FindWidget(m_QuestBtn, "Sidebar/m_QuestBtn");
    FindWidget(m_QuestRedpoint, "Sidebar/m_QuestBtn/m_QuestRedpoint");
    FindWidget(m_TourBusBtn, "Sidebar/m_TourBusBtn");
    FindWidget(m_VipSyetemBtn, "SidebarR/m_VipSyetemBtn");
    FindWidget(m_NoviceMissionBtn, "SidebarR/m_NoviceMissionBtn");
    FindWidget(m_GoldX2Btn, "m_GoldX2Btn");
    FindWidget(m_VappButton, "m_VappButton");
}

} // namespace Quorvane
