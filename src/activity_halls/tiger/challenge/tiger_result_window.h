#pragma once

#include <optional>

#include "foundation/ui/ui_base.h"
#include "workshop/records/jade.h"

namespace Quorvane {

struct UStone;

class UI_TigerResult : public UIBase {
protected:
    void Init() override;

    Ref<Text> m_Text;
    Ref<Text> m_CostDiamond;
    Ref<Button> m_CarveBtn;
    Ref<Button> m_SellBtn;
    Ref<RawImage> m_Icon;
};

/// Shows the jade and the gold that are won, and hands them over; the gold twice for a video.
class UI_TigerResultLogic final : public UI_TigerResult {
    void SetInterestNotify() override { mNotificationList = {TIGER_RESULT_INIT}; }
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;

    void ShowPrize(const UStone& stone);
    void AskForDouble();
    void Finish(int goldFactor);

    /// Until it has been handed over.
    std::optional<UJade> jade;
};

} // namespace Quorvane
