/*
 * Takes hold of the booth's current stone and turns the speed of its drag into vibration and
 * cutting noise. Two flags carry the sound's state between calls: playAudio blocks a second start,
 * and audioStopping lets one still spell book a single delayed stop.
 */
#include "workshop/saw/stone_saw.h"

#include "foundation/sound/sound_manager.h"
#include "foundation/vibrator.h"
#include "stone/booth/booth_manager.h"
#include "stone/booth/stone_item_ctrl.h"
#include "workshop/saw/drag_stone.h"

namespace Quorvane {
namespace {

constexpr float kStopAudioDelay = 0.2f;

} // namespace

void StoneSaw::GripStone() {
    stoneCtrl = BoothManager::Instance().CurrentStoneCtrl();
    stoneCtrl->RotateStone->SetEnabled(false);
    stoneCtrl->DragStone->LockForward = true;
    stoneCtrl->DragStone->OnMoving = Bind(this, &StoneSaw::OnStoneMoving);
}

void StoneSaw::ReleaseStone() {
    PostSound("Play_JuTaiDaiJi");
    playAudio = false;
    audioStopping = false;
    if (stoneCtrl)
        stoneCtrl->DragStone->OnMoving = nullptr;
}

void StoneSaw::OnStoneMoving(float speed) {
    if (speed > kStillSpeed) {
        Vibrator::Trigger();
        if (!std::exchange(playAudio, true)) {
            audioStopping = false;
            PostSound("Play_QieShiTou");
        }
    } else if (playAudio && !std::exchange(audioStopping, true)) {
        // A move within the delay does not cancel this call. ReleaseStone does, by clearing
        // audioStopping, so that StopAudio then finds nothing to do.
        CallLater(kStopAudioDelay, Bind(this, &StoneSaw::StopAudio));
    }
}

// The sound ends by itself; this only lets the next move start it again.
void StoneSaw::StopAudio() {
    if (std::exchange(audioStopping, false))
        playAudio = false;
}

} // namespace Quorvane
