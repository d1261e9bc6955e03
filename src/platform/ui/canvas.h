#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/drawable.h"

namespace Quorvane {

class Painter;
class Raised;
class Widget;

/// The root of a tree of widgets, which it draws parents first and in the order of siblings. It lies upright in the
/// world's XY plane and flattens all that is on it. Sprites and particles on its layer are drawn over it when their
/// sorting order is higher.
class Canvas final : public Drawable {
public:
    static constexpr bool kNeedsLayoutRect = true;
    /// The height in the world of a canvas that fills the screen.
    static constexpr float kWorldHeight = 10;

    /// The node of the frontmost widget that takes a tap at a screen point.
    Ref<Node> NodeAt(Vec2 screenPoint) const;
    /// The same among the widgets under one node of the canvas, as if there were no others.
    Ref<Node> NodeAt(Node& under, Vec2 screenPoint) const { return HitTree(under, screenPoint); }
    /// The screen point of the middle of a node's rectangle.
    Vec2 ScreenPointOf(const Node& node) const;
    /// A screen point in a node's own space; none while the node is scaled to nothing.
    std::optional<Vec2> ToLocal(Vec2 screenPoint, const Node& node) const;
    Vec2 ToScreen(Vec2 localPoint, const Node& node) const;

    void Draw(DrawList& list) override;

    /// Leaves the node, and all that is under it, out of the picture until every picture that it shows can be drawn,
    /// so that a window never shows with pieces missing while its pages load, but never in the canvas's first picture;
    /// and for a second at the most, in case a
    /// camera's picture that it shows is never drawn. Once it has been left out of a picture, a tap that lands on it
    /// goes to its root, and so to none of its buttons and to nothing under it.
    void Hold(Node& node);
    bool Holds(const Node& node) const;

    /// Gives its node the screen's size, and the scale that makes it `kWorldHeight` tall. Such a canvas takes taps,
    /// as seen by an orthographic camera of half that size that looks at its middle. Any other is only a picture.
    bool fillsScreen = true;

    COMPONENT_FIELDS(Drawable, fillsScreen)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void PaintTree(const Node& node, Painter& painter, const Raised* beingRaised);
    void PaintRaised(Painter& painter);
    /// What painting the held node would draw with.
    std::vector<std::shared_ptr<Texture>> PicturesOf(const Node& node, const DrawList& like);
    Ref<Node> HitTree(Node& node, Vec2 screenPoint) const;
    /// Holds it, and has left it out of a picture.
    bool HoldsPainted(const Node& node) const;

    /// Met while painting, and put off until the rest is done.
    std::vector<const Raised*> raised_;
    /// Those of the node that is being painted.
    std::vector<Widget*> widgets_;

    struct Held {
        Ref<Node> node;
        std::shared_ptr<bool> ready;
        int paintings = 0;
    };
    /// The node's hold while it waits, or null.
    const Held* HoldOf(const Node& node) const;

    std::vector<Held> held_;
    /// A held node's picture, which is never drawn.
    DrawList unseen_;
    /// The held node that is being painted there, or whose widgets are being tried for a tap.
    const Node* paintingHeld_ = nullptr;
    mutable const Node* hittingHeld_ = nullptr;
    bool drawnBefore_ = false;
};

} // namespace Quorvane
