// The garden, seen from the inside.

#include "drive/command.h"
#include "foundation/cameras/rt_camera.h"
#include "foundation/ui/ui_manager.h"
#include "garden/villa_lib_ctrl.h"

namespace Quorvane {

// Looks at the garden from the hall, with no wipe and no window of the garden's own; X and Y move the view in its own
// plane, as a drag would.
DRIVE_COMMAND(LookAtGarden, "look-at-garden [X Y]") {
    RTCamera::Open(RTCameraType::VillaLib);
    Camera& camera = RTCamera::CameraOf(RTCameraType::VillaLib);
    camera.depth = 1;
    if (words.Count() >= 2)
        camera.GetNode().SetLocalPosition({words.Number(0), words.Number(1), camera.GetNode().LocalPosition().z});
    UIManager::Instance().CloseWndBy(Wnd::Exhibition);
    driver.Run("wait 0.2");
}

} // namespace Quorvane
