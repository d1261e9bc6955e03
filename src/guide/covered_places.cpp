#include "foundation/ui/ui_base.h"
#include "foundation/ui/ui_manager.h"
#include "guide/beginner_guide_proxy.h"
#include "guide/records/guide_rows.h"
#include "platform/render/camera.h"

// A step that points at a place waits while a window that it does not point into lies over that place: the guide's
// screen would take every tap but the circle's, so the player could neither see the place nor close that window.
namespace Quorvane {
namespace {

bool PointsAtPlace(const PBeginnerGuide& step) {
    return step.type == PBeginnerGuide::kTap || step.type == PBeginnerGuide::kDragTargetUp ||
           step.type == PBeginnerGuide::kDragTarget;
}

/// The window that the step points into: that of its widget, or for a place in a scene, the area's own window, which
/// every other opens over and whose widgets stand on the scene's places.
Ref<Node> WindowPointedInto(const ArgList& args, const std::vector<Ref<Node>>& windows) {
    const Ref<Node> target = args.empty() ? nullptr : args[0].As<Ref<Node>>();
    if (const Ref<UIBase> window = target ? target->FindInParents<UIBase>() : nullptr)
        return &window->GetNode();
    return windows.empty() ? nullptr : windows.back();
}

/// The guide's own window is left out: that of the step before may still be on the screen until the frame ends.
std::vector<Ref<Node>> WindowsBesideTheGuide() {
    std::vector<Ref<Node>> windows = UIManager::Instance().WindowsFrontFirst();
    std::erase_if(windows, [](const Ref<Node>& window) { return window->Name() == Wnd::BeginnerGuide; });
    return windows;
}

bool IsCoveredAt(Vec3 position, const Ref<Node>& pointedInto, const std::vector<Ref<Node>>& windows) {
    const UIManager& ui = UIManager::Instance();
    const Vec2 onScreen = ui.UICamera()->WorldToScreen(position);
    const auto covering =
        std::ranges::find_if(windows, [&](const Ref<Node>& window) { return ui.TakesTapAt(*window, onScreen); });
    return covering != windows.end() && *covering != pointedInto;
}

} // namespace

bool BeginnerGuideProxy::HoldsWhileCovered(const PBeginnerGuide& step, Vec3 position, const ArgList& args) {
    if (!PointsAtPlace(step))
        return false;
    const std::vector<Ref<Node>> windows = WindowsBesideTheGuide();
    const Ref<Node> window = WindowPointedInto(args, windows);
    if (!IsCoveredAt(position, window, windows))
        return false;
    if (heldSteps.insert(step.id).second)
        StartRoutine(AskWhenUncovered(step.id, position, window));
    return true;
}

Routine BeginnerGuideProxy::AskWhenUncovered(int stepId, Vec3 position, Ref<Node> window) {
    co_await Until(
        [=, this] { return !window || (!IsCoveredAt(position, window, WindowsBesideTheGuide()) && !InGuide()); });
    heldSteps.erase(stepId);
    // Once the player has left what the step pointed into, it is forgotten as a refused request is.
    if (window)
        CheckGuide(static_cast<GuideStep>(stepId), lastRequests[stepId]);
}

} // namespace Quorvane
