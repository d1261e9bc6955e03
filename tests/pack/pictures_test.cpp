/*
 * Packs small SVG sheets written in the tests and checks the sprites and textures that come out. A
 * test calls MustPack first, then looks its results up by name through Packaged(). Colours are
 * read from the pixels of a sprite's page at a point of its region, so one check covers the
 * drawing, its place on the page and the lookup. The tests go through palettes and variants,
 * raster scale, overflowing pages with their padding, and page groups.
 */
#include <fmt/format.h>

#include "platform/render/sprite.h"
#include "support/content_test.h"

namespace Quorvane {
namespace {

class Pictures : public ContentTest {
protected:
    /// The colour of a sprite's page, at a point of the sprite counted from its top left, 0 to 1.
    static std::string ColourAt(const std::string& name, Vec2 point = Vec2(0.5f)) {
        // A missing sprite gives a word instead of a null pointer, so a case can expect the
        // absence.
        const auto sprite = Packaged().Find<Sprite>(name);
        if (!sprite)
            return "no sprite";
        const PixelRect& region = sprite->region;
        const Bitmap page = sprite->texture->Pixels();
        // The point is not clamped. For a region 200 wide at x 300, 0.5 reads column 400 and -0.01
        // reads column 298, which lies in the padding.
        const uint8_t* texel = page.At(region.x + region.width * point.x, region.y + region.height * point.y);
        return texel[3] == 0 ? "clear" : fmt::format("#{:02X}{:02X}{:02X}", texel[0], texel[1], texel[2]);
    }
};

TEST_F(Pictures, ValuesReachThroughVariantsPalettesAndBorrowedDrawings) {
    // The raw strings need a delimiter: the bracket and quote that end "$(body-50)" would close a
    // plain one.
    MustPack({
        {"sprites/shared/all.svg", R"svg(<svg><palette gold="#FFFF00"/><defs>
            <linearGradient id="flat"><stop stop-color="$body"/></linearGradient></defs></svg>)svg"},
        {"sprites/A/tiles.svg", R"svg(<svg>
            <palette body="#FF0000" edge="$(body-50)"/><palette id="blue" body="#0000FF"/>
            <symbol id="Tile" size="40 40"><rect width="40" height="40" fill="url(#flat)"/>
              <rect width="8" height="40" fill="$edge"/></symbol>
            <variant id="金砖" of="Tile" body="$gold"/>
            <variant id="Blue" of="Tile" palette="blue"/>
            <variant id="Own" of="Blue" palette="blue" body="#00FFFF"/>
            <Repeat as="n c" in="1 #110000; 2 #220000"><variant id="Row$n" of="Tile" body="$c"/></Repeat></svg>)svg"},
        {"sprites/B/pair.svg", R"svg(<svg><palette body="#00FF00"/>
            <symbol id="Pair" size="120 40"><use href="#Tile"/><use href="#Tile" x="40" palette="blue"/></symbol>
            <variant id="Tile" of="tiles:Tile" body="#FFFFFF"/></svg>)svg"},
        {"sprites/B/more.svg", R"svg(<svg><palette body="#00FF00"/>
            <symbol id="Borrowed" size="40 40"><use href="#Tile"/></symbol></svg>)svg"},
    });
    // Blue at 0.1 is 4 of 40 units in, on the 8 wide edge strip. Its palette sets only body, so
    // #000080 shows that edge is worked out again from the new body. Pair at 0.9 is 108 of 120,
    // past the two tiles that end at 80. Borrowed stays red although its own sheet has a green
    // body. Plain "Tile" finds nothing, as both A and B have one.
    const struct {
        const char* sprite;
        float x;
        const char* colour;
    } cases[] = {
        {"A/Tile", 0.5f, "#FF0000"}, {"金砖", 0.5f, "#FFFF00"}, {"Blue", 0.5f, "#0000FF"},
        {"Blue", 0.1f, "#000080"},   {"Own", 0.5f, "#00FFFF"},  {"Row2", 0.5f, "#220000"},
        {"B/Tile", 0.5f, "#FFFFFF"}, {"Pair", 0.9f, "clear"},   {"Borrowed", 0.5f, "#FF0000"},
        {"Tile", 0.5f, "no sprite"},
    };
    for (const auto& [sprite, x, colour] : cases)
        EXPECT_EQ(ColourAt(sprite, {x, 0.5f}), colour) << sprite << " at " << x;
}

TEST_F(Pictures, RasterScaleChangesTexelsButNotMeasures) {
    MustPack({{"sprites/A/a.svg", R"(<svg ppu="50">
                  <symbol id="Tree" viewBox="-100 -300 200 400" pivot="origin" border="10 20" scale="0.25"/>
                  <symbol id="Sky" size="1080 2160"/></svg>)"},
              {"textures/t.svg", R"(<svg><symbol id="Grain" size="64 32" wrap="repeat">
                  <rect width="64" height="8" fill="#FF0000"/></symbol></svg>)"}});
    // The view box of 200 by 400 is drawn at 0.25, so 50 texels wide, yet measures 4 by 8 in the
    // world at 50 units each. The origin lies 300 below the top, a quarter of the height from the
    // bottom, hence the pivot's 0.25. The border keeps the sheet's units.
    const auto tree = Packaged().Find<Sprite>("Tree");
    EXPECT_EQ(tree->region.width, 50);
    EXPECT_EQ(tree->WorldSize(), Vec2(4, 8));
    EXPECT_EQ(tree->pivot, Vec2(0.5f, 0.25f));
    EXPECT_THAT(tree->border, testing::FieldsAre(10, 20, 10, 20));
    const auto sky = Packaged().Find<Sprite>("Sky");
    // Without a scale of its own, a height of 2160 is brought down to 1024.
    EXPECT_EQ(sky->region.height, 1024);
    EXPECT_NE(sky->texture, tree->texture);
    const auto grain = Packaged().Find<Texture>("Grain");
    EXPECT_TRUE(grain->repeats);
    EXPECT_EQ(grain->Pixels().width, 64);
    // Only the top 8 of the 32 rows are red, so rows left in the wrong order would make the bytes
    // differ.
    Bitmap flipped = grain->Pixels();
    flipped.FlipRows();
    EXPECT_TRUE(flipped.bytes == grain->Pixels(RowOrder::BottomUp).bytes);
}

TEST_F(Pictures, SpritesThatOverflowAPageKeepTheirOwnPixelsRightUpToTheirPadding) {
    // Must match the count in the sheet. Starting from 10 keeps the numbers at two digits up to
    // 99, which "#$(i)0000" needs for a six digit colour.
    constexpr int kCount = 90;
    // Sizes run from 100 to 349: S10 is 100 + 370 % 250 = 220 wide. The rect of 999 is larger than
    // any of them, so the colour reaches the edges.
    MustPack({{"sprites/A/a.svg", R"svg(<svg><Repeat count="90" from="10">
                  <symbol id="S$i" size="$(100+i*37%250) $(100+i*91%250)" scale="1">
                    <rect width="999" height="999" fill="#$(i)0000"/></symbol></Repeat></svg>)svg"}});
    // The set compares pointers, so its size is the number of distinct pages.
    std::set<std::shared_ptr<Texture>> pages;
    for (int i = 10; i < 10 + kCount; ++i) {
        const std::string name = fmt::format("S{}", i);
        pages.insert(Packaged().Find<Sprite>(name)->texture);
        // Both points lie just outside the sprite, where its own colour must go on and no
        // neighbour's may show.
        EXPECT_EQ(ColourAt(name, Vec2(-0.01f)), fmt::format("#{}0000", i));
        EXPECT_EQ(ColourAt(name, Vec2(1.005f)), fmt::format("#{}0000", i));
    }
    EXPECT_THAT(pages.size(), testing::AllOf(testing::Gt(1), testing::Lt(5)));

    // GL asks for the rows from the bottom, and the padding must come along.
    for (const auto& page : pages) {
        Bitmap flipped = page->Pixels();
        flipped.FlipRows();
        EXPECT_TRUE(flipped.bytes == page->Pixels(RowOrder::BottomUp).bytes);
    }
}

TEST_F(Pictures, PageGroupsKeepWhatIsDrawnInDifferentPlacesOnPagesOfTheirOwn) {
    MustPack({{"sprites/A/hall.svg", R"svg(<svg>
                  <symbol id="Button" size="40 40"><rect width="40" height="40" fill="#FF0000" opacity="0.5"/></symbol>
                  <Repeat as="n grade" in="1 1; 2 1; 3 2"><variant id="Piece$n" of="Button" pages="Grade$grade"/></Repeat>
                  <variant id="Bag" of="Piece1"/></svg>)svg"},
              {"sprites/A/wheel.svg", R"svg(<svg pages="Wheel">
                  <symbol id="Wheel" size="40 40"/><variant id="Spoke" of="Button"/></svg>)svg"}});
    const auto pageOf = [](const char* name) { return Packaged().Find<Sprite>(name)->texture; };
    EXPECT_EQ(pageOf("Piece1"), pageOf("Piece2"));
    EXPECT_NE(pageOf("Piece1"), pageOf("Piece3"));
    EXPECT_NE(pageOf("Piece1"), pageOf("Button"));
    // A variant lies where its own sheet says, whatever its original's group.
    EXPECT_EQ(pageOf("Bag"), pageOf("Button"));
    EXPECT_EQ(pageOf("Spoke"), pageOf("Wheel"));
    EXPECT_NE(pageOf("Spoke"), pageOf("Button"));
    // The group decides the page but leaves the drawing as it was.
    EXPECT_EQ(ColourAt("Piece3"), ColourAt("Button"));

    // Pages are stored as GL blends them, with colour multiplied by alpha.
    const auto button = Packaged().Find<Sprite>("Button");
    const Bitmap page = button->texture->Pixels();
    const uint8_t* texel = page.At(button->region.x + 20, button->region.y + 20);
    EXPECT_EQ(page.format, PixelFormat::Premultiplied);
    EXPECT_NEAR(texel[3], 128, 1);
    // Red at half opacity is stored as about 128, equal to alpha; unmultiplied it would be 255.
    EXPECT_EQ(texel[0], texel[3]);
}

} // namespace
} // namespace Quorvane
