/*
 * Presents the prize of a won stage and hands it over once. TIGER_RESULT_INIT brings the cut
 * stone, from which ShowPrize makes the jade, its live picture and the report of the win. Both
 * buttons end in Finish, which differs only in the gold factor.
 */
#include "activity_halls/tiger/challenge/tiger_result_window.h"

#include "activity_halls/tiger/challenge/tiger_game_res_model.h"
#include "activity_halls/tiger/tiger_game_ctrl.h"
#include "channel/reported_ad.h"
#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "hall/exhibition_proxy.h"
#include "platform/core/text.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "stone/booth/booth_manager.h"
#include "workshop/saw/sliced_stone.h"

namespace Quorvane {
namespace {

constexpr int kVideoGoldFactor = 2;

} // namespace

REGISTER_COMPONENT(UI_TigerResultLogic);

void UI_TigerResult::Init() {
    FindWidget(m_Text, "Name_Title/m_Text");
    FindWidget(m_CostDiamond, "m_Reel/Bg/m_CostDiamond");
    FindWidget(m_CarveBtn, "m_CarveBtn");
    FindWidget(m_SellBtn, "m_SellBtn");
    FindWidget(m_Icon, "m_Icon");
}

void UI_TigerResultLogic::Ready() {
    UIHelper::AddButtonClick(m_CarveBtn, this, &UI_TigerResultLogic::AskForDouble);
    UIHelper::AddButtonClick(m_SellBtn, [self = Ref(this)] { self->Finish(1); });
}

void UI_TigerResultLogic::HandleNotification(const NotifyArgs& args) {
    if (const auto slicedStone = args.Args.As<Ref<SlicedStone>>())
        ShowPrize(*slicedStone->Stone());
}

// Fills the optional jade, which is also the sign that there is something to hand over; until then
// Finish does nothing.
void UI_TigerResultLogic::ShowPrize(const UStone& stone) {
    const TigerGameCtrl& game = TigerGameCtrl::Instance();
    jade = game.MakePrize(stone);
    m_Text->SetText(GetRow<PJade>(jade->ProtoId).name);
    m_CostDiamond->SetText(game.GetGold);
    PostSound("Play_BGM_QieZhang");
    game.PlayerSound(TigerGameCtrl::Voice::StageWon);
    m_Icon->texture = TigerGameResModel::Instance().Init(*jade);
    game.Report(TigerGameCtrl::Outcome::Won);
}

// The window stays until the reward has come, so that a video that fails does not cost the prize.
void UI_TigerResultLogic::AskForDouble() {
    PlayAdAndReport(AdPlacement::TigerAdvDouble, GrantOn::Reward, [self = Ref(this)] {
        if (self)
            self->Finish(kVideoGoldFactor);
    });
}

void UI_TigerResultLogic::Finish(int goldFactor) {
    // Taking the jade out first makes a second call return at once, so a reward that comes after
    // the plain button adds no more gold.
    std::optional<UJade> prize = std::exchange(jade, std::nullopt);
    if (!prize)
        return;
    // With a stage worth 300 gold the plain button adds 300 and the video 600.
    Hall().AddCoin(ParseInt(TigerGameCtrl::Instance().GetGold) * goldFactor);
    // The prize stops waiting in the save at the same time as its gold is added, and the save is
    // marked after both changes.
    Hall().TigerRoom.PrizeToTake = {};
    MarkSaveChanged();
    SendNotification(GOLD_CHANGED);
    ExhibitionProxy::Instance().SetJade(*prize);
    // Ends the challenge for its other parts too: the jade's model is removed and the saw is
    // cleared.
    SendNotification(TIGER_GAME_OVER);
    CloseSelf();
}

} // namespace Quorvane
