/*
 * Turns ray casts along the blade into begin and complete calls on the saw. On each update
 * EdgeCollider measures a stone within reach, then tests the line through it: the first hit begins
 * the cut, and the first miss after that completes it. Drag notices cover a stone that rises past
 * the edge without a hit.
 */
#include "workshop/saw/edge_collider.h"

#include "foundation/const.h"
#include "foundation/notify/ex_notify.h"
#include "platform/physics/collider_3d.h"
#include "workshop/saw/stone_saw.h"

namespace Quorvane {
namespace {

/// A stone that gets this high unnoticed has jumped the edge.
constexpr float kForcedCutHeight = 0.04f;

} // namespace

REGISTER_COMPONENT(EdgeCollider);

void BladeLine::MeasureStone(const Node& edge, Vec3 farSide) {
    if (startPoint)
        return;
    // One ray finds the near side, the other comes back from `farSide` to find the far one. If the
    // hits are 0.05 apart, the line starts 0.05 behind the edge; unless both hit, nothing is
    // stored and the next call tries again.
    const Vec3 position = edge.Position();
    const std::optional<RayHit> entry = Physics::CastLine(position, EndOf(edge), Const::LAYER_STONE);
    if (!entry)
        return;
    if (const std::optional<RayHit> exit = Physics::CastLine(position + farSide, position, Const::LAYER_STONE))
        startPoint = position - edge.Forward() * glm::distance(entry->point, exit->point);
}

bool BladeLine::MeetsStone(const Node& edge) const {
    return startPoint && Physics::CastLine(*startPoint, EndOf(edge), Const::LAYER_STONE);
}

void EdgeCollider::OnCreate() {
    electricSaw = GetNode().FindInParents<StoneSaw>();
}

void EdgeCollider::OnEnable() {
    ExNotify::Instance().RegisterNotify(STONE_MOVE_DRAG, &EdgeCollider::OnStoneDragged, this);
}

void EdgeCollider::OnDisable() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void EdgeCollider::Update() {
    MeasureStone(GetNode(), GetNode().Forward());
    if (MeetsStone(GetNode())) {
        if (!std::exchange(enter, true)) {
            electricSaw->OnBeginSlice();
            Log::Info("开始锯石头");
        }
        return;
    }

    // Forgotten here so that the next stone is measured for its own depth.
    startPoint.reset();
    if (std::exchange(enter, false)) {
        electricSaw->OnCompleteSlice();
        Log::Info("结束锯石头");
    }
}

void EdgeCollider::OnStoneDragged(const NotifyArgs& args) {
    const std::optional<float> height = args.Args.As<float>();
    // While `enter` is set, Update will complete the cut itself. A height of exactly 0.04 does not
    // force one.
    if (enter || !height || *height <= kForcedCutHeight)
        return;
    electricSaw->OnBeginSlice();
    electricSaw->OnCompleteSlice();
    Log::Info("强制结束锯石头");
}

} // namespace Quorvane
