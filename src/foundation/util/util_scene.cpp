/*
 * Places nodes, fits icons, frees assets and glides the camera. `MoveCamera` locks the screen and
 * hands the tween to the window manager, which later runs `DelayInvoke` to unlock it and call
 * back.
 */
#include "foundation/ui/ui_manager.h"
#include "foundation/util/util.h"
#include "platform/animation/tween.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/resources/resources.h"
#include "platform/ui/image.h"

namespace Quorvane::Util {
namespace {

constexpr float kUnlockAfterGlideSeconds = 0.1f;

} // namespace

void SetParent(Ref<Node> child, Ref<Node> parent) {
    // Parenting comes first, because the position and scale set next are relative to the new
    // parent.
    child->SetParent(parent, Keep::World);
    child->SetLocalPosition(Vec3(0));
    child->SetLocalScale(1);
}

void ScaleIcon(Ref<Image> icon, float destWidth, float destHeight) {
    if (!icon || !icon->sprite) {
        Log::Warning("ScaleIcon icon=null or icon.sprite=null");
        return;
    }
    const Vec2 size = icon->sprite->size;
    // The sprite's longer side decides the factor. A 100 x 200 sprite in a 50 x 50 box is scaled
    // by 50 / 200 and becomes 25 x 50.
    icon->Layout().SetSizeDelta(size * (size.y > size.x ? destHeight / size.y : destWidth / size.x));
}

void ClearMemory() {
    Service<Resources>().ReleaseUnusedGradually();
}

Routine MoveCamera(Ref<Camera> camera, Vec3 endPosition, float time, Action callback) {
    UIManager::Instance().LockScreen(true);

    // The window manager takes over from here. Had the glide waited on the caller, a caller that closes in this
    // frame would leave the screen locked for good.
    const auto unlock = [callback] {
        // Unlocked before the callback, so a callback that locks the screen again keeps its lock.
        UIManager::Instance().LockScreen(false);
        CallIfSet(callback);
    };
    UIManager::Instance().CallLater(0, [=] {
        Tween::Move(camera->GetNode(), endPosition, time).SetEase(Ease::Linear).OnComplete([unlock] {
            UIManager::Instance().StartRoutine(DelayInvoke(unlock, kUnlockAfterGlideSeconds));
        });
    });
    // The routine ends after one frame while the glide goes on, which is why the lambdas capture
    // by value. Code that needs the arrival must use `callback`.
    co_await NextFrame();
}

Routine DelayInvoke(Action callback, float time) {
    co_await Seconds(time);
    CallIfSet(callback);
}

} // namespace Quorvane::Util
