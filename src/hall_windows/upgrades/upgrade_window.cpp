/*
 * Runs a tabbed window in which each toggle shows or hides the content child at its own sibling
 * index. Ready gathers the toggles before anything indexes them, then selects the buildings tab.
 * Code changes tabs by switching a toggle on, and OnToggleSelected carries out the visible change.
 */
#include "hall_windows/upgrades/upgrade_window.h"

#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "guide/beginner_guide_proxy.h"
#include "hall/buildings/building_page.h"
#include "platform/ui/toggle.h"

namespace Quorvane {
namespace {

// The values index m_Toggles, and kBuildings also a child of m_Content, so they must follow the
// order in the scene.
enum Tab { kBuildings = 0, kTracks = 1 };

} // namespace

REGISTER_COMPONENT(UI_ExhibitLevelUpLogic);
REGISTER_COMPONENT(UI_ExhibitLevelCtrl);

void UI_ExhibitLevelUp::Init() {
    FindWidget(m_Tabs, "Root/m_Tabs");
    FindWidget(m_Content, "Root/m_Content");
    FindWidget(m_CloseBtn, "Root/m_CloseBtn");
}

void UI_ExhibitLevelUpLogic::SetInterestNotify() {
    mNotificationList = {LEVELUP_SELECT_TAB, BUILDING_SKIN_UNLOCKED, BUILDING_SKIN_STATE_CHANGED};
}

void UI_ExhibitLevelUpLogic::Ready() {
    UIHelper::AddButtonClick(m_CloseBtn, this, &UI_ExhibitLevelUpLogic::OnCloseBtnClick);
    // Inactive toggles are included so that a hidden tab does not shift the indexes of those after
    // it.
    m_Toggles = m_Tabs->FindAllInChildren<Toggle>(Inactive::Include);
    for (const Ref<Toggle>& toggle : m_Toggles)
        UIHelper::AddToggleClick(toggle, Bind(this, &UI_ExhibitLevelUpLogic::OnToggleSelected));
    RefreshBuildingRedpoint();
    SelectToggle(kBuildings);
    BeginnerGuideProxy::Instance().CheckGuide(GuideStep::C_CLICK_UpgradePage, {m_Toggles.at(kTracks)});
    // The hall's button opens this window again and again, and each return to the hall would throw its template (the
    // largest, 0.16 MiB) away: reading it again was over half of each opening.
    UIManager::Instance().KeepTemplate(Wnd::ExhibitLevelUp);
}

void UI_ExhibitLevelUpLogic::HandleNotification(const NotifyArgs& args) {
    // The other two notifications concern building skins, which can change the mark on the tab. A
    // tab request whose argument is not an int is ignored.
    if (args.NotifyID != LEVELUP_SELECT_TAB)
        RefreshBuildingRedpoint();
    else if (const auto index = args.Args.As<int>())
        SelectToggle(*index);
}

void UI_ExhibitLevelUpLogic::SelectToggle(int index) {
    // `at` throws for an index without a toggle.
    m_Toggles.at(index)->SetOn(true);
}

// Handles one toggle's change only: moving from tab 0 to tab 1 takes a call with false for the
// first and one with true for the second.
void UI_ExhibitLevelUpLogic::OnToggleSelected(Ref<Toggle> toggle, bool selected) {
    const Node& tab = toggle->GetNode();
    m_Content->Child(tab.SiblingIndex())->SetActive(selected);
    tab.Find("Normal")->SetActive(!selected);
    tab.Find("Checked")->SetActive(selected);
    BeginnerGuideProxy::Instance().CheckGuide(GuideStep::C_CLICK_UpgradeTourist_BTN, {m_Content});
}

void UI_ExhibitLevelUpLogic::RefreshBuildingRedpoint() {
    // The page decides whether the mark is due; the window only copies its answer onto the tab.
    const auto page = m_Content->Child(kBuildings)->GetComponent<UI_ExhibitBuildingPageCtrl>();
    m_Toggles.at(kBuildings)->GetNode().Find("Redpoint")->SetActive(page->RefreshRedpoint());
}

} // namespace Quorvane
