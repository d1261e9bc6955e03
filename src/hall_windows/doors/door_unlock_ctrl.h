#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

class ExhibitionDoorCtrl;
class Slider;
class Text;
struct NotifyArgs;

/// The sign over a locked door with the stars that open it. Only that of the next room is seen.
class UI_ExhibitionDoorUnlockCtrl final : public Component {
public:
    void Init(Ref<ExhibitionDoorCtrl> door);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void HandleNotification(const NotifyArgs& args);

    void UpdateDoorState();
    void BtnDoorUnlockOnClick();
    void CloseWnd();

    Ref<Slider> starSlider;
    Ref<Text> starNum;
    Ref<ExhibitionDoorCtrl> doorCtrl;
};

} // namespace Quorvane
