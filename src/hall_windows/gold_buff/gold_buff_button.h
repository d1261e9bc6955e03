#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

class Image;
class Text;

/// Offers the gold buff, and counts it down.
class UI_ExhibitGoldX2AdvCtrl final : public Component {
public:
    void Init();

private:
    void OnCreate() override;
    void Update() override;
    void OnGoldX2BtnClick();

    Ref<Image> CDProgress;
    Ref<Node> TimeBg;
    Ref<Text> TimeText;
    Ref<Image> LeaveProgress;
    Ref<Node> TXImage;
    int duration = 0;
};

} // namespace Quorvane
