/*
 * Turns the screen movement of a finger or its glide into a move of the camera over a plane, by
 * comparing the points that rays through the screen hit. A correction then brings the seen
 * rectangle back into the area. The position left behind is compared in the next frame, so a move
 * made elsewhere cancels the remaining glide and enforcement.
 */
#include "platform/input/camera_drag.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace Quorvane {

REGISTER_COMPONENT(CameraDrag);

namespace {

constexpr float kFriction = 7;
constexpr float kZoomSettleSeconds = 1;

} // namespace

void CameraDrag::OnCreate() {
    camera_ = GetComponent<Camera>();
}

void CameraDrag::LateUpdate() {
    const bool movedByOthers = GetNode().Position() != leftAt_;
    if (movedByOthers || !camera_->IsEnabled()) {
        glide_.Stop();
        watchSeconds_ = 0;
    }
    if (camera_->IsEnabled()) {
        const Vec2 step = ScreenStep();
        const Vec2 centre = Screen::Size() / 2.0f;
        watchSeconds_ = Service<Input>().PinchRatio() != 1 ? kZoomSettleSeconds : watchSeconds_ - Time::UnscaledDelta();
        // The points are subtracted in reverse because the camera goes against the finger: a drag
        // to the right moves it left, and the scene stays under the finger.
        if (step != Vec2(0))
            MoveBy(PointUnder(centre) - PointUnder(centre + step));
        if (step != Vec2(0) || watchSeconds_ > 0)
            KeepInArea();
    }
    leftAt_ = GetNode().Position();
}

Vec2 CameraDrag::ScreenStep() {
    const Input& input = Service<Input>();
    const Finger* finger = input.OnlyFinger();
    if (input.Fingers().empty() || (finger && finger->lifted))
        return glide_.Coast(Time::UnscaledDelta(), kFriction);
    if (!finger || finger->beganOverUi || !finger->dragged) {
        glide_.Stop();
        return Vec2(0);
    }
    glide_.Follow(finger->Delta(), Time::UnscaledDelta());
    return finger->Delta();
}

void CameraDrag::KeepInArea() {
    Rect seen{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        const Vec2 point = PointUnder(corner * Screen::Size());
        seen = {glm::min(seen.min, point), glm::max(seen.max, point)};
    }
    // These bound the shift that keeps the picture inside. With an area from -10 to 10 and a view
    // from 6 to 12 they are -16 and -2, so the nearest to zero, -2, is taken. A view from -15 to
    // 13 gives 5 and -3, and their mean, 1, centres it.
    const Vec2 least = areaMin - seen.min;
    const Vec2 most = areaMax - seen.max;
    // A picture that is larger than the area is centred on it.
    const auto correction = [](float low, float high) {
        return low <= high ? std::clamp(0.0f, low, high) : (low + high) / 2;
    };
    MoveBy({correction(least.x, most.x), correction(least.y, most.y)});
}

void CameraDrag::MoveBy(Vec2 step) {
    GetNode().SetPosition(GetNode().Position() + (overGround ? Vec3(step.x, 0, step.y) : Vec3(step, 0)));
}

Vec2 CameraDrag::PointUnder(Vec2 screenPoint) const {
    const Ray ray = camera_->ScreenToRay(screenPoint);
    const int across = overGround ? 1 : 2;
    const Vec3 point = ray.At(-DivideOrZero(ray.origin, ray.direction)[across]);
    return {point.x, overGround ? point.z : point.y};
}

} // namespace Quorvane
