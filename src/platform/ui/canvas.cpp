#include "platform/ui/canvas.h"

#include "platform/core/services.h"
#include "platform/render/screen.h"
#include "platform/ui/effects.h"
#include "platform/ui/painter.h"
#include "platform/ui/pointer_router.h"

namespace Quorvane {

REGISTER_COMPONENT(Canvas);

namespace {

constexpr float kWorldPerScreenUnit = Canvas::kWorldHeight / Screen::kHeight;

template <class Visit>
void ForEachWidget(const Node& node, Visit visit) {
    for (const auto& component : node.ComponentList()) {
        // Every node has a rectangle, and a cast that fails is slow.
        if (!component->IsRunning() || &component->Type() == &ComponentType::Of<LayoutRect>())
            continue;
        if (auto* widget = dynamic_cast<Widget*>(component.get()))
            visit(*widget);
    }
}

bool IsSeen(const Node& node) {
    return node.IsActive() && node.LocalScale().x != 0 && node.LocalScale().y != 0;
}

} // namespace

void Canvas::OnCreate() {
    if (fillsScreen) {
        GetNode().Layout()->SetSize(Screen::Size());
        GetNode().SetLocalScale(kWorldPerScreenUnit);
    }
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    if (fillsScreen)
        Service<PointerRouter>().Add(*this);
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    if (auto* router = FindService<PointerRouter>())
        router->Remove(*this);
}

std::optional<Vec2> Canvas::ToLocal(Vec2 screenPoint, const Node& node) const {
    const glm::mat2 axes(node.LocalToWorld());
    if (!std::isnormal(glm::determinant(axes)))
        return std::nullopt;
    const Vec2 world = Vec2(GetNode().Position()) + (screenPoint - Screen::Size() / 2.0f) * kWorldPerScreenUnit;
    return glm::inverse(axes) * (world - Vec2(node.Position()));
}

Vec2 Canvas::ToScreen(Vec2 localPoint, const Node& node) const {
    return Vec2(node.ToWorld({localPoint, 0}) - GetNode().Position()) / kWorldPerScreenUnit + Screen::Size() / 2.0f;
}

Vec2 Canvas::ScreenPointOf(const Node& node) const {
    return ToScreen(node.Layout() ? node.Layout()->LocalRect().Center() : Vec2(0), node);
}

Ref<Node> Canvas::NodeAt(Vec2 screenPoint) const {
    return HitTree(GetNode(), screenPoint);
}

Ref<Node> Canvas::HitTree(Node& node, Vec2 screenPoint) const {
    const std::optional<Vec2> point = IsSeen(node) ? ToLocal(screenPoint, node) : std::nullopt;
    if (!point)
        return {};
    bool hidden = false;
    bool taken = false;
    ForEachWidget(node, [&](const Widget& widget) {
        hidden |= widget.HidesFromTap(*point);
        taken |= widget.TakesTap(*point);
    });
    if (hidden)
        return {};
    for (auto child = node.ChildList().rbegin(); child != node.ChildList().rend(); ++child) {
        if (const Ref<Node> hit = HitTree(**child, screenPoint))
            return hit;
    }
    return taken ? &node : nullptr;
}

void Canvas::Draw(DrawList& list) {
    Painter painter(list);
    if (fillsScreen)
        painter.restingPixelsPerUnit = list.Pixels().y / Screen::kHeight;
    PaintTree(GetNode(), painter, nullptr);
    while (!raised_.empty()) {
        const auto lowest = std::ranges::min_element(raised_, {}, &Raised::order);
        const Raised* raised = *lowest;
        raised_.erase(lowest);
        PaintTree(raised->GetNode(), painter, raised);
    }
}

void Canvas::PaintTree(const Node& node, Painter& painter, const Raised* beingRaised) {
    if (!IsSeen(node))
        return;
    widgets_.clear();
    ForEachWidget(node, [this](Widget& widget) { widgets_.push_back(&widget); });
    for (const Widget* widget : widgets_) {
        if (widget != beingRaised && typeid(*widget) == typeid(Raised)) {
            raised_.push_back(static_cast<const Raised*>(widget));
            return;
        }
    }

    Mat4 flattened = node.LocalToWorld();
    flattened[0].z = flattened[1].z = 0;
    flattened[3].z = GetNode().Position().z;
    const Painter::State before = painter.Current();
    painter.MoveTo(flattened);
    for (Widget* widget : widgets_)
        widget->Prepare(painter);
    for (Widget* widget : widgets_)
        widget->Paint(painter);
    for (const auto& child : node.ChildList())
        PaintTree(*child, painter, beingRaised);
    painter.Restore(before);
}

} // namespace Quorvane
