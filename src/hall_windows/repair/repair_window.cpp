/*
 * Lets the player start a table's repair, free after a cooldown or through a video. The table's id
 * comes in by notification, and Update redraws the cooldown each time it runs. Both buttons end in
 * StartRepairTable and close the window.
 */
#include "hall_windows/repair/repair_window.h"

#include "channel/event_tracking.h"
#include "channel/reported_ad.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/tables/config.h"
#include "foundation/ui/ui_helper.h"
#include "hall/repairs/repair_table_proxy.h"
#include "hall/wall_timers.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Quorvane {
namespace {

/// Below 0 once a repair is free again.
double CoolDownLeft() {
    // Unscaled time is used, so speeding up the game does not shorten the wait.
    return RepairTableProxy::Instance().CDEndTime - Time::UnscaledElapsed();
}

} // namespace

REGISTER_COMPONENT(UI_RepairTableLogic);

void UI_RepairTable::Init() {
    FindWidget(m_RepairBtn, "Root/m_RepairBtn");
    FindWidget(m_CDTime, "Root/m_RepairBtn/m_CDTime");
    FindWidget(m_AdvBtn, "Root/m_AdvBtn");
    FindWidget(m_CloseBtn, "Root/m_CloseBtn");
}

void UI_RepairTableLogic::Ready() {
    UIHelper::AddButtonClick(m_RepairBtn, this, &UI_RepairTableLogic::OnRepairClick);
    UIHelper::AddButtonClick(m_AdvBtn, this, &UI_RepairTableLogic::OnAdvBtnClick);
    UIHelper::AddButtonClick(m_CloseBtn, this, &UI_RepairTableLogic::CloseWnd);
    EventTracking::OnAdButtonEvent(AdPlacement::XiuLiZhanTai);
    // The duration must be read before ShowCoolDown, which prints it when the repair is ready.
    cdDuration = ConfigInt(Const::KEY_REPAIR_TABLE_CD_TIME);
    ShowCoolDown();
}

void UI_RepairTableLogic::HandleNotification(const NotifyArgs& args) {
    // A payload without an int leaves the earlier id in place.
    tableId = args.Args.As<int>().value_or(tableId);
}

void UI_RepairTableLogic::ShowCoolDown() {
    const bool ready = CoolDownLeft() < 0;
    // The fraction is dropped, so 125.8 seconds show as 2 and 5. In the last second the text reads
    // 0 and 0 while the button is still disabled.
    const int left = static_cast<int>(CoolDownLeft());
    m_RepairBtn->interactable = ready;
    m_CDTime->SetText(ready
                          ? LocaleManager::GetString("cs_format_19", cdDuration / kSecondsInMinute)
                          : LocaleManager::GetString("cs_format_18", left / kSecondsInMinute, left % kSecondsInMinute));
}

void UI_RepairTableLogic::OnRepairClick() {
    // The test mirrors the one in ShowCoolDown: exactly 0 still counts as cooling down, and only a
    // negative rest lets the repair start.
    if (CoolDownLeft() >= 0)
        return;
    RepairTableProxy::Instance().StartRepairTable(tableId);
    CloseWnd();
}

void UI_RepairTableLogic::OnAdvBtnClick() {
    // The id is copied into the callback because the window closes at once, without waiting for
    // the video.
    PlayAdAndReport(AdPlacement::XiuLiZhanTai, GrantOn::Close,
                    [id = tableId] { RepairTableProxy::Instance().StartRepairTable(id); });
    CloseWnd();
}

} // namespace Quorvane
