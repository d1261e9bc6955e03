#include "hall/bots/sweep_bot_ctrl.h"

namespace Quorvane {

REGISTER_COMPONENT(SweepBotCtrl);

void SweepBotCtrl::Init(const PSweepBot& row) {
    pSweepBot = &row; // UNBUILT
}

void SweepBotCtrl::WakeUp() {
    // UNBUILT
}

} // namespace Quorvane
