/*
 * Turns a path into a node, and a node into the point where a finger would land. FindTarget
 * searches the open window that the first step names, or else the roots of the current world, and
 * prefers shown nodes to hidden ones. WhyUnreachable takes the point from ScreenPointOf and asks
 * the pointer router what lies there; TapPointOf and TappableWidgets rest on its answer. Target
 * and TapPointOf throw a DriveError where FindTarget and WhyUnreachable report through their
 * result.
 */
#include "drive/targets.h"

#include <deque>

#include "drive/driver.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/text.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/text.h"

namespace Quorvane {
namespace {

using NodeList = std::vector<std::unique_ptr<Node>>;

/// The nodes of that name at any depth: the active ones first, and among them the nearest.
std::vector<Ref<Node>> NodesNamed(const NodeList& top, std::string_view name) {
    // The search goes breadth first: the children of each node join the back of the queue, so
    // nearer matches are found earlier. The partition has to be stable to keep that order within
    // the shown and the hidden.
    std::vector<Ref<Node>> found;
    for (std::deque<const NodeList*> levels = {&top}; !levels.empty(); levels.pop_front()) {
        for (const auto& node : *levels.front()) {
            if (node->Name() == name)
                found.emplace_back(*node);
            levels.push_back(&node->ChildList());
        }
    }
    std::ranges::stable_partition(found, IsShown);
    return found;
}

std::vector<Ref<Node>> Matches(const NodeList& top, std::string_view step) {
    const size_t mark = step.rfind('#');
    const std::optional<int> index = mark == std::string_view::npos ? std::nullopt : TryParseInt(step.substr(mark + 1));
    if (!index)
        return NodesNamed(top, step);

    std::vector<Ref<Node>> all = NodesNamed(top, step.substr(0, mark));
    for (const auto& child : top) {
        if (mark == 0 && child->IsActive())
            all.emplace_back(*child);
    }
    // The index counts from 0, so with two matches "Name#1" is the last and "Name#2" finds
    // nothing.
    return *index >= 0 && *index < std::ssize(all) ? std::vector{all[*index]} : std::vector<Ref<Node>>();
}

// Tries each match of the first step in turn. If the first of two nodes "A" holds a hidden "B" and
// the second a shown one, "A/B" gives the second. The first hidden result is kept for when no
// shown one turns up.
Ref<Node> Follow(const NodeList& top, std::span<const std::string> steps) {
    Ref<Node> hidden;
    for (const Ref<Node>& match : Matches(top, steps.front())) {
        const Ref<Node> found = steps.size() == 1 ? match : Follow(match->ChildList(), steps.subspan(1));
        if (IsShown(found))
            return found;
        hidden = hidden ? hidden : found;
    }
    return hidden;
}

bool IsWidget(const Node& node) {
    const Ref<Canvas> canvas = node.FindInParents<Canvas>();
    return canvas && canvas->fillsScreen;
}

} // namespace

Ref<Node> FindTarget(std::string_view path) {
    const std::vector<std::string> steps = Split(path, '/');
    // A window that has just closed lingers until its frame ends, under the name of the one that replaces it.
    if (const Ref<Node> window = UIManager::Instance().FindWnd(steps.front()))
        return steps.size() == 1 ? window : Follow(window->ChildList(), std::span(steps).subspan(1));
    // Reached only when no window has the name of the first step; a path that fails inside an open
    // window is not tried again from the roots.
    return Follow(World::Current().Roots(), steps);
}

Node& Target(std::string_view path) {
    const Ref<Node> node = FindTarget(path);
    if (!node)
        throw DriveError(fmt::format("there is no \"{}\"", path));
    return *node;
}

bool IsShown(Ref<Node> node) {
    return node && node->IsActiveInScene() && node->Scale().x != 0;
}

Ref<Camera> CameraShowing(const Node& node) {
    Ref<Camera> best;
    for (const Ref<Camera>& camera : World::Current().FindComponents<Camera>()) {
        const bool showsIt =
            camera->IsRunning() && !camera->overlay && !camera->target && camera->cullingMask.Contains(node.GetLayer());
        // With equal depths the camera found later wins.
        if (showsIt && (!best || camera->depth >= best->depth))
            best = camera;
    }
    return best;
}

Vec2 ScreenPointOf(const Node& node) {
    if (IsWidget(node) && node.Layout())
        return node.FindInParents<Canvas>()->ScreenPointOf(node);
    const Ref<Camera> camera = IsWidget(node) ? UIManager::Instance().UICamera() : CameraShowing(node);
    if (!camera)
        throw DriveError(fmt::format("no camera shows \"{}\"", node.Path()));
    return camera->WorldToScreen(node.Position());
}

std::optional<std::string> WhyUnreachable(const Node& node) {
    if (!IsShown(const_cast<Node*>(&node)))
        return "is hidden";
    const Vec2 point = ScreenPointOf(node);
    if (!Rect{Vec2(0), Screen::Size()}.Contains(point))
        return fmt::format("is off the screen, at {:.0f} {:.0f}", point.x, point.y);

    const PointerRouter& router = Service<PointerRouter>();
    const Ref<Node> hit = router.NodeAt(point);
    const Ref<Node> clicked = router.ClickTargetAt(point);
    // Where the router finds nothing, a node of the scene is free to be tapped, but a widget
    // should have been hit itself.
    if (!hit)
        return IsWidget(node) ? std::optional<std::string>("takes no taps") : std::nullopt;
    // A hit on something inside the node counts, such as the label of a button, and so does a
    // click target that encloses the node.
    if (hit->IsWithin(node) || (clicked && node.IsWithin(*clicked)))
        return std::nullopt;
    return fmt::format("is covered by \"{}\"", hit->Path());
}

Vec2 TapPointOf(const Node& node) {
    if (const std::optional<std::string> why = WhyUnreachable(node))
        throw DriveError(fmt::format("\"{}\" {}", node.Path(), *why));
    return ScreenPointOf(node);
}

std::vector<Ref<Node>> TappableWidgets() {
    std::vector<Ref<Node>> widgets;
    for (const Ref<Widget>& widget : World::Current().FindComponents<Widget>()) {
        Node& node = widget->GetNode();
        if (dynamic_cast<ClickHandler*>(widget.Get()) && IsWidget(node) && !WhyUnreachable(node))
            widgets.emplace_back(node);
    }
    return widgets;
}

std::string TextOf(const Node& node) {
    std::vector<std::string> texts;
    // Empty texts are left out, as joining them would double the blanks.
    for (const Ref<Text>& text : node.FindAllInChildren<Text>()) {
        if (!text->GetText().empty())
            texts.push_back(text->GetText());
    }
    return Join(texts, " ");
}

} // namespace Quorvane
