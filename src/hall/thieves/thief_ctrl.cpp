/*
 * Runs one thief from his arrival to his removal. Init sets his health and first target, then
 * starts a state machine that handles the walking, while Update steals on a timer of its own. The
 * two meet in StealGold, which switches to the frozen state, and in the pause, which stops the
 * timer and moves the next theft back. Taps wear down his health until Die; a thief who walks off
 * goes through Hide. Both ways end in the node's destruction, and OnDestroy then tells the
 * producer.
 */
#include "hall/thieves/thief_ctrl.h"

#include "foundation/const.h"
#include "foundation/effects/vfx_tools.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/config.h"
#include "garden/pond/fish_pond_ctrl.h"
#include "hall/exhibition_ctrl.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "hall/thieves/thief_hp_bar.h"
#include "hall/thieves/thief_producer_ctrl.h"
#include "hall/thieves/thief_states.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton.h"
#include "platform/core/math.h"
#include "platform/core/time.h"
#include "platform/physics/collider_2d.h"

namespace Quorvane {

REGISTER_COMPONENT(ThiefCtrl);

namespace {

constexpr float kAnimationSpeed = 2;
constexpr float kSmokeSeconds = 3;

} // namespace

std::vector<Ref<ExhibitionTableCtrl>> ThiefCtrl::TemptingTables(int expand) {
    std::vector<Ref<ExhibitionTableCtrl>> tables;
    for (const Ref<ExhibitionTableCtrl>& ctrl : ExhibitionCtrl::Instance().TableList) {
        // Keeps tables with a level and a jade on the given street, leaving out challenge tables.
        // The result may be empty, and callers must cope with that.
        if (ctrl->IsOnShow() && ctrl->HasJade() && !ctrl->IsChallenge() && ctrl->Street() == expand)
            tables.push_back(ctrl);
    }
    return tables;
}

// Worked out afresh on each call, so the target moves with the hall's stars: a multiple of 5 with
// 20 stars asks for 100 gold.
int ThiefCtrl::TargetAmount() {
    return SaturatedProduct(ConfigInt(Const::KEY_THIEF_TARGET_STEAL_MULTIPE), Hall().GetStars());
}

void ThiefCtrl::OnCreate() {
    PathFollower::OnCreate();
    producer_ = &ThiefProducerCtrl::Instance();
    SkeketonAni = GetNode().Find<Skeleton>("SkeketonAni");
    vfx = GetNode().Find("VFX");
    animator->speed = kAnimationSpeed;
}

// The producer's next countdown starts here and not at the last tap. The reference is tested
// because the producer may be gone first when a scene is torn down.
void ThiefCtrl::OnDestroy() {
    if (producer_)
        producer_->DeleteThief();
}

void ThiefCtrl::Init(int street) {
    // The setting is in tenths: 15 gives a speed of 1.5.
    speed = ConfigFloat(Const::KEY_THIEF_MOVE_SPEED) / 10;
    expand = street;
    curHp = maxHp = ConfigInt(Const::KEY_THIEF_MAXHP);
    stealTimeInterval = ConfigInt(Const::KEY_THIEF_STEAL_TIME_INTERVAL);
    // Must come before the state change: entering the walking state takes the chosen table, and
    // with none chosen it would turn him to the other end at once.
    resetVisitQueue();
    fsm.ChangeState<ThiefMoveTableState>();
    nextStealTime = Time::Elapsed() + stealTimeInterval;
    SendNotification(THIEF_CREATE, this);
    PlayShouAnim();
}

void ThiefCtrl::Update() {
    fsm.Update();
    // An interval of zero or less turns theft off. A paused or frozen thief does not steal, nor
    // does one who has reached his target.
    if (!paused && stealTimeInterval > 0 && Time::Elapsed() > nextStealTime && !CheckStealGold())
        StealGold();
}

bool ThiefCtrl::ChangeVisitQueue() {
    curPathType = curPathType == PathType::Big ? PathType::Small : PathType::Big;
    return resetVisitQueue();
}

// Small takes the lowest id; Big compares rooms first and ids second. With tables (room 1, id 2),
// (room 1, id 9) and (room 2, id 4), Small picks id 2 and Big picks id 4, not 9. With no tables
// the choice is null and the result false.
bool ThiefCtrl::resetVisitQueue() {
    const auto tables = TemptingTables(expand);
    const auto byId = [](const auto& ctrl) { return ctrl->pTable->id; };
    const auto byRoomAndId = [](const auto& ctrl) {
        return std::pair(ctrl->pTable->exhibition_room, ctrl->pTable->id);
    };
    const auto chosen = curPathType == PathType::Small ? std::ranges::min_element(tables, {}, byId)
                                                       : std::ranges::max_element(tables, {}, byRoomAndId);
    nextTable_ = chosen == tables.end() ? nullptr : *chosen;
    return bool(nextTable_);
}

void ThiefCtrl::SetPauseMove(bool pause) {
    if (pause)
        startPausedTime = Time::Elapsed();
    else if (paused)
        nextStealTime += Time::Elapsed() - startPausedTime;
    paused = pause;
}

void ThiefCtrl::Freeze() {
    SetPauseMove(true);
    animator->speed = 0;
}

void ThiefCtrl::Thaw() {
    // If the player went to a booth or the garden during the freeze, he stays paused, and the
    // producer resumes him on the player's return.
    if (!producer_->IsPlayerElsewhere())
        SetPauseMove(false);
    animator->speed = kAnimationSpeed;
}

void ThiefCtrl::StealGold() {
    // Set before the attempt, so a fruitless one also waits a full interval. It must also precede
    // the state change, whose freeze then adds its own length: an interval of 10 with a 2 second
    // freeze makes about 12.
    nextStealTime = Time::Elapsed() + stealTimeInterval;
    const int stolen = ExhibitionCtrl::Instance().StealGold(&GetNode(), ConfigInt(Const::KEY_THIEF_STEAL_GOLD_COUNT));
    if (stolen == 0)
        return;
    stealGoldCount += stolen;
    fsm.ChangeState<ThiefStealState>();
    if (hpBarCtrl)
        hpBarCtrl->upDateStealGold(stolen, TargetAmount());
    PlayStealVFX();
}

void ThiefCtrl::OnClick() {
    if (curHp <= 0)
        return;
    --curHp;
    PostSound("Play_HitThief");
    if (hpBarCtrl)
        hpBarCtrl->upDateHP(curHp, maxHp);
    if (curHp > 0)
        PlayHitVFX();
    else
        Die();
}

void ThiefCtrl::Die() {
    SetPauseMove(true);
    PlayDeadVFX();
    Vanish();
    // The node outlives the thief by 3 seconds so that the smoke can play. The producer still
    // holds him for that time, so no successor appears.
    GetNode().Destroy(kSmokeSeconds);
}

void ThiefCtrl::Hide() {
    Vanish();
    GetNode().Destroy();
}

void ThiefCtrl::Vanish() {
    // Disabled, he neither walks nor steals, whatever resumes him.
    SetEnabled(false);
    GetComponent<Collider2D>()->SetEnabled(false); // His smoke must not keep taps from the coins beneath it.
    animator->SetActive(false);
    if (SkeketonAni)
        SkeketonAni->SetActive(false);
    // Emptying the reference first means that a second call finds no bar to destroy.
    if (const auto bar = std::exchange(hpBarCtrl, nullptr))
        bar->GetNode().Destroy();
}

void ThiefCtrl::PlayShouAnim() {
    if (!SkeketonAni)
        return;
    SkeketonAni->SetActive(true);
    SkeketonAni->Reset();
    SkeketonAni->Play(0, "Anim1", Skeleton::Looping);
}

void ThiefCtrl::PlayHitVFX() {
    VFXTools::Play0013(vfx);
}

void ThiefCtrl::PlayDeadVFX() {
    VFXTools::Play0012(vfx);
    PostSound("Play_ThiefDead");
}

void ThiefCtrl::PlayStealVFX() {
    VFXTools::Play0014(vfx);
    if (!FishPondCtrl::Instance().isEnterFishPond)
        PostSound("Play_ThiefLaughing");
}

} // namespace Quorvane
