#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/asset.h"
#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace Quorvane {

/// The pixels at each edge of a sprite that keep their size when it is sliced or tiled.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

/// A named part of a texture.
class Sprite : public Asset {
public:
    ASSET_KIND("Sprite")

    Sprite() = default;
    /// The whole of a texture.
    explicit Sprite(std::shared_ptr<Texture> whole)
        : texture(std::move(whole)),
          region{0, 0, texture->Width(), texture->Height()},
          size(region.width, region.height) {}

    Vec2 WorldSize() const { return size / pixelsPerUnit; }
    /// Where it lies when it is drawn this large with its pivot on the origin.
    Rect AroundPivot(Vec2 drawnSize) const { return {-pivot * drawnSize, (1.0f - pivot) * drawnSize}; }
    Rect Uv() const { return texture->UvOf(region); }

    std::shared_ptr<Texture> texture;
    /// Its texels, of which there may be fewer than it has pixels.
    PixelRect region;
    /// Its native size in canvas pixels, which the border is measured in too.
    Vec2 size{0};
    /// The point that lies on its node, from (0, 0) at the bottom left to (1, 1).
    Vec2 pivot{0.5f, 0.5f};
    SpriteBorder border;
    float pixelsPerUnit = 100;
};

/// Sprites that share their textures, by name.
class SpriteAtlas : public Asset {
public:
    ASSET_KIND("SpriteAtlas")

    using Sprites = std::map<std::string, std::shared_ptr<Sprite>, std::less<>>;

    void Add(const std::shared_ptr<Sprite>& sprite) { sprites_[sprite->name] = sprite; }
    /// Null when there is none of that name.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const {
        const auto found = sprites_.find(name);
        return found == sprites_.end() ? nullptr : found->second;
    }
    const Sprites& All() const { return sprites_; }

private:
    Sprites sprites_;
};

} // namespace Quorvane
