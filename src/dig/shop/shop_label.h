#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

class Slider;
class Text;
struct NotifyArgs;

/// The level label over the stone shop.
class UI_DigShopHeaderCtrl final : public Component {
public:
    void Init() { UpdateUI(); }

    Ref<Node> ChipHitSlot;       ///< Where the chips of a dig fly to.
    Vec3 offset{-1.7f, 3.4f, 0}; ///< Where over the building it hangs.

    COMPONENT_FIELDS(Component, ChipHitSlot, offset)

private:
    void OnCreate() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void HandleNotification(const NotifyArgs& /*args*/) { UpdateUI(); }
    void UpdateUI();

    Ref<Text> LevelNum;
    Ref<Text> LevelText;
    Ref<Slider> LevelSlider;
    Ref<Node> LevelUpImg;
    Ref<Node> ShopPivot;
};

} // namespace Quorvane
