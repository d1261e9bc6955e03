#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class Skeleton;
class SlicedStone;
struct PStoneCore;

class UI_SliceResult : public UIBase {
protected:
    void Init() override;

    Ref<Node> m_ResultTitle;
    Ref<Image> m_Gongxi;
    Ref<Image> m_Score;
    Ref<Text> m_JadeColor;
    Ref<Text> m_JadeQuality;
    Ref<Button> m_CarveBtn;
    Ref<Button> m_SellBtn;
    Ref<Text> m_SellPrice;
    Ref<Skeleton> m_SliceResultTrendVFX;
    Ref<Node> m_VFXKua;
    Ref<Node> m_SuccessDesc;
    Ref<Text> m_txtDesc;
};

/// Says what a cut has opened, and leads on: to carving, or back to the hall.
class UI_SliceResultLogic final : public UI_SliceResult {
public:
    /// Inactive effects, for jade that is worth more than such a stone costs and for jade that is not.
    Ref<Node> gainEffect;
    Ref<Node> parEffect;

    COMPONENT_FIELDS(UIBase, gainEffect, parEffect)

private:
    void SetInterestNotify() override;
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;

    void ShowResult();
    void DescribeJade(const PStoneCore& core);
    void ShowStars(int fullCount);
    Routine PlayResultEffect();
    Routine PlayFailure();
    void Carve();
    void LeaveToHall();

    Ref<SlicedStone> slicedStone;
};

class SliceResultProxy final : public ProxyBase<SliceResultProxy> {};

} // namespace Quorvane
