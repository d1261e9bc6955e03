/*
 * Runs the daily spins around the wheel. The free button and the video button both lead to
 * BigturntableCount, the latter after its ad; it counts the spin, starts the wheel and has DateFun
 * redraw the buttons and texts. Clicks are let through by the wheel's IsPause, which the wheel
 * itself clears and sets.
 */
#include "rewards/prizes/turntable_window.h"

#include "channel/event_tracking.h"
#include "channel/reported_ad.h"
#include "foundation/const.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/config.h"
#include "foundation/ui/ui_helper.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "rewards/prizes/wheel.h"

namespace Quorvane {
namespace {

bool HasSpinLeft() {
    return Player().DailyVariableCount(Const::KEY_BIGTURNTABLE_COUNT);
}

} // namespace

REGISTER_COMPONENT(UI_BigturntableLogic);

void UI_Bigturntable::Init() {
    FindWidget(m_ZhuanP, "Big/m_ZhuanP");
    FindWidget(m_txtCount, "m_txtCount");
    FindWidget(m_GB, "m_GB");
    FindWidget(m_AdvBtn, "m_AdvBtn");
    FindWidget(m_AdvButText, "m_AdvBtn/m_AdvButText");
    FindWidget(m_Btn, "m_Btn");
    FindWidget(m_ButText, "m_Btn/m_ButText");
}

void UI_BigturntableLogic::Ready() {
    WireWhileStill(m_GB, &UI_BigturntableLogic::CloseSelf);
    WireWhileStill(m_Btn, &UI_BigturntableLogic::BigturntableCount);
    WireWhileStill(m_AdvBtn, &UI_BigturntableLogic::OnAdvClick);
    EventTracking::OnAdButtonEvent(AdPlacement::Bigturntable);
    // Loads the pool that Roll draws from; with an empty pool Roll would draw 0 and not turn.
    m_ZhuanP->Init();
    DateFun();
}

void UI_BigturntableLogic::WireWhileStill(Ref<Button> button, void (UI_BigturntableLogic::*handler)()) {
    UIHelper::AddButtonClick(button, [this, handler] {
        // Read at each click rather than at wiring, so the buttons follow the wheel without being
        // wired again.
        if (m_ZhuanP->IsPause)
            (this->*handler)();
    });
}

void UI_BigturntableLogic::DateFun() {
    const int freeSpins = ConfigInt(Const::KEY_BIGTURNTABLE_FREE_COUNT);
    const int freeLeft = freeSpins - Player().BigturntableCount;
    // With 2 free spins, 5 in total and 3 used, freeLeft is -1 and left is 2, so the video button
    // shows and works. At 5 used it still shows but is disabled, with its other text.
    const int left = ConfigInt(Const::KEY_BIGTURNTABLE_COUNT) - Player().BigturntableCount;
    UIHelper::SetActive(freeLeft > 0, m_Btn, m_ButText);
    UIHelper::SetActive(freeLeft <= 0, m_AdvBtn, m_AdvButText);
    m_txtCount->SetText(LocaleManager::GetString("string_format_0001", std::max(left, 0)));
    m_ButText->SetText(LocaleManager::GetString("string_btn_00003", freeLeft, freeSpins));
    m_AdvButText->SetText(LocaleManager::GetString(left > 0 ? "string_btn_00001" : "string_btn_00002"));
    m_AdvBtn->interactable = left > 0;
}

void UI_BigturntableLogic::BigturntableCount() {
    // Checked again because an ad may have run since OnAdvClick looked.
    if (HasSpinLeft()) {
        // Counted before the wheel turns; the wheel's pause handler relies on the spin being
        // counted by then.
        ++Player().BigturntableCount;
        MarkSaveChanged();
        m_ZhuanP->Roll();
    }
    SendNotification(BIGTUENTABLE_REFRESHED);
    DateFun();
}

void UI_BigturntableLogic::OnAdvClick() {
    // After midnight no spin is allowed until the hall's window is opened anew, and nobody should watch a video for
    // nothing.
    if (HasSpinLeft())
        PlayAdAndReport(AdPlacement::Bigturntable, GrantOn::Close,
                        Bind(this, &UI_BigturntableLogic::BigturntableCount));
    else
        UIHelper::ShowTips("cs_showtips_22");
}

} // namespace Quorvane
