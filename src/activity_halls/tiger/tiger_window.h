#pragma once

#include "activity_halls/common/activity_window.h"

namespace Quorvane {

class ScrollView;
struct PBooth;

/// The lamp of one stage: green when it is won, yellow and under an arrow when it is next, and otherwise grey.
class UI_Item_PreLogic final : public Component {
public:
    void Init(int activityJades, int jadeIndex);
};

class UI_Tiger : public ActivityWindow<TigerHall> {
protected:
    void Init() override;

    Ref<ScrollView> m_ScrollView;
    Ref<Node> Item_Prefab;
};

/// A tiger activity. Its button takes the price of the next stage and leads into the guessing game.
class UI_TigerLogic final : public UI_Tiger {
    void UpdateProgress() override;
    void UpdateFightState() override;
    void OnFightBtnClick() override;

    /// From 0.
    int Stage() const { return static_cast<int>(activity->Jades.size()); }

    const PBooth* pBooth = nullptr;
};

} // namespace Quorvane
