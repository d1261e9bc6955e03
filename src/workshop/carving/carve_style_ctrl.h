#pragma once

#include "workshop/touch_trigger.h"

namespace Quorvane {

class Camera;
class MeshRenderer;
class UI_CarveLogic;
struct Finger;
struct NotifyArgs;
struct PCarveStyle;

/// A carving style that hovers before the cut face. It is accepted where it lies over the face and touches neither the
/// rim, a crack nor another style; anywhere else it is red.
class CarveStyleCtrl final : public Component {
public:
    void Init(Ref<UI_CarveLogic> window, const PCarveStyle& carveStyle, bool isExhibition);

    void OnBeginDrag();
    bool IsDragged() const { return dragging; }
    void Overlap(bool isOverlapping);

    Ref<UI_CarveLogic> carveLogic;
    const PCarveStyle* CarveStyle = nullptr;
    bool IsExhibition = false;

    /// How far it moves on the screen for each unit that the finger moves.
    static constexpr float Sensitivity = 1.2f;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void SetupCollision();

    void HandeFingerDown(const Finger& finger);
    void HandleFingerSet(const Finger& finger);
    void HandleFingerUp(const Finger& finger);
    void OnStyleDropped(const NotifyArgs&) { Overlap(false); }

    void OnDrag(Vec2 screenDelta);
    void OnDragEnd();
    void GoBackStartPosition() { GetNode().SetPosition(dragBeginPosition); }
    void Accept();
    void Discard();

    bool IsPlaced() const;
    bool IsOverFace() const;
    void RefreshTint();

    Ref<MeshRenderer> meshRenderer;
    Ref<Camera> currentCamera;
    Color origColor;
    bool dragging = false;
    bool overlap = false;
    Vec3 dragBeginPosition{0};
};

/// One of the triggers that cover a style.
class CarveStyleCollider final : public TouchTrigger {
public:
    void Init(Ref<CarveStyleCtrl> ctrl) { carveStyleCtrl = ctrl; }

private:
    LayerMask Layers() const override;
    void OnTouch(bool touches) override { carveStyleCtrl->Overlap(touches); }

    Ref<CarveStyleCtrl> carveStyleCtrl;
};

} // namespace Quorvane
