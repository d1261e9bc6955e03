/*
 * Runs a stage of the guessing game, from choosing its table and opponent to the return to the
 * library. Init takes the stage number from the jades already won, resets the counters, and sets
 * up the booth, the opponent and the first stone. After that notifications drive it: they ask for
 * another stone, report a right guess or end the game. The activity's row holds its settings as
 * lists with an entry for each stage. Init has to come before the game's end is handled, because
 * that reads pActivity.
 */
#include "activity_halls/tiger/tiger_game_ctrl.h"

#include <limits>
#include <stdexcept>

#include "activity_halls/tiger/tiger_lib_ctrl.h"
#include "channel/event_tracking.h"
#include "foundation/cameras/rt_camera.h"
#include "foundation/const.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/util.h"
#include "foundation/windows/transition_panel.h"
#include "platform/animation/skeleton.h"
#include "platform/core/text.h"
#include "stone/booth/booth_manager.h"
#include "stone/booth/stone_item_ctrl.h"
#include "stone/records/stone.h"

namespace Quorvane {
namespace {

// An opponent's clips, by their place in its list.
constexpr int kIdleClip = 0;
constexpr int kReactionClip = 2;
constexpr int kBaseTrack = 0;
constexpr int kReactionTrack = 1;
constexpr float kReactionSeconds = 2;

// The analytics' numbers for a stage that ended without a retry, and after one.
constexpr int kNotRetried = 1;
constexpr int kRetried = 2;

constexpr const char* kWindows[] = {Wnd::TigerGame, Wnd::TigerShiF,   Wnd::TigerTip,
                                    Wnd::TigerSec,  Wnd::TigerResult, Wnd::TigerKuaResult};

std::string_view RemarkOf(TigerGameCtrl::Voice state) {
    switch (state) {
    case TigerGameCtrl::Voice::Idle:
        return "DaiJi";
    case TigerGameCtrl::Voice::RightGuess:
        return "CaiDui";
    case TigerGameCtrl::Voice::StageWon:
        return "GongXi";
    }
    return "";
}

std::string_view SpeakerOf(std::string_view boss) {
    if (boss == "JueSe_01")
        return "Woman";
    if (boss == "JueSe_02")
        return "Man01";
    return boss == "JueSe_03" ? "Man02" : "";
}

} // namespace

REGISTER_COMPONENT(TigerGameCtrl);

void TigerGameCtrl::OnEnable() {
    ExNotify::Instance().RegisterNotify({CAMERA_OPENED, TIGER_GAME_RESE_INIT, TIGER_GAME_OVER, TIGER_GUESS_RIGHT},
                                        &TigerGameCtrl::HandleNotification, this);
}

void TigerGameCtrl::OnDisable() {
    ExNotify::Instance().UnRegisterNotify(this);
}

// The last branch is for TIGER_GUESS_RIGHT, the one left of the four registered notifications. A
// stage without an opponent has no Anim and skips the reaction.
void TigerGameCtrl::HandleNotification(const NotifyArgs& args) {
    if (args.NotifyID == CAMERA_OPENED)
        RTCamera::YieldToOpened(RTCameraType::TigerGame, args);
    else if (args.NotifyID == TIGER_GAME_RESE_INIT)
        CreateStone();
    else if (args.NotifyID == TIGER_GAME_OVER)
        EnterCloseTigerGame();
    else if (Anim)
        StartRoutine(BossAnim());
}

void TigerGameCtrl::Init(const PTigerActivity& activity) {
    pActivity = &activity;
    uActivity = Hall().TigerRoom.FindActivityByProtoId(activity.id);
    if (!uActivity)
        throw std::out_of_range(fmt::format("the tiger activity {} has no record", activity.id));
    // The count of jades won is also the index of the next stage: with two jades, stage is 2, the
    // third entry of the lists.
    stage = static_cast<int>(uActivity->Jades.size());
    ShowPrize();

    // This list is looked up by the stage number as text, while the tables, opponents, hints and
    // retries go by their place in the list.
    GetGold = Util::SplitStringToMap(activity.jade_cost, ',').At(std::to_string(stage));
    // The counters must be zero before BoothInit, because CreateStone hands StoneCont to the roll
    // and then raises it to 1.
    StoneCont = 0;
    StoneProgress = 0;
    ShiFuTimes = 0;
    AgainTimes = 0;
    BoothInit();
}

void TigerGameCtrl::ShowPrize() {
    // Models are compared, not rows, so a display that two activities share stays visible.
    for (const PTigerActivity& row : Rows<PTigerActivity>()) {
        if (const Ref<Node> display = GetNode().Find(row.model))
            display->SetActive(row.model == pActivity->model);
    }
    // The first stage's jade has no number: stage 0 shows "Jade", stage 2 shows "Jade2". Children
    // without "Jade" in their name are left as they are.
    const std::string prize = stage == 0 ? "Jade" : fmt::format("Jade{}", stage);
    for (const Ref<Node>& child : GetNode().Find(pActivity->model)->Children()) {
        if (Contains(child->Name(), "Jade"))
            child->SetActive(child->Name() == prize);
    }
}

void TigerGameCtrl::BoothInit() {
    // Once there are as many jades as tables, at() throws, so a finished activity cannot start
    // another stage.
    pTable = &GetRow<PExhibitionTable>(ParseInts(pActivity->tables, ',').at(stage));
    InitBoss();
    BoothManager::Instance().Init(pTable->booth_1, 0);
    CreateStone();
}

void TigerGameCtrl::InitBoss() {
    // Without this, a BossAnim still waiting from the stage before would resume and play on the
    // new opponent, or on a null Anim if there is none.
    StopAllRoutines();
    BossSlot->DestroyChildren();
    Anim = nullptr;
    // An empty name means a stage without an opponent. Anim then stays null, and PlayerSound stays
    // silent because it checks thisBoss.
    thisBoss = Split(pActivity->boss, '|').at(stage);
    if (thisBoss.empty())
        return;

    const Ref<Node> boss = BundleManager::Instance().InstantiateFrom(Const::SINGLE_UI_SHARE_COMMON_PATH, thisBoss);
    Anim = boss->GetComponent<Skeleton>();
    Anim->Play(kBaseTrack, kIdleClip, Skeleton::Looping);
    Util::SetParent(boss, BossSlot);
    PlayerSound(Voice::Idle);
}

void TigerGameCtrl::CreateStone() {
    BoothManager& booth = BoothManager::Instance();
    // StoneCont is raised at the end of this method, so the roll sees the number of stones laid
    // out before this one: 0 for the first.
    const RolledStone rolled = booth.RandStoneFun(StoneCont);
    const Ref<Node> slot = GetNode().Find("StoneSlot");
    const Ref<Node> stone =
        BundleManager::Instance().InstantiateFrom(Const::SINGLE_MODEL_STONE_PATH, GetRow<PStone>(rolled.stoneId).model);
    Util::SetParent(stone, slot);
    const Ref<StoneItemCtrl> stoneCtrl = stone->AddComponent<StoneItemCtrl>();
    stoneCtrl->InitTigerBuy(rolled);

    // Both maps and iCurrentSlot take the same key, so the booth's current slot leads to this
    // stone.
    booth.stoneSlotDict[rolled.slot] = slot;
    booth.stoneCtrlDict[rolled.slot] = stoneCtrl;
    booth.iCurrentSlot = rolled.slot;
    booth.bIsLockStone = true;
    ++StoneCont;
}

// The reaction plays on a second track while the idle loop from InitBoss keeps running on the base
// track. After two seconds the second track changes to the idle clip. The caller must have checked
// Anim.
Routine TigerGameCtrl::BossAnim() {
    Anim->Play(kReactionTrack, kReactionClip, Skeleton::Looping);
    PlayerSound(Voice::RightGuess);
    co_await Seconds(kReactionSeconds);
    Anim->Play(kReactionTrack, kIdleClip, Skeleton::Looping);
}

// The stone gives its id and core, and the booth gives the rest, so the booth must still be on the
// stage that was won. A call draws a new id, so one win should make one call.
UJade TigerGameCtrl::MakePrize(const UStone& stone) const {
    const BoothManager& booth = BoothManager::Instance();
    return {.Id = UserManager::Instance().GenUniqueId(),
            .ProtoId = booth.iJadeId,
            .Icon = booth.pBooth->jade_icon,
            .StoneId = stone.Id,
            .CoreId = stone.CoreId,
            .CoreParams = stone.CoreParams,
            .IsExhibition = true,
            .ExhibitionTableId = booth.pBooth->exhibition_table,
            .BoothId = booth.iBoothId};
}

void TigerGameCtrl::PlayerSound(Voice state) const {
    if (thisBoss.empty())
        return;
    // A right guess against JueSe_02 posts Play_CaiDui_Man01.
    const std::string event = fmt::format("Play_{0}_{1}", RemarkOf(state), SpeakerOf(thisBoss));
    PostSound(event);
    Log::Info("{}", event);
}

int TigerGameCtrl::GetShiFuPactivityTimes() const {
    // The largest int stands for no limit. HintsLeft subtracts ShiFuTimes from it, which counts up
    // from 0, so the difference cannot overflow.
    return MGHelp ? std::numeric_limits<int>::max() : ParseInts(pActivity->masterWorker_times, '|').at(stage);
}

int TigerGameCtrl::GetAgainPactivityTimes() const {
    return ParseInts(pActivity->retry_adv_count, '|').at(stage);
}

void TigerGameCtrl::ExpectStageInPlay() const {
    if (!pActivity || !pTable)
        throw std::logic_error("no tiger stage has been played");
}

// Right guesses are sent for a lost stage, and 0 for a won one. A stage lost after 3 right guesses
// and one retry sends 1, 3 and 2.
void TigerGameCtrl::Report(Outcome outcome) const {
    EventTracking::OnTigerLibChallenge(pActivity->id, stage, static_cast<int>(outcome),
                                       outcome == Outcome::Lost ? StoneProgress : 0,
                                       AgainTimes > 0 ? kRetried : kNotRetried);
}

void TigerGameCtrl::EnterCloseTigerGame() {
    EventTracking::OnTigerLibChallenge(pActivity->id, stage, 0, StoneProgress, 0);
    // This drops a prize still waiting in the record, so a won jade must be in the hall before
    // TIGER_GAME_OVER is sent.
    TigerLibProxy::EndStage();
    BoothManager::Instance().QuitBooth();
    ChangeAreaBehindPanel([] {
        UIManager& windows = UIManager::Instance();
        for (const char* window : kWindows)
            windows.CloseWndBy(window);
        windows.OpenWndBy(Wnd::TigerLib);
    });
}

} // namespace Quorvane
