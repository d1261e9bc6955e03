/*
 * Init sets both fields before starting the countdown that reads them, and the callback runs
 * before Destroy because OnDestroy clears it.
 */
#include "foundation/resources/delay_destroy.h"

namespace Quorvane {

REGISTER_COMPONENT(DelayDestroy);

void DelayDestroy::Init(float delay, Action callback) {
    delay_ = delay;
    callback_ = std::move(callback);
    StartRoutine(CountDown());
}

Routine DelayDestroy::CountDown() {
    co_await Seconds(delay_);
    CallIfSet(callback_);
    GetNode().Destroy();
}

} // namespace Quorvane
