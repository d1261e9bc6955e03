/*
 * Writes and reads the binary forms of bundles, meshes, atlases and textures. An encoder and its
 * decoder must handle the same fields in the same order, since the data carries no field names.
 * Decoding a picture checks its size and place at once but only notes where its compressed pixels
 * lie; the texture's decoder unpacks them on demand. Those closures share ownership of the file,
 * which keeps the views into its bytes valid. Damaged pixels therefore show up late and are
 * logged, while a bad size, page or region throws during loading.
 */
#include "platform/resources/asset_formats.h"

#include <fmt/format.h>
#include <zstd.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/core/log.h"
#include "platform/resources/bytes.h"
#include "platform/resources/mapped_file.h"

namespace Quorvane {
namespace {

constexpr std::string_view kBundleSignature = "Quorvane bundle 1";
constexpr int kCompressionLevel = 5;
// Bounds each side, so at four bytes a texel a picture needs at most 64 MiB once unpacked.
constexpr int kLargestTexture = 4096;
constexpr int kBytesPerTexel = 4;
/// Decompressing is most of the cost of a page that is drawn for the first time, so that frame shares it out.
constexpr size_t kDecodingThreads = 4;

/// A compressed picture and its place on a page.
struct Patch {
    std::string name;
    PixelRect region;
    // Still compressed, and only a view: the bytes it points to must outlive the patch.
    std::string_view pixels;
};

// Accepts null, for bytes that come without a mapped file.
void Evict(const std::shared_ptr<const MappedFile>& file) {
    if (file)
        file->Evict();
}

void CheckTextureSize(glm::ivec2 size) {
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestTexture)
        throw std::runtime_error(fmt::format("no texture is {} by {}", size.x, size.y));
}

void CheckRegion(const PixelRect& region, glm::ivec2 page) {
    CheckTextureSize({region.width, region.height});
    // Leaves room for the padding on every side: with a page width of 256 and a sprite width of
    // 100, x may run from 4 to 152. The sum is arranged as a subtraction because x comes from the
    // data and adding to it could overflow, whereas the widths have already been bounded.
    if (std::min(region.x, region.y) < kSpritePadding || region.x > page.x - region.width - kSpritePadding ||
        region.y > page.y - region.height - kSpritePadding) {
        throw std::runtime_error("a sprite lies outside its page");
    }
}

/// Damage shows only now, in the middle of drawing: the picture stays clear and the frame goes on.
bool TryDecompress(const Patch& patch, Bitmap& bitmap) {
    const size_t size =
        ZSTD_decompress(bitmap.bytes.data(), bitmap.bytes.size(), patch.pixels.data(), patch.pixels.size());
    // One comparison covers both failures: zstd's error codes are huge values that cannot equal
    // the size of a bitmap, and a picture that unpacks to fewer bytes differs too.
    if (size == bitmap.bytes.size())
        return true;
    // A failed call may already have written part of the picture.
    std::ranges::fill(bitmap.bytes, 0);
    return false;
}

Bitmap Decompress(const Patch& patch) {
    Bitmap bitmap(patch.region.width, patch.region.height, PixelFormat::Premultiplied);
    if (!TryDecompress(patch, bitmap))
        Log::Error("The picture \"{}\" is damaged", patch.name);
    return bitmap;
}

// Relies on CheckRegion having passed for this region, since the padding is written outside it
// without further checks.
void PasteWithPadding(const Bitmap& picture, const PixelRect& region, RowOrder order, Bitmap& page) {
    // Starts above the picture and ends below it; clamping makes those extra rows repeat the first
    // and last ones.
    for (int y = -kSpritePadding; y < region.height + kSpritePadding; ++y) {
        const uint8_t* from = picture.At(0, std::clamp(y, 0, region.height - 1));
        const int row = region.y + y;
        // For a bottom-up page the target row is mirrored, so in a height of 256 row 10 lands on
        // 245. The source is read top-down either way.
        uint8_t* to = page.At(region.x, order == RowOrder::TopDown ? row : page.height - 1 - row);
        const int last = (region.width - 1) * kBytesPerTexel;
        std::copy_n(from, region.width * kBytesPerTexel, to);
        for (int step = 1; step <= kSpritePadding; ++step) {
            // Repeats the first texel to the left and the last one to the right, which on the
            // extra rows also fills the corners.
            std::copy_n(from, kBytesPerTexel, to - step * kBytesPerTexel);
            std::copy_n(from + last, kBytesPerTexel, to + last + step * kBytesPerTexel);
        }
    }
}

/// Decompresses every patch onto its place on the page, with a few threads. The patches' padded places never overlap.
void PastePatches(const std::vector<Patch>& patches, RowOrder order, Bitmap& page) {
    // Bytes rather than vector<bool>, whose neighbouring elements share storage, so that threads
    // can set different elements without a data race.
    std::vector<uint8_t> damaged(patches.size(), 0);
    std::atomic<size_t> next = 0;
    const auto pasteTheRest = [&] {
        // The atomic increment hands out each index once, so a thread that finishes early simply
        // takes the next patch.
        for (size_t index = next++; index < patches.size(); index = next++) {
            const Patch& patch = patches[index];
            Bitmap picture(patch.region.width, patch.region.height, PixelFormat::Premultiplied);
            damaged[index] = !TryDecompress(patch, picture);
            PasteWithPadding(picture, patch.region, order, page);
        }
    };
    // Counts the calling thread too: with 8 hardware threads and 3 patches this gives 3, of which
    // two are started. Where the hardware count is unknown it is 0, none are started, and the
    // caller does all the work.
    const size_t helpers = std::min<size_t>({std::thread::hardware_concurrency(), kDecodingThreads, patches.size()});
    {
        // Each jthread joins when this scope ends, so the page and the damage marks are complete
        // before they are read below.
        std::vector<std::jthread> threads;
        for (size_t helper = 1; helper < helpers; ++helper)
            threads.emplace_back(pasteTheRest);
        pasteTheRest();
    }
    for (size_t index = 0; index < patches.size(); ++index) {
        if (damaged[index])
            Log::Error("The picture \"{}\" is damaged", patches[index].name);
    }
}

std::shared_ptr<Texture> LazyPage(glm::ivec2 size, std::vector<Patch> patches, std::shared_ptr<const MappedFile> file) {
    // Checked now rather than in the decoder, so that a bad layout fails the load and the decoder
    // can paste without checking bounds.
    CheckTextureSize(size);
    for (const Patch& patch : patches)
        CheckRegion(patch.region, size);
    return std::make_shared<Texture>(size.x, size.y,
                                     [size, patches = std::move(patches), file = std::move(file)](RowOrder order) {
                                         Bitmap page(size.x, size.y, PixelFormat::Premultiplied);
                                         PastePatches(patches, order, page);
                                         Evict(file);
                                         return page;
                                     });
}

} // namespace

