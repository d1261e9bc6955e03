/*
 * Moves a carving style with the finger and decides its fate when it is let go. Finger events
 * drive the drag, while the trigger colliders report contact through Overlap; either can change
 * the tint. OnDragEnd accepts the style into the window's list, puts it back or discards it, then
 * tells the other styles that a drop has happened. The window's list is what makes a style count
 * as placed, and the window must outlive the style.
 */
#include "workshop/carving/carve_style_ctrl.h"

#include <algorithm>

#include "foundation/const.h"
#include "foundation/ui/ui_helper.h"
#include "guide/beginner_guide_proxy.h"
#include "platform/input/finger_listening.h"
#include "platform/physics/collider_3d.h"
#include "platform/render/mesh_renderer.h"
#include "workshop/carving/carve_window.h"
#include "workshop/saw/sliced_stone.h"

namespace Quorvane {
namespace {

constexpr std::string_view kTintProperty = "Carve_Color";
/// A little further than the style hovers.
constexpr float kProbeLength = Const::SLICE_CARVE_LEN * 1.1f;
// Compared with a squared length: a move of 0.03 gives 0.0009 and is ignored, one of 0.04 gives
// 0.0016 and drags.
constexpr float kLeastSquaredMove = 0.001f;

constexpr GuideStep kStepsOnPlacing[] = {GuideStep::D_RUYI_COMMON_STYLE, GuideStep::D_RUYI_COMMON_STYLE2,
                                         GuideStep::D_RUYI_COMMON_STYLE3, GuideStep::D_RUYI_DRAG_COMMON_STYLE_END};

} // namespace

void CarveStyleCtrl::Init(Ref<UI_CarveLogic> window, const PCarveStyle& carveStyle, bool isExhibition) {
    carveLogic = window;
    CarveStyle = &carveStyle;
    IsExhibition = isExhibition;
    currentCamera = window->SlicedStone->workshopCamera;
}

void CarveStyleCtrl::OnCreate() {
    UIHelper::SetLayer(&GetNode(), Const::LAYER_CARVE_STYLE);
    meshRenderer = GetNode().FindInChildren<MeshRenderer>();
    // Kept so that RefreshTint can undo the red.
    origColor = meshRenderer->OwnMaterial().GetColor(kTintProperty);
    SetupCollision();
}

void CarveStyleCtrl::SetupCollision() {
    const Ref<Collider> meshCollider = meshRenderer->GetNode().AddComponent<MeshCollider>();
    const std::vector<Ref<Collider>> colliders = GetNode().FindAllInChildren<Collider>();
    // Without this the style's own colliders would touch one another and report an overlap
    // wherever it lay.
    Collider::IgnoreEachOther(colliders);
    for (const Ref<Collider>& collider : colliders) {
        // The mesh collider added above gets no trigger component; the others report to this
        // style.
        if (collider != meshCollider)
            collider->GetNode().AddComponent<CarveStyleCollider>()->Init(this);
    }
}

void CarveStyleCtrl::OnEnable() {
    ListenToFingers(this, &CarveStyleCtrl::HandeFingerDown, &CarveStyleCtrl::HandleFingerSet,
                    &CarveStyleCtrl::HandleFingerUp);
    // Any style's drop clears the overlap flag of every style that is enabled.
    ExNotify::Instance().RegisterNotify(STONE_DROP_CARVE_STYLE, &CarveStyleCtrl::OnStyleDropped, this);
}

void CarveStyleCtrl::OnDisable() {
    StopListeningToFingers(this);
    ExNotify::Instance().UnRegisterNotify(this);
}

void CarveStyleCtrl::Update() {
    // A second finger can finish the carving while the first still holds a style that is on no list.
    if (!carveLogic)
        GetNode().Destroy();
}

void CarveStyleCtrl::HandeFingerDown(const Finger& finger) {
    // A window over the face keeps the finger from it.
    if (!carveLogic || carveLogic->IsDragLocked() || finger.overUi)
        return;
    const auto hit =
        Physics::CastRay(currentCamera->ScreenToRay(finger.position), Physics::kUnlimited, Const::LAYER_CARVE_STYLE);
    // Every style hears each finger, so only the one whose own child was hit may start a drag.
    if (hit && hit->collider->GetNode().Parent().Get() == &GetNode()) {
        carveLogic->IsLockSytleDrag = true;
        OnBeginDrag();
    }
}

void CarveStyleCtrl::HandleFingerSet(const Finger& finger) {
    if (dragging && glm::dot(finger.Delta(), finger.Delta()) > kLeastSquaredMove)
        OnDrag(finger.Delta());
}

void CarveStyleCtrl::HandleFingerUp(const Finger&) {
    if (!dragging || !carveLogic)
        return;
    carveLogic->IsLockSytleDrag = false;
    OnDragEnd();
}

void CarveStyleCtrl::OnBeginDrag() {
    dragging = true;
    // Taken at the start of each drag, so a failed move returns a placed style to its last spot.
    dragBeginPosition = GetNode().Position();
    RefreshTint();
}

void CarveStyleCtrl::OnDrag(Vec2 screenDelta) {
    // The screen point carries the depth along, and only x and y change, so the style keeps its
    // distance from the camera. A finger move of 10 shifts it by 12.
    const Vec3 onScreen = currentCamera->WorldToScreen(GetNode().Position());
    GetNode().SetPosition(currentCamera->ScreenToWorld(onScreen + Vec3(screenDelta * Sensitivity, 0)));
    RefreshTint();
}

void CarveStyleCtrl::OnDragEnd() {
    dragging = false;
    // A style already placed goes back when it overlaps something, while a new one is thrown away.
    // Off the face both are thrown away. What remains is valid: a new style is accepted, and a
    // placed one just stays where it was dropped.
    if (overlap && IsPlaced()) {
        GoBackStartPosition();
    } else if (overlap) {
        Log::Info("与边界重叠，丢弃");
        Discard();
    } else if (!IsOverFace()) {
        Log::Info("在剖面外，丢弃");
        Discard();
    } else if (!IsPlaced()) {
        Accept();
    }
    // Sent whatever the outcome, and only after `overlap` has been read, because the listeners
    // clear that flag.
    SendNotification(STONE_DROP_CARVE_STYLE);
}

void CarveStyleCtrl::Accept() {
    // Appended before the notification, since the window takes the last style in the list as the
    // new one.
    carveLogic->CarveStyleList.emplace_back(this);
    SendNotification(STONE_CARVE_LIST_CHANGED, true);
    for (const GuideStep step : kStepsOnPlacing)
        BeginnerGuideProxy::Instance().CheckGuide(step, {this});
}

void CarveStyleCtrl::Discard() {
    // A style that was never accepted is not in the list, so the window hears of a removal only
    // when its total must change.
    if (std::erase(carveLogic->CarveStyleList, Ref(this)) > 0)
        SendNotification(STONE_CARVE_LIST_CHANGED, false);
    UIHelper::ShowTips("请放置在原石范围内");
    // Hidden at once, or it would touch its neighbours once more and leave them red for good.
    SetActive(false);
    GetNode().Destroy();
}

void CarveStyleCtrl::Overlap(bool isOverlapping) {
    // Triggers may repeat the same state; only a change needs a new tint.
    if (std::exchange(overlap, isOverlapping) != isOverlapping)
        RefreshTint();
}

bool CarveStyleCtrl::IsPlaced() const {
    return std::ranges::any_of(carveLogic->CarveStyleList, [this](const auto& style) { return style.Get() == this; });
}

bool CarveStyleCtrl::IsOverFace() const {
    const Vec3 position = GetNode().Position();
    // Probes against the style's forward direction, towards the stone; no hit within the probe's
    // length means that the style is off the face.
    return Physics::CastLine(position, position - GetNode().Forward() * kProbeLength, Const::LAYER_STONE).has_value();
}

void CarveStyleCtrl::RefreshTint() {
    meshRenderer->OwnMaterial().SetColor(kTintProperty, overlap || !IsOverFace() ? kRed : origColor);
}

// The stone's own layer is absent because lying over it is required, and IsOverFace tests that
// with its ray.
LayerMask CarveStyleCollider::Layers() const {
    return {Const::LAYER_CARVE_STYLE, Const::LAYER_STONE_CRACK, Const::LAYER_STONE_EDGE};
}

} // namespace Quorvane
