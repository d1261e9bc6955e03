/*
 * Plays the master's clips on numbered skeleton tracks, so that small gestures run over a lasting
 * pose. The base class finds the skeleton and seeds the random generator, and each figure then
 * starts its own clips. The dialogue figure waits for StartTalk, while the others begin as soon as
 * they are created.
 */
#include "guide/window/master_figures.h"

#include "guide/records/guide_rows.h"
#include "platform/animation/skeleton.h"
#include "platform/core/time.h"

namespace Quorvane {

REGISTER_COMPONENT(Anim_ShifuCtrl);
REGISTER_COMPONENT(Anim_ShiFUBangXuan);
REGISTER_COMPONENT(Anim_ShiFuAD);
REGISTER_COMPONENT(Anim_ShiFuXuanDing);

namespace {

// In a dialogue each movement has a track of its own.
constexpr int kMouthTrack = 1;
constexpr int kHandTrack = 2;
constexpr int kEyeTrack = 3;
constexpr int kLightTrack = 4;

constexpr float kEntranceSeconds = 1;
constexpr float kSweepSeconds = 1;
constexpr float kNodSeconds = 1.66f;
/// The mouth is told to stop this long before the voice ends, as it finishes its cycle first.
constexpr float kMouthLeadSeconds = 1.5f;
/// After making his choice he nods once in so many times, and otherwise points.
constexpr int kChoicesForOneNod = 5;

} // namespace

// An override has to call this before anything else, because it fills the skeleton and the
// generator that the figures use at once.
void MasterFigure::OnCreate() {
    skeleton = GetComponent<Skeleton>();
    random_.Seed(Time::Frame());
}

void Anim_ShifuCtrl::StartTalk(const PBeginnerGuide& row) {
    // Ends the gesture loop of an earlier talk, which would otherwise run beside the new one.
    StopAllRoutines();
    StartRoutine(BeginnerGuideAniCtrl());
    skeleton->Play(kMouthTrack, shuoHua, Skeleton::Looping);
    // A voice of 4 seconds has the mouth told to stop after 2.5.
    CallLater(row.sound_duration - kMouthLeadSeconds, Bind(this, &Anim_ShifuCtrl::StopTalk));
}

void Anim_ShifuCtrl::StopTalk() {
    skeleton->Play(kMouthTrack, shuoHua, Skeleton::Once);
}

void Anim_ShifuCtrl::IdleXiaoShi() {
    // The flag keeps a repeated call from starting the clip over. The gesture loop clears it
    // whenever the master is back in his idle pose.
    if (!std::exchange(shiFuXiaoShi, true))
        skeleton->Play(kPoseTrack, idleXiaoShi, Skeleton::Once);
}

Routine Anim_ShifuCtrl::BeginnerGuideAniCtrl() {
    skeleton->Play(kPoseTrack, chuChang, Skeleton::Once);
    co_await Seconds(kEntranceSeconds);
    // After the entrance, one round takes between 5.5 and 8 seconds: the three random waits plus
    // the fixed sweep.
    while (true) {
        skeleton->Play(kPoseTrack, idle, Skeleton::Looping);
        shiFuXiaoShi = false;
        co_await RandomSeconds(0.5f, 1);
        skeleton->Play(kHandTrack, zhiDian, Skeleton::Once);
        co_await RandomSeconds(1, 2);
        skeleton->Play(kEyeTrack, zhaYan, Skeleton::Once);
        co_await RandomSeconds(3, 4);
        skeleton->Play(kLightTrack, saoGuang, Skeleton::Once);
        co_await Seconds(kSweepSeconds);
    }
}

void Anim_ShiFUBangXuan::OnCreate() {
    MasterFigure::OnCreate();
    skeleton->Play(kPoseTrack, BX_Idle, Skeleton::Looping);
    StartRoutine(Idle());
}

Routine Anim_ShiFUBangXuan::Idle() {
    // BX_ZhiDian1 is listed twice and so fills two of the five places in the draw.
    const std::array gestures{BX_ZhiDian1, BX_ZhiDian1, BX_ZhiDian2, BX_YaoTou, BX_SaoGuang};
    while (true) {
        co_await RandomSeconds(2, 5);
        skeleton->Queue(kGestureTrack, gestures[random_.Range(0, int(gestures.size()))], Skeleton::Once);
    }
}

void Anim_ShiFuAD::OnCreate() {
    MasterFigure::OnCreate();
    skeleton->Play(kPoseTrack, BX_DianTou, Skeleton::Once);
    StartRoutine(Idle());
}

Routine Anim_ShiFuAD::Idle() {
    // The nod and the idle pose share a track, so the idle clip waits until the nod is over and
    // does not cut it short.
    co_await Seconds(kNodSeconds);
    skeleton->Play(kPoseTrack, BX_Idle, Skeleton::Looping);
    const std::array gestures{BX_ZhiDian1, BX_ZhiDian1, BX_ZhiDian2};
    while (true) {
        co_await RandomSeconds(1, 3);
        skeleton->Queue(kGestureTrack, gestures[random_.Range(0, int(gestures.size()))], Skeleton::Once);
    }
}

void Anim_ShiFuXuanDing::OnCreate() {
    MasterFigure::OnCreate();
    PlayXuanDingAnim();
}

void Anim_ShiFuXuanDing::PlayXuanDingAnim() {
    if (random_.Range(0, kChoicesForOneNod) == 1)
        skeleton->Play(kPoseTrack, XD_DianTou, Skeleton::Looping);
    else
        skeleton->Play(kGestureTrack, XD_ZhiDian1, Skeleton::Looping);
}

} // namespace Quorvane
