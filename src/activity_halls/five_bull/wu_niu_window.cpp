/*
 * Presents one five-bull activity, with its progress, some advice and a button that starts the
 * challenge or, while it runs, leads to an empty table. UpdateFightState works out the whole
 * layout from the status, the number of starts and whether another activity runs; Update refreshes
 * the countdown alone. Payment and start are left to WuNiuLibProxy, whose conditions the button
 * mirrors.
 */
#include "activity_halls/five_bull/wu_niu_window.h"

#include "activity_halls/common/collection.h"
#include "activity_halls/five_bull/countdown.h"
#include "activity_halls/five_bull/wu_niu_lib_proxy.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/windows/transition_panel.h"
#include "platform/scene/layout_rect.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_WuNiuLogic);

void UI_WuNiu::Init() {
    ActivityWindow::Init();
    FindWidget(m_CollectAll, "Root/Collect/m_Content/m_CollectAll");
    FindWidget(m_Desc1, "Root/Collect/m_Content/m_Desc1");
    FindWidget(m_Desc2, "Root/Collect/m_Content/m_Desc2");
    FindWidget(m_FightText, "Root/Collect/m_FightBtn/m_FightText");
    FindWidget(m_TimeText, "Root/Collect/m_FightBtn/Bg/m_TimeText");
    FindWidget(m_Tips, "Root/Collect/m_Tips");
}

void UI_WuNiuLogic::Update() {
    // Outside the two countdowns the text is the one UpdateFightState chose, and must not be
    // overwritten.
    if (activity && IsCountingDown(*activity) && IsCountdownFrame())
        m_TimeText->SetText(CountdownLabel(*activity));
}

void UI_WuNiuLogic::UpdateProgress() {
    m_Desc2->SetText(
        LocaleManager::GetString("string_format_0010", activity->Jades.size(), TablesOf(*pActivity).size()));
}

void UI_WuNiuLogic::UpdateFightState() {
    const bool complete = activity->Status == URoomActivity::kComplete;
    const bool running = activity->Status == URoomActivity::kRunning;
    const bool idle = activity->Status == URoomActivity::kIdle;
    const bool waiting = idle && WuNiuLibProxy::IsAnotherRunning(*activity);
    // Agrees with PriceOfStart: the first start is free, so a price is shown from the second on.
    const bool priced = idle && activity->TotalFight > 0;

    m_CollectAll->SetActive(complete);
    m_ShowBtn->GetNode().Layout()->SetAnchoredPosition(complete ? kShowButtonCentred : kShowButtonAside);
    m_Tips->SetText(Advice());

    m_FightBtn->SetActive(!complete);
    // The same conditions as in FightActivity, plus the running state, in which the button jumps
    // to a table. During the cool-down it is visible but can't be pressed.
    m_FightBtn->interactable = running || (idle && !waiting && CanPay());
    m_FightText->SetText(LocaleManager::GetString(running ? "string_btn_00017" : "string_btn_00014"));

    m_CostDiamond->GetNode().Parent()->SetActive(!waiting);
    // Price and time text exclude each other. An idle activity with two starts behind it shows its
    // price; one never started, or one that is counting down, shows the time text.
    m_CostDiamond->SetActive(priced);
    m_CostDiamond->SetText(ToText(pActivity->cost_diamond));
    m_TimeText->SetActive(!priced);
    m_TimeText->SetText(IsCountingDown(*activity) ? CountdownLabel(*activity)
                                                  : LocaleManager::GetString("string_btn_00016"));
}

bool UI_WuNiuLogic::CanPay() const {
    // The first start costs 0, so a player without diamonds passes as well.
    return Hall().diamond >= WuNiuLibProxy::PriceOfStart(*activity);
}

std::string UI_WuNiuLogic::Advice() const {
    if (activity->Status == URoomActivity::kRunning)
        return LocaleManager::GetString("string_text_00036");
    if (activity->Status == URoomActivity::kComplete)
        return LocaleManager::GetString("string_text_00037");
    if (activity->Status == URoomActivity::kIdle && WuNiuLibProxy::IsAnotherRunning(*activity))
        return LocaleManager::GetString("string_text_00035");
    // Reached when the activity cools down or is free to start. The duration is in hours and the
    // cast drops the rest: 72 gives 3 days, 60 gives 2.
    return LocaleManager::GetString("string_format_0011", static_cast<int>(pActivity->duration / kHoursPerDay));
}

void UI_WuNiuLogic::OnFightBtnClick() {
    if (activity->Status == URoomActivity::kRunning) {
        // Captures its own reference to the activity instead of the window, so the record stays
        // alive and the steps don't depend on a window that they close themselves.
        ChangeAreaBehindPanel([running = activity] {
            UIManager& windows = UIManager::Instance();
            windows.OpenWndBy(Wnd::Exhibition);
            WuNiuLibProxy::Instance().JumpTable(*running);
            windows.CloseWndBy(Wnd::WuNiuLib);
            windows.CloseWndBy(Wnd::WuNiu);
        });
    } else if (CanPay()) {
        WuNiuLibProxy::Instance().FightActivity(activity);
        UIHelper::ShowTips("prefab_text_181");
    } else {
        UIHelper::ShowTips("string_tips_0001");
    }
}

} // namespace Quorvane
