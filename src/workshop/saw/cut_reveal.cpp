/*
 * Triggers the view's swing and plays a timed copy of the jade or the rock effect;
 * SlicedStone::Init must have set SliceSuccess first.
 */
#include "workshop/saw/cut_reveal.h"

#include "platform/animation/animator.h"
#include "platform/render/material.h"
#include "platform/render/particles.h"
#include "workshop/effect_copy.h"
#include "workshop/saw/sliced_stone.h"

namespace Quorvane {
namespace {

constexpr float kEffectSeconds = 8;
constexpr float kWhiteInLight = 0.3f;

/// The light that shines through jade: its hue, however dark the stone itself is.
Color LightOf(const Material& face) {
    const Color body = face.GetColor("LieFeng_YanSe");
    // Scales the brightest channel to 1, and the 0.01 floor keeps black from dividing by zero:
    // (0.2, 0.4, 0.1) becomes (0.5, 1, 0.25), and with the white (0.65, 1, 0.475).
    const float peak = std::max({body.r, body.g, body.b, 0.01f});
    return Lerp(Color{body.r / peak, body.g / peak, body.b / peak}, kWhite, kWhiteInLight);
}

} // namespace

REGISTER_COMPONENT(CutReveal);

void CutReveal::Play(const SlicedStone& half) {
    view->SetTrigger("Reveal");

    const Ref<Node> effect = PlayCopyOf(half.SliceSuccess ? jadeLight : rockDust, kEffectSeconds);
    if (!half.SliceSuccess)
        return;
    for (const Ref<Particles>& layer : effect->FindAllInChildren<Particles>()) {
        // Layers that bring their own tints keep them.
        if (layer->tints.empty())
            layer->tints = {LightOf(*half.hullCoreMaterial)};
    }
}

} // namespace Quorvane
