/*
 * Ties the shared refill window to the torch video, with the torch's own amount key and a reward
 * that waits for the video to close.
 */
#include "stone/windows/torch_add_life_window.h"

#include "channel/reported_ad.h"
#include "foundation/const.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_PopTorchAddLifeLogic);

void UI_PopTorchAddLifeLogic::Ready() {
    Offer(AdPlacement::TorchLife, Const::KEY_AD_TORCH_LIFE, Bind(this, &UI_PopTorchAddLifeLogic::OnADClick));
}

void UI_PopTorchAddLifeLogic::OnADClick() {
    PlayAdAndReport(AdPlacement::TorchLife, GrantOn::Close, Bind(this, &PowerRefillWindow::ADCallback));
}

} // namespace Quorvane
