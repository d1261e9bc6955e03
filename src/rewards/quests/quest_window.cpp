/*
 * Ties each tab of the quest window to the page at the same index and opens the window on the
 * first tab.
 */
#include "rewards/quests/quest_window.h"

#include "foundation/ui/ui_helper.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "rewards/quests/quest_lists.h"

namespace Quorvane {
namespace {

void OnToggleSelected(Ref<Node> page, Ref<Toggle> toggle, bool selected) {
    page->SetActive(selected);
    toggle->GetNode().Find("Normal")->SetActive(!selected);
    toggle->GetNode().Find("Checked")->SetActive(selected);
    // This runs on deselection too, so Init must bear repeated calls.
    if (IQuestListCtrl* list = page->FindComponent<IQuestListCtrl>())
        list->Init();
}

} // namespace

REGISTER_COMPONENT(UI_QuestLogic);

void UI_Quest::Init() {
    FindWidget(m_Tabs, "Root/m_Tabs");
    FindWidget(m_Content, "Root/m_Content");
    FindWidget(m_CloseBtn, "Root/m_CloseBtn");
}

void UI_QuestLogic::Ready() {
    UIHelper::AddButtonClick(m_CloseBtn, this, &UI_QuestLogic::CloseSelf);
    const std::vector<Ref<Toggle>> m_Toggles = m_Tabs->FindAllInChildren<Toggle>();
    // Tabs or pages without a partner are left alone: three tabs and two pages give two pairs.
    for (int i = 0; i < std::min<int>(std::ssize(m_Toggles), m_Content->ChildCount()); ++i)
        UIHelper::AddToggleClick(m_Toggles[i], std::bind_front(OnToggleSelected, m_Content->Child(i)));
    // The handlers must be attached by now for this to reach the first page.
    m_Toggles.at(0)->SetOn(true);
}

} // namespace Quorvane
