// The koi pond, seen and tapped as a player would.

#include "drive/command.h"
#include "foundation/cameras/rt_camera.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/window_names.h"
#include "garden/pond/fish_pond_ctrl.h"

namespace Quorvane {
namespace {

constexpr double kSettleSeconds = 0.5;

} // namespace

// Shows the pond without the garden's window: the scene as the garden's entry leaves it.
DRIVE_COMMAND(ShowPond, "show-pond") {
    driver.GetGame();
    SendNotification(VILLA_ENTER_VILLA);
    RTCamera::Open(RTCameraType::VillaLib);
    UIManager::Instance().CloseWndBy(Wnd::Exhibition);
    driver.Wait(kSettleSeconds);
}

// Taps the water of the pond.
DRIVE_COMMAND(TapPond, "tap-pond") {
    const Ref<Node> pond = FishPondCtrl::Instance().GetNode().Find("Root/FishGame");
    if (!pond || !pond->IsActiveInScene())
        throw DriveError("the pond is not shown");
    driver.Tap(RTCamera::CameraOf(RTCameraType::VillaLib).WorldToScreen(pond->Position()));
}

} // namespace Quorvane

namespace Quorvane {

// Gives the player a koi of a kind at a level, as if bought.
DRIVE_COMMAND(GiveKoi, "koi KIND LEVEL") {
    FishPondCtrl::Instance().ChangeFishinfo(std::make_shared<FishInfo>(int(words.Number(0)), int(words.Number(1))));
}

} // namespace Quorvane
