/*
 * Advances a frame index on a repeating call, while Update shows the frame at that index. Play
 * sets the mode and schedules StepFrame, which moves the index forwards or there and back until
 * StopStepping cancels the call.
 */
#include "foundation/effects/animation_2d.h"

#include <algorithm>

#include "platform/render/sprite_renderer.h"

namespace Quorvane {

REGISTER_COMPONENT(Animation2D);

void Animation2D::OnCreate() {
    spriteRenderer = GetComponent<SpriteRenderer>();
    if (automaticallyStart)
        Play(autoStartReverse, autoStartLoop, false);
}

void Animation2D::Play(bool thereAndBack, bool repeat, bool restart) {
    reverse = thereAndBack;
    loop = repeat;
    paused = false;
    // Drops the steps of an earlier Play, which would otherwise run alongside the new ones.
    CancelCalls();
    if (restart)
        id = 0;
    CallRepeating(startIn, speed, [this] { StepFrame(); });
}

void Animation2D::PlayAt(float rate, bool repeat) {
    const int frame = static_cast<int>(static_cast<float>(frames.size()) * rate);
    // With 10 frames, a rate of 0.5 gives frame 5, and 1 gives 10, which is cut to 9. Without
    // frames the result is 0.
    id = static_cast<uint16_t>(std::max(0, std::min(frame, LastFrame())));
    Play(false, repeat, false);
}

void Animation2D::Update() {
    // LastFrame is -1 when there are no frames, so this also keeps an empty list from being
    // indexed.
    if (isPlaying && spriteRenderer && id <= LastFrame())
        spriteRenderer->sprite = frames[id];
}

void Animation2D::StepFrame() {
    isPlaying = !paused;
    // The repeating call goes on during a pause, so Resume needs only to clear the flag.
    if (paused)
        return;
    if (reverse)
        StepThereAndBack();
    else
        StepForwards();
}

void Animation2D::StepForwards() {
    if (id < LastFrame())
        ++id;
    else if (loop)
        id = 0;
    else
        StopStepping();
}

// Turning round takes a step of its own, so the frames at both ends show twice as long.
void Animation2D::StepThereAndBack() {
    if (!reversing) {
        if (id < LastFrame())
            ++id;
        else
            reversing = true;
    } else if (id > 0) {
        --id;
    } else {
        reversing = false;
        if (!loop)
            StopStepping();
    }
}

void Animation2D::StopStepping() {
    isPlaying = false;
    CancelCalls();
}

} // namespace Quorvane
