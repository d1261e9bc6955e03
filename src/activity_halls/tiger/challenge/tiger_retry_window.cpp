/*
 * Lets the player trade a video for another stone after a wrong guess, or give up the stage. A
 * granted retry counts in TigerGameCtrl and sends TIGER_GAME_RESE_INIT, on which the game window
 * and the saw prepare the next stone.
 */
#include "activity_halls/tiger/challenge/tiger_retry_window.h"

#include "activity_halls/tiger/tiger_game_ctrl.h"
#include "activity_halls/tiger/tiger_lib_ctrl.h"
#include "channel/reported_ad.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_TigerShiFLogic);

void UI_TigerShiF::Init() {
    FindWidget(m_CloseBtn, "Root/m_CloseBtn");
    FindWidget(m_AdReturnGoldBtn, "Root/m_AdReturnGoldBtn");
    FindWidget(m_CountText, "Root/m_AdReturnGoldBtn/m_CountText");
}

void UI_TigerShiFLogic::Ready() {
    TigerGameCtrl::Instance().ExpectStageInPlay();
    UIHelper::AddButtonClick(m_CloseBtn, this, &UI_TigerShiFLogic::GiveUp);
    UIHelper::AddButtonClick(m_AdReturnGoldBtn, this, &UI_TigerShiFLogic::AskForRetry);
    m_CountText->SetText(fmt::format("本次剩余{0}次", TigerGameCtrl::Instance().RetriesLeft()));
}

void UI_TigerShiFLogic::GiveUp() {
    answered = true;
    // The game window leaves the stage open while retries remain, so giving up has to end it here.
    TigerLibProxy::EndStage();
    UIManager::Instance().OpenWndBy(Wnd::TigerKuaResult);
    CloseSelf();
}

void UI_TigerShiFLogic::AskForRetry() {
    // Checked before the video, so that nobody watches one with no retry left to gain.
    if (TigerGameCtrl::Instance().RetriesLeft() <= 0) {
        m_AdReturnGoldBtn->interactable = false;
        UIHelper::ShowTips(LocaleManager::GetString("cs_showtips_22"));
        return;
    }
    PlayAdAndReport(AdPlacement::TigerAgain, GrantOn::Reward, Bind(this, &UI_TigerShiFLogic::GrantRetry));
}

void UI_TigerShiFLogic::GrantRetry() {
    TigerGameCtrl& game = TigerGameCtrl::Instance();
    if (game.RetriesLeft() <= 0) {
        UIHelper::ShowTips("今日可用次数已用尽");
        return;
    }
    // A reward after giving up, or a second reward, stops here before it is counted as a retry.
    if (std::exchange(answered, true))
        return;
    ++game.AgainTimes;
    SendNotification(TIGER_GAME_RESE_INIT, false);
    CloseSelf();
}

} // namespace Quorvane
