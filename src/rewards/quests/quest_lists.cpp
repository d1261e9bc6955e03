/*
 * Fills the daily page of the quest window from QuestManager, once through Init and again on each
 * QUEST_FINISHED that arrives while the component is enabled.
 */
#include "rewards/quests/quest_lists.h"

#include "platform/scene/template.h"
#include "platform/ui/scroll_view.h"
#include "rewards/quests/quest_item.h"
#include "rewards/quests/quest_manager.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_QuestList0Ctrl);
REGISTER_COMPONENT(UI_QuestList1Ctrl);

void UI_QuestList0Ctrl::Init() {
    if (!std::exchange(initialized, true))
        Fill();
}

void UI_QuestList0Ctrl::OnEnable() {
    ExNotify::Instance().RegisterNotify(QUEST_FINISHED, &UI_QuestList0Ctrl::OnQuestFinished, this);
}

void UI_QuestList0Ctrl::OnDisable() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void UI_QuestList0Ctrl::Fill() {
    int rows = 0;
    for (const std::shared_ptr<Quest>& quest : QuestManager::Instance().QuestList1()) {
        // The nested quest goes to the fixed header and uses up no row number, so the normal
        // quests take rows 0, 1, 2 without a gap.
        const Ref<Node> item = quest->subclass() == Quest::Subclass::Nested ? GetNode().Find("Header") : RowAt(rows++);
        item->GetComponent<UI_QuestItemCtrl>()->UpdateItem(quest);
    }
}

Ref<Node> UI_QuestList0Ctrl::RowAt(int index) {
    Node& content = GetComponent<ScrollView>()->content->GetNode();
    // A refill reuses the rows made earlier and adds only those still lacking.
    if (const Ref<Node> row = content.Child(index))
        return row;
    const Ref<Node> row = Instantiate(*itemTemplate, content);
    row->SetName(std::to_string(index));
    row->SetActive(true);
    return row;
}

} // namespace Quorvane
