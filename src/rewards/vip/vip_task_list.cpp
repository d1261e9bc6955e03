/*
 * Rebuilds a scroll view with one row for each condition of a VIP level, each row a copy of the
 * item template. The list passes a condition's type and target on as text from the table, and the
 * row parses them and asks the VIP proxy for the progress to show.
 */
#include "rewards/vip/vip_task_list.h"

#include "foundation/tables/table_manager.h"
#include "foundation/util/util.h"
#include "platform/core/text.h"
#include "platform/scene/template.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "rewards/progress_bar.h"
#include "rewards/vip/vip_system_proxy.h"
#include "rewards/vip/vip_tasks.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_VipSystemList);
REGISTER_COMPONENT(UI_m_VipI);

void UI_VipSystemList::UpdateList(const PVIPSystem& row, int level) {
    Node& content = GetComponent<ScrollView>()->content->GetNode();
    for (const Ref<Node>& old : content.Children())
        old->DestroyNow();
    for (const auto& [type, target] : ConditionsOf(row)) {
        const Ref<Node> item = Instantiate(*itemTemplate, content);
        item->SetActive(true);
        item->GetComponent<UI_m_VipI>()->UpdateItem(type, target, level);
    }
}

void UI_m_VipI::UpdateItem(const std::string& type, const std::string& target, int level) {
    const Node& node = GetNode();
    // The `task` cell is keyed by the same types as `condition`, but '_' rather than '=' parts a
    // key from its text.
    node.Find<Text>("m_Text")->SetText(Util::SplitStringToMap(GetRow<PVIPSystem>(level).task, '_')[type]);
    const int progress = VipSystemProxy::Instance().CheckHandleProgress(ParseInt(type), level);
    const bool isComplete = ShowProgress(node, progress, ParseInt(target));
    node.Find("m_ditu")->SetActive(!isComplete);
    node.Find("m_ditufinished")->SetActive(isComplete);
    node.Find("m_duihao")->SetActive(isComplete);
}

} // namespace Quorvane