// Puts the whole index ahead of the contents, which follow in the same order. No offsets are
// stored, because the sizes imply them.
std::string EncodeBundle(std::span<const BundleEntry> entries) {
    ByteWriter writer;
    writer.bytes = kBundleSignature;
    writer.PutCount(entries.size());
    for (const BundleEntry& entry : entries) {
        writer.PutText(entry.kind);
        writer.PutText(entry.name);
        writer.PutCount(entry.bytes.size());
    }
    for (const BundleEntry& entry : entries)
        writer.bytes += entry.bytes;
    return std::move(writer.bytes);
}

std::vector<BundleEntry> DecodeBundle(std::string_view bytes) {
    if (!bytes.starts_with(kBundleSignature))
        throw std::runtime_error("it is not a bundle");
    ByteReader reader(bytes.substr(kBundleSignature.size()));
    std::vector<BundleEntry> entries;
    std::vector<uint32_t> sizes;
    for (uint32_t left = reader.GetCount(); left > 0; --left) {
        // Braces evaluate their elements from left to right, so the kind is read before the name,
        // as it was written. Function arguments would give no such guarantee.
        entries.push_back({reader.GetText(), reader.GetText(), {}});
        sizes.push_back(reader.GetCount());
    }
    // The contents begin where the index ends, so this has to wait for the whole index. With sizes
    // 10 and 20, the second entry starts 10 bytes into them.
    for (size_t entry = 0; entry < entries.size(); ++entry)
        entries[entry].bytes = reader.Take(sizes[entry]);
    return entries;
}

// Each submesh is its own index list, preceded by their count; DecodeMesh reads the lists back in
// this order.
std::string EncodeMesh(const MeshData& mesh) {
    ByteWriter writer;
    writer.PutList(mesh.vertices);
    writer.PutList(mesh.normals);
    writer.PutList(mesh.uvs);
    writer.PutCount(mesh.submeshes.size());
    for (const auto& indices : mesh.submeshes)
        writer.PutList(indices);
    return std::move(writer.bytes);
}

