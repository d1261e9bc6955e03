#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

class Slider;
class Text;
class ThiefCtrl;

/// The bar that the hall window shows over a thief: the taps that he can still take, and his last theft.
class UI_ThiefHpBarCtrl final : public Component {
public:
    void Init(Ref<ThiefCtrl> thief);
    void upDateHP(int cur, int max);
    void upDateStealGold(int count, int TargetCount);

private:
    void LateUpdate() override;

    Ref<ThiefCtrl> thiefCtrl;
    Ref<Slider> hpSider;
    Ref<Text> stealGoldText;
    Ref<Text> jumpGoldText;
};

} // namespace Quorvane
