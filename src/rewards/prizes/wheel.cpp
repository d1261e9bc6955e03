/*
 * Draws a prize, turns the wheel to its cell and opens the pop-up for it. Roll stores the id,
 * OnClick clears IsPause and starts the tween, and HandOverPrize sets the flag again after a short
 * wait. An application pause during a spin skips the rest and hands over the same prize. Init has
 * to run before Roll, to load the pool.
 */
#include "rewards/prizes/wheel.h"

#include "foundation/localization/locale_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/table_data.h"
#include "platform/animation/tween.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/prizes/prize.h"

namespace Quorvane {
namespace {

constexpr float kFullTurn = 360;
constexpr int kDegreesPerCell = 60;
constexpr int kMostDegreesOffCentre = 25;
constexpr int kFewestTurns = 3;
constexpr int kMostTurns = 4;
constexpr float kSecondsBeforePrize = 0.5f;
constexpr float kCellIconSize = 120;

} // namespace

REGISTER_COMPONENT(UI_m_ZhuLogic);
REGISTER_COMPONENT(UI_PosLogic);

void UI_m_ZhuLogic::OnCreate() {
    ExNotify::Instance().RegisterNotify(APPLICATION_PAUSE, &UI_m_ZhuLogic::OnGamePaused, this);
}

void UI_m_ZhuLogic::OnDestroy() {
    // The registration holds this object's address, so it must end before the object does.
    ExNotify::Instance().UnRegisterNotify(this);
}

void UI_m_ZhuLogic::Init() {
    pWeightRewlist = PrizePool(PWeightRew::kTurntable);
    for (const Ref<UI_PosLogic>& cell : GetNode().FindAllInChildren<UI_PosLogic>())
        cell->Init();
}

void UI_m_ZhuLogic::Roll() {
    if (!IsPause)
        return;
    itemID = RollPrize(pWeightRewlist);
    if (itemID != 0)
        OnClick();
}

void UI_m_ZhuLogic::OnClick() {
    PostSound("Play_ZhuanPan");
    IsPause = false;
    // Ids count from 1 in steps of 60 degrees, so id 3 lies at 120. A shift of at most 25 stays
    // inside the cell's half width of 30.
    const int cellAngle = (itemID - 1) * kDegreesPerCell + Random::Range(-kMostDegreesOffCentre, kMostDegreesOffCentre);
    // The added turn keeps the sum positive, as fmod would keep a minus sign. Standing at 300 with
    // a cellAngle of 120, the wheel needs 780 mod 360, or 60 degrees more.
    const float toCell = std::fmod(GetNode().LocalEuler().z + cellAngle + kFullTurn, kFullTurn);
    const float degrees = toCell + kFullTurn * Random::Range(kFewestTurns, kMostTurns + 1);
    restingRotation_ = FromEuler(0, 0, -cellAngle);
    // One turn takes a second: 60 degrees plus 3 turns is 1140 degrees, or about 3.2 seconds.
    Tween::RotateBy(GetNode(), {0, 0, -degrees}, degrees / kFullTurn).OnComplete([this] {
        StartRoutine(OpenBigturnRewa());
    });
}

Routine UI_m_ZhuLogic::OpenBigturnRewa() {
    co_await Seconds(kSecondsBeforePrize);
    HandOverPrize();
}

void UI_m_ZhuLogic::HandOverPrize() {
    OpenPrize(itemID);
    PostSound("Play_QieKaiShunJian");
    IsPause = true;
}

// The spin has been counted, and the game may never come back: the prize must be in the save that follows.
void UI_m_ZhuLogic::OnGamePaused(const NotifyArgs&) {
    if (IsPause)
        return;
    // The pause may fall in the turn or in the wait after it. Both are stopped, or the prize would
    // be handed over twice.
    Tween::KillAllOf(GetNode());
    StopAllRoutines();
    GetNode().SetLocalRotation(restingRotation_);
    HandOverPrize();
}

void UI_PosLogic::Init() {
    const Node& cell = GetNode();
    const PWeightRew& prize = GetRow<PWeightRew>(ParseInt(cell.Name()));
    cell.Find<Text>("Count")->SetText(ToText(AmountsOf(prize).least));
    const Ref<Text> itemName = cell.Find<Text>("name");
    itemName->SetText(LocaleManager::GetTableTranslateString(prize, "name"));
    TuPian(cell.Find<Image>("image"), prize, kCellIconSize);
}

} // namespace Quorvane
