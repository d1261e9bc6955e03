/*
 * Drives the saw's moving parts: a blade spun by game time, sparks whose delayed hiding can be
 * cancelled, and a table that follows the stone's underside.
 */
#include "workshop/saw/saw_parts.h"

#include "platform/core/time.h"
#include "platform/render/mesh_renderer.h"

namespace Quorvane {

REGISTER_COMPONENT(SawRotate);
REGISTER_COMPONENT(SliceVFX);
REGISTER_COMPONENT(SawCradle);

void SawRotate::Update() {
    GetNode().RotateLocal(kRight, rotateSpeed * Time::Delta());
}

void SliceVFX::Show() {
    bPlaying = true;
    hidding = false;
    VFS->SetActive(true);
}

void SliceVFX::Hide(float delay) {
    if (!hidding)
        StartRoutine(HideAfter(delay));
}

Routine SliceVFX::HideAfter(float delay) {
    hidding = true;
    co_await Seconds(delay);
    // Show clears the flag, so a hide that it overtook finds false here and leaves the sparks on.
    if (std::exchange(hidding, false)) {
        bPlaying = false;
        VFS->SetActive(false);
    }
}

void SawCradle::LateUpdate() {
    // Looked up again on each call, because the stone in the slot can change; with an empty slot
    // the table stays where it is.
    const Ref<MeshRenderer> stone = slot->FindInChildren<MeshRenderer>();
    if (!stone)
        return;
    Vec3 position = GetNode().Position();
    position.y = stone->GetNode().ToWorld(stone->mesh->LocalBounds().min).y;
    GetNode().SetPosition(position);
}

} // namespace Quorvane
