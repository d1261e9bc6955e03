#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

struct PBooth;

/// Names the booth by its level.
void ShowBoothTitle(Text& title, const PBooth& booth);

/// How many stones the master points out in a day, those of a VIP included.
int HelpStoneCount();

/// What the two windows over a booth's stall have in common.
class StallWindow : public UIBase {
protected:
    /// Brings the stall into view.
    static void ShowStall();
    void ReturnToHall();
};

class UI_BoothArea : public StallWindow {
protected:
    void Init() override;

    Ref<Text> m_txtTitle;
    Ref<Button> m_btnHome;
    Ref<Node> m_AnimShiFu;
    Ref<Button> m_btnAD;
};

/// What lies over the stall of an ordinary booth: its name, the way home, and the master who offers his help.
class UI_BoothAreaLogic final : public UI_BoothArea {
public:
    void UpdateInfo(int id);

private:
    void SetInterestNotify() override { mNotificationList = {BOOTH_CLOSE, BOOTH_INIT, BOOTH_GOBACK}; }
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
    void OnBoothEntered(int id);
    void CloseBoothAreaWnd() { ReturnToHall(); }
    void OnHomeClick();
    void OnADClick();
};

class BoothAreaProxy final : public ProxyBase<BoothAreaProxy> {};

} // namespace Quorvane
