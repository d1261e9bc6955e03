/*
 * Turns one part by a fixed angle in each frame and fades a light up and down, starting from the
 * opacity it already has. Either part may be absent.
 */
#include "foundation/decorations/stone_pagoda_ani.h"

#include "platform/core/time.h"

namespace Quorvane {
namespace {

constexpr float kDegreesPerFrame = 1.5f;

} // namespace

REGISTER_COMPONENT(StonePagodaAni);

void StonePagodaAni::OnStart() {
    if (TwinkleSp)
        UI_Alpha = TwinkleSp->color.a;
}

void StonePagodaAni::Update() {
    if (RotatorSp)
        RotatorSp->RotateWorld(-kUp, kDegreesPerFrame);
    if (!TwinkleSp)
        return;

    UI_Alpha += speed * Time::Delta();
    if (speed > 0 && UI_Alpha >= 1)
        speed = -1;
    // Turning sets the speed to 1 or -1, so each full fade from then on takes about a second.
    if (speed < 0 && UI_Alpha < 0)
        speed = 1;
    TwinkleSp->color.a = UI_Alpha;
}

} // namespace Quorvane
