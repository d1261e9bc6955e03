/*
 * Offers the way on after a lost stage: replay for gold, replay for a video, or leave. Both
 * replays meet in Replay, which sets the stage up again and tells the game window and the saw with
 * TIGER_ACTIVITY_RESET. Leaving sends TIGER_GAME_OVER instead. The flag answered lets one choice
 * take effect, whichever comes first.
 */
#include "activity_halls/tiger/challenge/tiger_lost_window.h"

#include "activity_halls/tiger/tiger_game_ctrl.h"
#include "activity_halls/tiger/tiger_lib_ctrl.h"
#include "channel/reported_ad.h"
#include "foundation/const.h"
#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "platform/animation/skeleton.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "stone/booth/booth_manager.h"
#include "workshop/effect_copy.h"

namespace Quorvane {
namespace {

constexpr float kEffectSeconds = 2;
constexpr Color kAffordableColor = Color::Hex(0xFFFFAF);

} // namespace

REGISTER_COMPONENT(UI_TigerKuaResultLogic);

void UI_TigerKuaResult::Init() {
    FindWidget(m_SliceResultTrendVFX, "m_SliceResultTrendVFX");
    FindWidget(m_VFXKua, "m_VFXKua");
    FindWidget(m_AdReturnGoldBtn, "m_AdReturnGoldBtn");
    FindWidget(m_CarveYesBtn, "m_CarveYesBtn");
    FindWidget(m_SellBtn, "m_SellBtn");
    FindWidget(m_CostDiamond, "m_SellBtn/Bg/m_CostDiamond");
}

void UI_TigerKuaResultLogic::Ready() {
    const TigerGameCtrl& game = TigerGameCtrl::Instance();
    game.ExpectStageInPlay();
    // A replay costs what the table's first booth requires. The same figure is shown, compared
    // with the player's gold and charged.
    const int price = GetRow<PBooth>(game.pTable->booth_1).require_gold;
    UIHelper::AddButtonClick(m_SellBtn, [self = Ref(this), price] { self->Replay(price); });
    UIHelper::AddButtonClick(m_AdReturnGoldBtn, this, &UI_TigerKuaResultLogic::AskForReplay);
    UIHelper::AddButtonClick(m_CarveYesBtn, this, &UI_TigerKuaResultLogic::Leave);

    game.Report(TigerGameCtrl::Outcome::Lost);
    StartRoutine(PlayLostEffect());
    // Gold equal to the price is enough: with 500 gold a price of 500 can be paid, one of 501
    // cannot.
    const bool affordable = Hall().Gold >= price;
    m_CostDiamond->SetText(std::to_string(price));
    m_CostDiamond->color = affordable ? kAffordableColor : kRed;
    m_SellBtn->interactable = affordable;
}

Routine UI_TigerKuaResultLogic::PlayLostEffect() {
    UIHelper::SetLayer(PlayCopyOf(m_VFXKua, kEffectSeconds), Const::LAYER_UI);
    PostSound("Play_BGM_QieKua");
    m_SliceResultTrendVFX->SetActive(true);
    m_SliceResultTrendVFX->Play(0, "Kui", Skeleton::Once);
    // Waits for the length of the animation itself, so the skeleton is hidden as soon as its
    // single run is over.
    co_await Seconds(m_SliceResultTrendVFX->Duration("Kui"));
    m_SliceResultTrendVFX->SetActive(false);
}

// The window stays until the reward has come, so that a video that fails leaves the player every choice.
void UI_TigerKuaResultLogic::AskForReplay() {
    PlayAdAndReport(AdPlacement::TigerAdvRes, GrantOn::Reward, [self = Ref(this)] {
        if (self)
            self->Replay(0);
    });
}

// The gold button passes the booth's price and the video passes 0, which skips the payment. A
// second call, such as a reward after the gold button, does nothing and so charges nothing.
void UI_TigerKuaResultLogic::Replay(int price) {
    if (std::exchange(answered, true))
        return;
    CloseSelf();
    if (price > 0)
        TigerLibProxy::PayForStage(price);

    TigerGameCtrl& game = TigerGameCtrl::Instance();
    BoothManager::Instance().QuitBooth();
    game.Init(*game.pActivity);
    // Must come last: the game window answers by reading the gold, hints and progress that Init
    // has just set.
    SendNotification(TIGER_ACTIVITY_RESET);
}

void UI_TigerKuaResultLogic::Leave() {
    // Keeps a late video reward from starting the stage again after the player has left.
    answered = true;
    SendNotification(TIGER_GAME_OVER);
    CloseSelf();
}

} // namespace Quorvane
