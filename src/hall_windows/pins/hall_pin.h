#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

/// How much of its size a widget over the hall loses when the camera is zoomed right out.
inline constexpr float kUsualZoomShrink = 0.5f;

/// The point of a widget's plane that is seen over a point of the hall.
std::optional<Vec3> PointOverHall(const Node& widget, Vec3 hallPoint);

/// The scale of a widget over the hall at the camera's present zoom.
float HallZoomScale(float shrink = kUsualZoomShrink);

/// Puts a widget over a point of the hall, and scales it with the zoom.
void PinOverHall(Node& widget, Vec3 hallPoint);

/// A shown copy of one of a window's hidden templates.
Ref<Node> ShowCopy(const Node& source, Ref<Node> parent);

/// Keeps a widget over an object of the hall.
class UI_SuoDingWZ final : public Component {
public:
    /// Places it `offset` below the target. One that follows sits on the target itself from then on.
    void Init(Ref<Node> target, bool follow, float offset);

private:
    void LateUpdate() override;

    Ref<Node> tableCtrl;
    bool Updat = false;
};

} // namespace Quorvane
