#pragma once

#include "stone/windows/booth_area_window.h"

namespace Quorvane {

class UI_ChargeBoothArea : public StallWindow {
protected:
    void Init() override;

    Ref<Text> m_txtCount;
    Ref<Button> m_btnSub;
    Ref<Button> m_btnHome;
    Ref<Text> m_CoinNum;
};

/// What lies over the stall of a priced booth: every stone's price, and the videos that halve them.
class UI_ChargeBoothAreaLogic final : public UI_ChargeBoothArea {
public:
    /// Writes the stones' prices.
    void UpdateGold();

private:
    void SetInterestNotify() override;
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
    void OnBoothEntered();
    void HalvePrices();
    void UpdateHeader();
    void UpdateCount();
    void CloseChargeBoothAreaWnd() { ReturnToHall(); }
    void OnSubClick();
    void OnHomeClick();
};

class ChargeBoothAreaProxy final : public ProxyBase<ChargeBoothAreaProxy> {};

} // namespace Quorvane
