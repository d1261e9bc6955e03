/*
 * Turns the library's pictures into packed assets in three stages. The pictures are listed with
 * their atlas and page group, then drawn in parallel, each into its own record, and at last added
 * one after another as textures or atlases. The layout needs the sizes that drawing works out, so
 * no atlas can be built before its pictures are drawn. The list must not grow after the first
 * stage, because the atlases hold pointers into it.
 */
#include "pack/sprites/pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "pack/sprites/drawing.h"
#include "pack/sprites/page_layout.h"
#include "platform/core/text.h"

namespace Quorvane {
namespace {

// Part of the key for cached pixels. The rest of the key is the size and the SVG, so a change in
// how pixels are drawn or compressed needs a new version here, or it would leave the key as it
// was.
constexpr std::string_view kRecipeVersion = "picture 2";
constexpr const char* kAtlasFolder = "Single/Shares/SpriteAtlas";
constexpr float kDefaultSpriteScale = 0.75f;
constexpr float kDefaultPixelsPerUnit = 100;
// Limits the default scale only; a sheet that sets its own scale may go up to kLongestSide.
constexpr float kLongestDefaultSide = 1024;
constexpr float kLongestSide = 4000;

/// A symbol or variant on its way into an atlas or, when it has none, to a texture of its own.
struct Picture {
    // Points into the library, which must outlive the picture.
    const DrawingLibrary::Entry* entry = nullptr;
    std::string atlas;
    // Empty until Draw copies the drawing's settings here.
    Element settings;
    /// The group of the atlas's pages that it lies on; empty for the atlas's main pages.
    std::string pages;
    PackedSprite sprite;
};

/// A sprite's own `pages`, or else its sheet's. A page is loaded whole, so what one place draws shares a group and what
/// it never draws stays out of it.
std::string PagesOf(const DrawingLibrary& library, const DrawingLibrary::Sheet& sheet,
                    const DrawingLibrary::Entry& entry) {
    if (const std::string* own = entry.element->Find("pages")) {
        Values values = entry.loopValues;
        // Inserting leaves the keys that are already there, so a loop variable hides a palette
        // value of the same name.
        values.insert(library.Palette().begin(), library.Palette().end());
        return SubstituteAt(*entry.element, *own, values);
    }
    return sheet.root.Get("pages");
}

std::vector<Picture> ListPictures(Pack& pack, const DrawingLibrary& library) {
    std::vector<Picture> pictures;
    for (const DrawingLibrary::Sheet& sheet : library.Sheets()) {
        // The second folder names the atlas: "sprites/menu/icons" goes to the atlas "menu", as do
        // sheets in folders below it, while "sprites/icons" has too few parts and is reported.
        const auto folders = Split(sheet.root.place.file, '/');
        const bool isSprites = folders[0] == "sprites";
        if (isSprites && folders.size() < 3) {
            pack.Error(sheet.root.place, "a sheet of sprites belongs in the folder of its atlas");
        } else if (!sheet.IsShared()) {
            for (const DrawingLibrary::Entry* entry : sheet.pictures)
                pictures.push_back(
                    {entry, isSprites ? std::string(folders[1]) : "", {}, PagesOf(library, sheet, *entry), {}});
        }
    }
    return pictures;
}

glm::ivec2 TexelSize(const Drawing& drawing, float usualScale) {
    const float longest = std::max(drawing.size.x, drawing.size.y);
    // A drawing of 2000 by 500 with a usual scale of 0.75 gets min(0.75, 1024 / 2000) = 0.512, and
    // so 1024 by 256 texels. One of 100 by 40 keeps 0.75 and gets 75 by 30.
    const float scale = drawing.settings.Number("scale", std::min(usualScale, kLongestDefaultSide / longest));
    if (scale <= 0 || longest * scale > kLongestSide)
        drawing.settings.Fail(fmt::format("scale must leave each side from 1 to {} texels", kLongestSide));
    // The lower limit keeps a very thin side from rounding to nothing.
    return glm::max(glm::round(drawing.size * scale), 1.0f);
}

Vec2 PivotOf(const Drawing& drawing) {
    // The word is handled before the setting is read as numbers. Without a pivot, the middle is
    // used.
    if (drawing.settings.Get("pivot") == "origin")
        return drawing.origin;
    const std::vector<float> pivot = drawing.settings.Numbers("pivot", {2});
    return pivot.empty() ? Vec2(0.5f) : Vec2(pivot[0], pivot[1]);
}

SpriteBorder BorderOf(const Drawing& drawing) {
    const std::vector<float> given = drawing.settings.Numbers("border", {1, 2, 4});
    // Repeats a short list around the sides: one number serves all four, and of two, the first
    // serves sides 0 and 2 and the second sides 1 and 3. No numbers give no border.
    const auto side = [&](size_t index) { return given.empty() ? 0 : given[index % given.size()]; };
    const SpriteBorder border{side(0), side(1), side(2), side(3)};
    // Borders are measured in the drawing's units, not in texels, so the scale does not matter
    // here.
    if (border.left + border.right > drawing.size.x || border.bottom + border.top > drawing.size.y)
        drawing.settings.Fail("the borders are wider than the sprite");
    return border;
}

// Runs for many pictures at once, so it may change only the picture it is given.
void Draw(Pack& pack, const DrawingLibrary& library, Picture& picture) {
    const Drawing drawing = ComposeDrawing(library, *picture.entry);
    const glm::ivec2 texels = TexelSize(drawing, picture.atlas.empty() ? 1 : kDefaultSpriteScale);
    const float pixelsPerUnit = drawing.settings.Number("ppu", kDefaultPixelsPerUnit);
    if (pixelsPerUnit <= 0)
        drawing.settings.Fail("ppu must be above 0");
    picture.settings = drawing.settings;
    picture.sprite.name = picture.entry->id;
    // The page and position are still 0: AddAtlas has them set by the layout, and a stand-alone
    // texture uses only the width and height.
    picture.sprite.placement = {
        0, {0, 0, texels.x, texels.y}, drawing.size, PivotOf(drawing), BorderOf(drawing), pixelsPerUnit};
    picture.sprite.pixels =
        pack.Cached(fmt::format("{} {} {} {}", kRecipeVersion, texels.x, texels.y, drawing.svg), [&] {
            // Multiplied here, once, rather than by the game whenever a page is loaded.
            Bitmap pixels = Rasterise(drawing, texels.x, texels.y);
            // Rasterise returns straight alpha, and this works on plain pixels, so it comes
            // between drawing and compressing.
            pixels.Premultiply();
            return CompressPixels(pixels);
        });
}

void AddTexture(Pack& pack, const Picture& picture) {
    const PixelRect& region = picture.sprite.placement.region;
    const bool repeats = picture.settings.Get("wrap") == "repeat";
    pack.Add({picture.settings.Get("bundle"), std::string(Texture::kAssetKind), picture.sprite.name,
              EncodeTexture({region.width, region.height}, repeats, picture.sprite.pixels), picture.settings.place});
}

void AddAtlas(Pack& pack, const std::string& name, const std::vector<Picture*>& pictures) {
    std::map<std::string, SourcePlace> places;
    // Each group of pages, and in it each sheet.
    std::map<std::string, std::map<std::string, std::vector<SpritePlacement*>>> groups;
    for (Picture* picture : pictures) {
        const SourcePlace& place = picture->entry->element->place;
        // Keeps the first place of an id, so each later duplicate is reported against that one,
        // even when the two lie in different page groups.
        const auto [first, isNew] = places.try_emplace(picture->entry->id, place);
        if (!isNew) {
            pack.Error(place, fmt::format("the atlas has a sprite \"{}\" from {}:{}", first->first, first->second.file,
                                          first->second.line));
        }
        pack.Declare("Sprite", picture->entry->id);
        // A sprite can be named alone or with its atlas, such as "coin" or "menu/coin".
        pack.Declare("Sprite", name + "/" + picture->entry->id);
        groups[picture->pages][place.file].push_back(&picture->sprite.placement);
    }

    std::vector<glm::ivec2> pageSizes;
    for (const auto& [group, sheets] : groups) {
        // A layout for each group keeps groups from sharing a page. The sheets of a group do share
        // it, and are placed one at a time so that each stays together. The main group's empty
        // name sorts first, so its pages lead the atlas.
        PageLayout layout;
        for (const auto& [file, placements] : sheets)
            layout.Place(placements);
        for (const auto& [file, placements] : sheets) {
            // The layout numbers pages from 0 in each group. If earlier groups made 3 pages, page
            // 1 of this one becomes 4. The sizes of this group must be appended only afterwards,
            // or the shift would count its own pages.
            for (SpritePlacement* placement : placements)
                placement->page += static_cast<uint32_t>(pageSizes.size());
        }
        std::ranges::copy(layout.PageSizes(), std::back_inserter(pageSizes));
    }
    std::vector<PackedSprite> sprites;
    // Moving empties the pictures' sprites, so this waits until the layout has written through its
    // pointers to them.
    for (Picture* picture : pictures)
        sprites.push_back(std::move(picture->sprite));
    pack.Add({kAtlasFolder,
              std::string(SpriteAtlas::kAssetKind),
              name,
              EncodeAtlas(pageSizes, sprites),
              {"sprites/" + name}});
}

} // namespace

void MakePictures(Pack& pack, const DrawingLibrary& library) {
    std::vector<Picture> pictures = ListPictures(pack, library);
    // Drawing is the part done in parallel; the adding below follows the order of the list.
    pack.InParallel(pictures.size(), [&](size_t index) { Draw(pack, library, pictures[index]); });

    std::map<std::string, std::vector<Picture*>> atlases;
    for (Picture& picture : pictures) {
        if (picture.atlas.empty())
            AddTexture(pack, picture);
        else
            atlases[picture.atlas].push_back(&picture);
    }
    for (const auto& [name, members] : atlases)
        AddAtlas(pack, name, members);
}

} // namespace Quorvane
