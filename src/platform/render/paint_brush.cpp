#include "platform/render/paint_brush.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/collider_3d.h"
#include "platform/render/paintable.h"

namespace Quorvane {
namespace {

/// In screen units. A quick stroke is filled in with dabs, so that it leaves no gaps.
constexpr float kDabSpacing = 24;
/// In a frame of a sixtieth of a second; a longer frame has room for as many as the short ones that it stands for, so
/// that a slow machine polishes as much for the same rubbing.
constexpr int kMostDabsInFingerFrame = 8;

} // namespace

REGISTER_COMPONENT(PaintBrush);

float PaintBrush::ShareLeft() const {
    return rubbed_ ? rubbed_->ShareLeft() : 1;
}

void PaintBrush::Update() {
    const Finger* finger = Service<Input>().OnlyFinger();
    if (!finger)
        return;
    const auto most = std::max(1, static_cast<int>(std::lround(kMostDabsInFingerFrame * Time::FingerFrames())));
    const int dabs = std::min(static_cast<int>(std::ceil(glm::length(finger->Delta()) / kDabSpacing)), most);
    for (int dab = 1; dab <= dabs; ++dab)
        RubAt(Lerp(finger->lastPosition, finger->position, static_cast<float>(dab) / static_cast<float>(dabs)));
}

void PaintBrush::RubAt(Vec2 screenPoint) {
    const auto hit = Physics::CastRay(camera->ScreenToRay(screenPoint), Physics::kUnlimited, layers);
    if (const Ref<Paintable> paintable = hit ? hit->collider->GetComponent<Paintable>() : nullptr) {
        paintable->Erase(hit->uv);
        rubbed_ = paintable;
    }
}

} // namespace Quorvane
