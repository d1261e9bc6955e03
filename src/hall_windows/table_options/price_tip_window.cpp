/*
 * Places a short message over a button and closes it after a second, or sooner on a tap on m_BG.
 * The position and the amount come in by notification, in that order.
 */
#include "hall_windows/table_options/price_tip_window.h"

#include "foundation/ui/ui_helper.h"
#include "foundation/util/util.h"
#include "platform/core/format.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Quorvane {
namespace {

constexpr float kShownSeconds = 1;

} // namespace

REGISTER_COMPONENT(UI_PriceDiffTipLogic);

void UI_PriceDiffTip::Init() {
    FindWidget(m_BG, "m_BG");
    FindWidget(m_Root, "m_BG/m_Root");
    FindWidget(m_GoldNum, "m_BG/m_Root/Image (2)/m_GoldNum");
}

void UI_PriceDiffTipLogic::Ready() {
    UIHelper::AddButtonClick(m_BG, this, &UI_PriceDiffTipLogic::CloseWnd);
}

void UI_PriceDiffTipLogic::HandleNotification(const NotifyArgs& args) {
    const std::optional<Vec3> button = args.Args[0].As<Vec3>();
    const std::optional<int> amount = args.Args[1].As<int>();
    // Both values are needed; otherwise nothing moves and no timer starts.
    if (!button || !amount)
        return;
    // Follows the button sideways and keeps its own height.
    m_Root->SetPosition({button->x, m_Root->Position().y, 0});
    m_GoldNum->SetText(ToText(*amount));
    StartRoutine(Util::DelayInvoke(Bind(this, &UI_PriceDiffTipLogic::CloseWnd), kShownSeconds));
}

} // namespace Quorvane
