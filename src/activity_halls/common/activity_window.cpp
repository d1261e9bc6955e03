/*
 * Shows one activity at a time, handed over by the hall's opening notification. UpdateUI stores
 * the activity, looks up its table row and library slot, starts the two cameras behind the
 * pictures and fills in the texts. Later notifications refresh only the part they concern, and are
 * ignored until an activity has come. OnClear stops both cameras again.
 */
#include "activity_halls/common/activity_window.h"

#include "activity_halls/five_bull/wu_niu_ctrl.h"
#include "activity_halls/five_bull/wu_niu_lib_ctrl.h"
#include "activity_halls/tiger/tiger_ctrl.h"
#include "activity_halls/tiger/tiger_lib_ctrl.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quorvane {

template <class Design>
void ActivityWindow<Design>::SetInterestNotify() {
    // The two change ids are shared by both halls; only the opening id comes from the Design. An
    // id added here would land in the last branch of HandleNotification and be treated as a change
    // of the fight.
    mNotificationList = {Design::kOpenDetail, WUNIU_LIB_ITEM_SHOW_CHANGED, WUNIU_LIB_ITEM_FIGHT_CHANGED};
}

template <class Design>
void ActivityWindow<Design>::Init() {
    FindWidget(m_Title, "Root/m_Title");
    FindWidget(m_Icon, "Root/Collect/m_Icon");
    FindWidget(m_JadeIcon, "Root/Collect/m_JadeIcon");
    FindWidget(m_TicketIncome, "Root/Collect/IncomeDesc/m_TicketIncome");
    FindWidget(m_ShowBtn, "Root/Collect/m_ShowBtn");
    FindWidget(m_FightBtn, "Root/Collect/m_FightBtn");
    FindWidget(m_CostDiamond, "Root/Collect/m_FightBtn/Bg/m_CostDiamond");
    FindWidget(m_CloseBtn, "Root/m_CloseBtn");
}

template <class Design>
void ActivityWindow<Design>::Ready() {
    // Bound here so that the window can be closed even before it has an activity. The other two
    // buttons act on the activity, so UpdateUI binds them.
    UIHelper::AddButtonClick(m_CloseBtn, this, &ActivityWindow::OnCloseBtnClick);
}

template <class Design>
void ActivityWindow<Design>::HandleNotification(const NotifyArgs& args) {
    if (args.NotifyID == Design::kOpenDetail) {
        // The tiger's id also carries the text of a locked door.
        if (auto record = args.Args.As<std::shared_ptr<URoomActivity>>())
            UpdateUI(std::move(record));
    } else if (activity && args.NotifyID == WUNIU_LIB_ITEM_SHOW_CHANGED) {
        UpdateShowState();
    } else if (activity) {
        UpdateFightState();
    }
}

template <class Design>
void ActivityWindow<Design>::UpdateUI(std::shared_ptr<URoomActivity> record) {
    // Set first, since the row, the slot and the three updates below are derived from it.
    activity = std::move(record);
    // A pointer into the loaded table, not a copy, so the table has to outlive the window's use of
    // it.
    pActivity = &GetRow<typename Design::Row>(activity->ProtoId);
    activityCtrl = Design::Library::Instance().GetActivityCtrlById(activity->Id);
    UIHelper::AddButtonClick(m_ShowBtn, this, &ActivityWindow::OnShowBtnClick);
    UIHelper::AddButtonClick(m_FightBtn, this, &ActivityWindow::OnFightBtnClick);

    // Both calls switch a camera on, and it stays on until OnClear. A further camera started here
    // needs its counterpart there.
    Design::Room::Instance().ShowLiveIn(*m_Icon);
    activityCtrl->ShowLiveIn(*m_JadeIcon);
    m_Title->SetText(LocaleManager::GetTableTranslateString(pActivity, "name"));
    m_Desc1->SetText(LocaleManager::GetTableTranslateString(pActivity, "desc"));
    m_TicketIncome->GetNode().Parent()->SetActive(true);
    m_TicketIncome->SetText(ToText(pActivity->ticket_income));

    UpdateShowState();
    UpdateProgress();
    UpdateFightState();
}

template <class Design>
void ActivityWindow<Design>::UpdateShowState() {
    const bool shown = activity->Id == Design::Record().ShowActivity;
    // The button is disabled while this activity is the one on display, so it cannot be chosen
    // again, and its label changes to match.
    m_ShowBtn->interactable = !shown;
    const Ref<Text> label = UIHelper::Get<Text>(&m_ShowBtn->GetNode(), "Text");
    label->SetText(LocaleManager::GetString(shown ? "string_text_00033" : "string_text_00034"));
}

template <class Design>
void ActivityWindow<Design>::OnShowBtnClick() {
    // Nothing here redraws the button. That is left to WUNIU_LIB_ITEM_SHOW_CHANGED, which reaches
    // UpdateShowState through HandleNotification.
    DisplayChooser<Design>::ShowActivity(*activity);
    UIHelper::ShowTips("prefab_text_181");
}

template <class Design>
void ActivityWindow<Design>::OnClear() {
    // The slot is set only in UpdateUI. Without it, this window has started no camera and has none
    // to stop.
    if (!activityCtrl)
        return;
    Design::Room::Instance().SetFilming(false);
    activityCtrl->SetFilming(false);
}

template class ActivityWindow<FiveBullHall>;
template class ActivityWindow<TigerHall>;

} // namespace Quorvane
