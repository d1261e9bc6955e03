/*
 * Builds the screen of the five-bull library, with one card for each row of the activity table.
 * The first opening in a session also compares the exhibition tables with the collections and has
 * missing jades booked. A card is redrawn in full by UpdateFightState, while Update refreshes just
 * its countdown text. Leaving by the close button swaps the library for the exhibition behind the
 * transition panel.
 */
#include "activity_halls/five_bull/wu_niu_lib_window.h"

#include "activity_halls/common/collection.h"
#include "activity_halls/five_bull/activity_reports.h"
#include "activity_halls/five_bull/countdown.h"
#include "activity_halls/five_bull/wu_niu_lib_ctrl.h"
#include "activity_halls/five_bull/wu_niu_lib_proxy.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/windows/transition_panel.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "hall_windows/pins/hall_pin.h"
#include "platform/core/text.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_WuNiuItemCtrl);
REGISTER_COMPONENT(UI_WuNiuLibLogic);

void UI_WuNiuItemCtrl::OnCreate() {
    LibraryTag::OnCreate();
    const Node& card = GetNode();
    Fighting = card.Find("Fighting");
    FightingText = card.Find<Text>("Fighting/Text");
    UnFight = card.Find("UnFight");
    UnFightText = card.Find<Text>("UnFight/Text");
    CollectProgress = card.Find<Text>("CollectProgress");
    Redpoint = card.Find("Redpoint");
    // Fighting and UnFight show a state and are buttons as well; all three lead to the details,
    // and none starts the challenge by itself.
    for (const char* button : {"Fighting", "UnFight", "ShowBtn"})
        UIHelper::AddButtonClick(card.Find<Button>(button), this, &UI_WuNiuItemCtrl::OnOpenDetail);
}

void UI_WuNiuItemCtrl::Init(const PWuNiuRoomActivity& row) {
    if (!WuNiuLibProxy::Instance().isFix)
        CheckAndFix(row);
    Follow(row, LocaleManager::GetTableTranslateString(row, "name"));
}

void UI_WuNiuItemCtrl::CheckAndFix(const PWuNiuRoomActivity& row) {
    // SyncActivities has to have run before: it gives each row the record that is dereferenced
    // below.
    const auto record = Hall().WuNiuRoom.FindActivityByProtoId(row.id);
    for (const int id : TablesOf(row)) {
        const Ref<ExhibitionTableCtrl> ctrl = FindTableCtrl(id);
        if (!ctrl || !ctrl->table || ctrl->table->Jades.empty())
            continue;
        // The jade looked for is the one named in the table's own row. A missing one is announced
        // like a freshly placed one, with the table's ProtoId first, so the booking passes through
        // WuNiuCtrl and its checks.
        if (!HoldsJade(*record, ParseInt(ctrl->pTable->jades)))
            SendNotification(TABLE_JADE_CHANGED, ArgList{ctrl->table->ProtoId, ctrl->table->Level});
    }
}

void UI_WuNiuItemCtrl::UpdateFightState() {
    LibraryTag::UpdateFightState();
    const int status = activity->Status;
    const bool complete = status == URoomActivity::kComplete;
    const bool canStart = status == URoomActivity::kIdle && !WuNiuLibProxy::IsAnotherRunning(*activity);

    CollectProgress->SetActive(!complete);
    CollectProgress->SetText(
        LocaleManager::GetString("cs_format_24", activity->Jades.size(), TablesOf(*pActivity).size()));
    Fighting->SetActive(status == URoomActivity::kRunning);
    // Serves two states: ready to start, with a fixed text, and cooling down, with the time left.
    // An idle activity that waits for another to end shows neither this nor Fighting.
    UnFight->SetActive(canStart || status == URoomActivity::kCoolingDown);
    if (canStart)
        UnFightText->SetText(LocaleManager::GetString("string_text_00008"));
    // The same rule as for the button in the hall, applied to one activity: a cooling card has its
    // dot too, as long as nothing runs.
    Redpoint->SetActive(!complete && Hall().WuNiuRoom.FightingActivity <= 0);
    // Written at once, since Update would leave the old text standing until the next countdown
    // frame.
    UpdateCountdown();
}

void UI_WuNiuItemCtrl::Update() {
    if (activity && IsCountdownFrame())
        UpdateCountdown();
}

// Touches no text of an idle or complete activity, so the one that UpdateFightState set for a
// possible start stays.
void UI_WuNiuItemCtrl::UpdateCountdown() {
    if (activity->Status == URoomActivity::kRunning)
        FightingText->SetText(CountdownLabel(*activity));
    else if (activity->Status == URoomActivity::kCoolingDown)
        UnFightText->SetText(CountdownLabel(*activity));
}

void UI_WuNiuItemCtrl::OnOpenDetail() {
    WuNiuLibCtrl::OpenDetail(activity);
    ReportActivityOpened(*pActivity);
}

void UI_WuNiuLib::Init() {
    FindWidget(m_Item, "SceneUI/m_Item");
    FindWidget(m_ItemList, "SceneUI/m_ItemList");
    FindWidget(m_CloseBtn, "m_CloseBtn");
}

void UI_WuNiuLibLogic::Ready() {
    UIHelper::AddButtonClick(m_CloseBtn, this, &UI_WuNiuLibLogic::OnClose);
    PostSound("Play_CangKuEffect");
    RTCamera::Open(RTCameraType::WuNiuLib);
    for (const PWuNiuRoomActivity& row : Rows<PWuNiuRoomActivity>())
        ShowCopy(*m_Item, m_ItemList)->GetComponent<UI_WuNiuItemCtrl>()->Init(row);
    // Set after the loop, because a card that finds it true skips CheckAndFix; set any earlier,
    // the remaining rows would go unchecked.
    WuNiuLibProxy::Instance().isFix = true;
    ReportLibraryOpened();
}

void UI_WuNiuLibLogic::OnClose() {
    PostSound("Stop_CangKuEffect");
    ChangeAreaBehindPanel([] {
        UIManager::Instance().OpenWndBy(Wnd::Exhibition);
        UIManager::Instance().CloseWndBy(Wnd::WuNiuLib);
    });
}

void UI_WuNiuLibLogic::OnClear() {
    // The jump to a table leaves without the close button.
    PostSound("Stop_CangKuEffect");
}

} // namespace Quorvane
