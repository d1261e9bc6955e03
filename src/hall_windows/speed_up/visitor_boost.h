#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

class Button;
class Image;
class Text;

/// Sells a while of faster visitors for a video.
class UI_ExhibitSpeedUpCtrl final : public Component {
public:
    void Init();

private:
    void OnCreate() override;
    void Update() override;
    void SetBtnState(bool showAdv);
    void OnAdvBtnClick();

    Ref<Node> Brighten;
    Ref<Image> adv;
    Ref<Button> SpeedUpBut;
    Ref<Image> Progress;
    Ref<Text> TimeTex;
    Ref<Text> Tex;
    float maxEnergy = -1; ///< The seconds that a video buys.
};

} // namespace Quorvane
