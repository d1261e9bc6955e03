#include "platform/render/paint_brush.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/physics/collider_3d.h"
#include "platform/render/paintable.h"

namespace Quorvane {
namespace {

/// In screen units. A quick stroke is filled in with dabs, so that it leaves no gaps.
constexpr float kDabSpacing = 24;
constexpr int kMostDabsInFrame = 8;

} // namespace

REGISTER_COMPONENT(PaintBrush);

float PaintBrush::ShareLeft() const {
    return rubbed_ ? rubbed_->ShareLeft() : 1;
}

void PaintBrush::Update() {
    const Finger* finger = Service<Input>().OnlyFinger();
    if (!finger)
        return;
    const int dabs =
        std::min(static_cast<int>(std::ceil(glm::length(finger->Delta()) / kDabSpacing)), kMostDabsInFrame);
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
