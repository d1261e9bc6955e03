#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace Quorvane {

class Image;
struct NotifyArgs;

/// Doubles the game's speed while it is held, for as long as the saved energy lasts.
class UI_AExhibitSpeedUpCtrl final : public Component, public PressHandler {
public:
    /// The seconds of a full charge, which are also what a video adds.
    static float FullEnergy();

    void Init();
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { Release(); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPause(bool /*paused*/) override { Release(); }
    void Update() override;
    void HandleNotification(const NotifyArgs& /*args*/) { ShowEnergy(); }

    void Release();
    void ShowEnergy();

    Ref<Node> Brighten;
    Ref<Image> Progress;
    float MaxEnergy = -1;
    bool longPress = false;
};

} // namespace Quorvane
