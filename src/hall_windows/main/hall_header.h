#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

class Slider;
class Text;

/// The museum's name, level, stars, diamonds and gold at the top of a window. Its window says when to refresh it.
/// The widgets are found by name at any depth, and a header may leave any of them out.
class HallHeader final : public Component {
public:
    void Refresh();
    void RefreshName();
    void RefreshGold();
    void RefreshDiamonds();

private:
    void OnCreate() override;
    void RefreshLevel();

    Ref<Text> m_ExhibitName;
    Ref<Slider> m_LevelSlider;
    Ref<Text> m_Level;
    Ref<Text> m_StarNum;
    Ref<Text> m_DiamondNum;
    Ref<Text> m_CoinNum;
};

} // namespace Quorvane
