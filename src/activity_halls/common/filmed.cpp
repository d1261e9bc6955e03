/*
 * Gives a place's camera one off-screen texture, shared by the pictures that show it; SetUpCamera
 * must run before ShowLiveIn, which would otherwise hand over no texture.
 */
#include "activity_halls/common/filmed.h"

#include "platform/render/texture.h"
#include "platform/ui/image.h"

namespace Quorvane {
namespace {

constexpr int kPictureWidth = 577;
constexpr int kPictureHeight = 611;

} // namespace

void Filmed::ShowLiveIn(RawImage& picture) const {
    SetFilming(true);
    picture.texture = CamRenderTexture;
}

void Filmed::SetUpCamera() {
    CamRenderTexture = std::make_shared<RenderTexture>(kPictureWidth, kPictureHeight);
    rtCamera->target = CamRenderTexture;
    SetFilming(false);
}

} // namespace Quorvane
