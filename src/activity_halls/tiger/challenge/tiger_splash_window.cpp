/*
 * Keeps the stone that a notification brings, waits one second, then opens the result window,
 * hands it the stone and closes. The stone must have arrived by then.
 */
#include "activity_halls/tiger/challenge/tiger_splash_window.h"

#include "foundation/ui/ui_manager.h"
#include "workshop/saw/sliced_stone.h"

namespace Quorvane {
namespace {

constexpr float kSplashSeconds = 1;

} // namespace

REGISTER_COMPONENT(UI_TigerSecLogic);

void UI_TigerSecLogic::HandleNotification(const NotifyArgs& args) {
    slicedStone = args.Args.As<Ref<SlicedStone>>();
}

Routine UI_TigerSecLogic::LeadToResult() {
    co_await Seconds(kSplashSeconds);
    UIManager::Instance().OpenWndBy(Wnd::TigerResult);
    SendNotification(TIGER_RESULT_INIT, slicedStone);
    CloseSelf();
}

} // namespace Quorvane