MeshData DecodeMesh(std::string_view bytes) {
    ByteReader reader(bytes);
    MeshData mesh;
    mesh.vertices = reader.GetList<Vec3>();
    mesh.normals = reader.GetList<Vec3>();
    mesh.uvs = reader.GetList<Vec2>();
    for (uint32_t left = reader.GetCount(); left > 0; --left)
        mesh.submeshes.push_back(reader.GetList<uint32_t>());
    return mesh;
}

std::string CompressPixels(const Bitmap& bitmap) {
    CheckTextureSize({bitmap.width, bitmap.height});
    // Reserves the worst case, so that incompressible pixels fit as well; the unused tail is cut
    // off on return.
    std::string pixels(ZSTD_compressBound(bitmap.bytes.size()), '\0');
    const size_t size =
        ZSTD_compress(pixels.data(), pixels.size(), bitmap.bytes.data(), bitmap.bytes.size(), kCompressionLevel);
    if (ZSTD_isError(size))
        throw std::runtime_error(ZSTD_getErrorName(size));
    return pixels.substr(0, size);
}

std::string EncodeAtlas(const std::vector<glm::ivec2>& pageSizes, const std::vector<PackedSprite>& sprites) {
    ByteWriter writer;
    writer.PutList(pageSizes);
    writer.PutCount(sprites.size());
    for (const PackedSprite& sprite : sprites) {
        writer.PutText(sprite.name);
        writer.Put(sprite.placement);
        writer.PutText(sprite.pixels);
    }
    return std::move(writer.bytes);
}

// Works in two passes. The first reads the sprites and sorts their patches by page; the second
// builds the pages, each of which needs its full list of patches, and only then gives the sprites
// their textures.
std::shared_ptr<SpriteAtlas> DecodeAtlas(std::string_view bytes, const std::shared_ptr<const MappedFile>& file) {
    ByteReader reader(bytes);
    const auto pageSizes = reader.GetList<glm::ivec2>();
    std::vector<std::vector<Patch>> patches(pageSizes.size());
    std::vector<std::pair<std::shared_ptr<Sprite>, uint32_t>> spritesAndPages;
    for (uint32_t left = reader.GetCount(); left > 0; --left) {
        const auto sprite = std::make_shared<Sprite>();
        sprite->name = reader.GetText();
        const auto placement = reader.Get<SpritePlacement>();
        sprite->region = placement.region;
        sprite->size = placement.size;
        sprite->pivot = placement.pivot;
        sprite->border = placement.border;
        sprite->pixelsPerUnit = placement.pixelsPerUnit;
        // The page number comes from the data and is used as an index next: with two pages, 0 and
        // 1 pass and 2 throws.
        if (placement.page >= pageSizes.size())
            throw std::runtime_error("a sprite lies on no page");
        patches[placement.page].push_back({sprite->name, placement.region, reader.GetText()});
        spritesAndPages.emplace_back(sprite, placement.page);
    }
    Evict(file);

    std::vector<std::shared_ptr<Texture>> pages;
    for (size_t page = 0; page < pageSizes.size(); ++page)
        pages.push_back(LazyPage(pageSizes[page], std::move(patches[page]), file));
    const auto atlas = std::make_shared<SpriteAtlas>();
    for (const auto& [sprite, page] : spritesAndPages) {
        sprite->texture = pages[page];
        atlas->Add(sprite);
    }
    return atlas;
}

std::string EncodeTexture(glm::ivec2 size, bool repeats, std::string_view pixels) {
    ByteWriter writer;
    writer.Put(size);
    writer.Put<uint8_t>(repeats);
    writer.PutText(pixels);
    return std::move(writer.bytes);
}

std::shared_ptr<Texture> DecodeTexture(const BundleEntry& entry, const std::shared_ptr<const MappedFile>& file) {
    ByteReader reader(entry.bytes);
    const auto size = reader.Get<glm::ivec2>();
    CheckTextureSize(size);
    const bool repeats = reader.Get<uint8_t>() != 0;
    // The whole picture is one patch without padding, which is why it goes through Decompress and
    // not through a page.
    const Patch whole{std::string(entry.name), {0, 0, size.x, size.y}, reader.GetText()};
    const auto texture = std::make_shared<Texture>(size.x, size.y, [whole, file](RowOrder order) {
        Bitmap bitmap = Decompress(whole);
        Evict(file);
        // Unpacked rows come top first, so only the other order needs a flip.
        if (order == RowOrder::BottomUp)
            bitmap.FlipRows();
        return bitmap;
    });
    texture->repeats = repeats;
    return texture;
}

} // namespace Quorvane
