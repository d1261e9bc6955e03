#pragma once

#include <memory>

#include "platform/render/sprite.h"

namespace Quorvane {

/// A white square on a texture of its own, one world unit wide.
inline std::shared_ptr<Sprite> PlainSprite() {
    constexpr int kSide = 100;
    return std::make_shared<Sprite>(std::make_shared<Texture>(Bitmap(kSide, kSide, PixelFormat::Rgba, UINT8_MAX)));
}

} // namespace Quorvane
