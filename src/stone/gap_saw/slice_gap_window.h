#pragma once

#include "stone/windows/inspection_window.h"

namespace Quorvane {

class UI_SliceGap : public InspectionWindow {
protected:
    void Init() override;

    Ref<Node> m_SpecialGift;
    Ref<Text> m_txtTitle;
    Ref<Node> m_rota;
    Ref<Button> m_btnView;
};

/// What lies over the booth while the gap saw is at a stone: its power, what each window showed, and what to do next.
class UI_SliceGapLogic final : public UI_SliceGap {
public:
    /// Fills the window for the booth's current stone.
    void EnterBoothPreview();

    /// The stone's state may keep a button hidden all the same.
    void SetActiveBtn(bool isView, bool isBack, bool isBuy);
    void SetWinFail(bool is_show);

private:
    void SetInterestNotify() override;
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
    void Update() override;

    void UpdateProGress();
    void UpdateHint();
    void HavePower();
    void PowerNo();
    void OnSawMoved();
    void StartSliceStone();
    void AddSliceLife();

    Routine SliceGap();
    Routine UpdateSellAnim();
    void StartSellAnim() { StartRoutine(UpdateSellAnim()); }

    void OnBackClick();
    void OnViewClick();
    void OnBuyClick();
    void OnLifeClick();

    /// What the bar shows while it drains after a cut.
    float fTorchPower = 0;
    bool slicestone = false;
    bool jmjmove = false;

    /// Until the view button is pressed, a refill brings the saw by itself.
    bool isFirstEnter = true;
};

class SliceGapProxy final : public ProxyBase<SliceGapProxy> {};

} // namespace Quorvane
