/*
 * Shows the time left of the running five-bull challenge in two places of the hall: on the button
 * that leads into the library, and on a label that floats over the room. Both go through
 * ShowChallengeTime, which redraws on countdown frames only. The button's red dot follows events
 * instead, so it changes at the start and on WUNIU_LIB_ITEM_FIGHT_CHANGED.
 */
#include "activity_halls/five_bull/hall_widgets.h"

#include <algorithm>

#include "activity_halls/five_bull/countdown.h"
#include "activity_halls/five_bull/wu_niu_ctrl.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "foundation/ui/ui_helper.h"
#include "hall/exhibition_ctrl.h"
#include "hall/wall_timers.h"
#include "hall_windows/pins/hall_pin.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Quorvane {
namespace {

/// The text's parent is shown only while a challenge runs.
void ShowChallengeTime(Text& label) {
    if (!IsCountdownFrame())
        return;
    const auto activity = Hall().WuNiuRoom.GetCurrentFightingActivity();
    // False for a null activity too, which keeps FightEndTime below from being read through a null
    // pointer.
    const bool running = activity && activity->Status == URoomActivity::kRunning;
    label.GetNode().Parent()->SetActive(running);
    if (running)
        label.SetText(
            LocaleManager::GetString("string_format_0002", GetRemainTimeStr(SecondsUntil(activity->FightEndTime))));
}

} // namespace

REGISTER_COMPONENT(UI_WuNiuLibBtn);
REGISTER_COMPONENT(UI_WuNiuFightTimeCtrl);

void UI_WuNiuLibBtn::OnStart() {
    timeText = GetNode().Find<Text>("Image/TimeText");
    redpoint = GetNode().Find("Redpoint");
    UIHelper::AddButtonClick(GetComponent<Button>(), &ExhibitionCtrl::Instance(), &ExhibitionCtrl::EnterWuNiuLib);
    ExNotify::Instance().RegisterNotify(WUNIU_LIB_ITEM_FIGHT_CHANGED, &UI_WuNiuLibBtn::HandleNotification, this);
    // The notification tells only of later changes, so the state found in the save needs this
    // first pass.
    UpdateRedpoint();
}

void UI_WuNiuLibBtn::Update() {
    ShowChallengeTime(*timeText);
}

void UI_WuNiuLibBtn::UpdateRedpoint() {
    const UWuNiuRoom& room = Hall().WuNiuRoom;
    const auto isUnfinished = [](const auto& activity) { return activity->Status != URoomActivity::kComplete; };
    // With nothing running, a single idle or cooling activity lights the dot; it stays dark once
    // all are complete.
    redpoint->SetActive(room.FightingActivity <= 0 && std::ranges::any_of(room.LiveActivities(), isUnfinished));
}

void UI_WuNiuFightTimeCtrl::OnStart() {
    TimeText = GetNode().Find<Text>("FightCD/TimeText");
}

void UI_WuNiuFightTimeCtrl::Update() {
    ShowChallengeTime(*TimeText);
}

void UI_WuNiuFightTimeCtrl::LateUpdate() {
    // When no point comes back, the label keeps its last position.
    if (const std::optional<Vec3> point = PointOverHall(GetNode(), WuNiuCtrl::Instance().Slot2DUI->Position()))
        GetNode().SetPosition(*point);
}

} // namespace Quorvane
