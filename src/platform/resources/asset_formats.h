#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/sprite.h"

namespace Quorvane {

// The binary forms that the pack tool writes and the game reads. Decoding throws std::runtime_error on damage.

class MappedFile;

/// One asset of a bundle file.
struct BundleEntry {
    std::string_view kind;
    std::string_view name;
    std::string_view bytes;
};

std::string EncodeBundle(std::span<const BundleEntry> entries);
/// The entries point into `bytes`, of which only the index at the start is read.
std::vector<BundleEntry> DecodeBundle(std::string_view bytes);

std::string EncodeMesh(const MeshData& mesh);
MeshData DecodeMesh(std::string_view bytes);

std::string CompressPixels(const Bitmap& bitmap);

/// Around each sprite of a page, its edge is repeated this far, so that filtering never mixes in a neighbour.
inline constexpr int kSpritePadding = 4;

/// All that an atlas says of a sprite but its name and pixels.
struct SpritePlacement {
    uint32_t page = 0;
    PixelRect region;
    Vec2 size{0};
    Vec2 pivot{0};
    SpriteBorder border;
    float pixelsPerUnit = 0;
};

/// Sprites are compressed one by one and put on their page when it is first drawn. So a changed sprite costs the pack
/// tool only that sprite, and a page that is never seen costs the game nothing.
struct PackedSprite {
    std::string name;
    SpritePlacement placement;
    std::string pixels;
};

std::string EncodeAtlas(const std::vector<glm::ivec2>& pageSizes, const std::vector<PackedSprite>& sprites);
std::string EncodeTexture(glm::ivec2 size, bool repeats, std::string_view pixels);

/// The textures hold on to `file`, in which the bytes lie, and decompress from it when they are drawn.
std::shared_ptr<SpriteAtlas> DecodeAtlas(std::string_view bytes, const std::shared_ptr<const MappedFile>& file);
std::shared_ptr<Texture> DecodeTexture(const BundleEntry& entry, const std::shared_ptr<const MappedFile>& file);

} // namespace Quorvane
